#include "TfmStoreName.h"

#include "DialogHost.h"
#include "PresetListDialog.h"
#include "model/DeviceText.h"
#include "widgets/DialogButton.h"

#include <QLabel>
#include <QLineEdit>

namespace marlo {

TfmStoreName::TfmStoreName(DialogHost &host, QWidget *parent)
    : QDialog(parent, kSystemMenuDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmStoreName"));
    setFixedSize(300, 150);
    m_lTitle = new QLabel(this);
    m_lTitle->setObjectName(QStringLiteral("lTitle"));
    m_lTitle->setGeometry(20, 20, 70, 24);
    m_lblPresetName = new QLabel(this);
    m_lblPresetName->setObjectName(QStringLiteral("lblPresetName"));
    m_lblPresetName->setGeometry(90, 20, 190, 24);
    m_edName = new QLineEdit(this);
    m_edName->setObjectName(QStringLiteral("edName"));
    m_edName->setGeometry(20, 52, 260, 26);
    m_edName->setMaxLength(DevicePresetNameLength);
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(40, 100, 100, 32));
    m_bnCancel = MakeDialogButton(this, QStringLiteral("bnCancel"), QRect(160, 100, 100, 32));
    connect(m_btnOK, &QPushButton::clicked, this, &TfmStoreName::btnOKClick);
    connect(m_bnCancel, &QPushButton::clicked, this, &TfmStoreName::bnCancelClick);
    // Enter in the name box is OK, and so is Enter in recall mode, where the
    // box is disabled.
    RouteEnterKeys(*this, m_btnOK);
}

void TfmStoreName::SetEditName(const QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && (name[end - 1] == QLatin1Char(' ') || name[end - 1] == QLatin1Char('\r')))
        --end;
    m_edName->setText(name.left(end));
}

void TfmStoreName::SetTitle(const QString &title)
{
    m_lTitle->setText(title);
}

void TfmStoreName::ShowOver(PresetListDialog &list)
{
    m_list = &list;
    if (parentWidget() != &list)
        setParent(&list, windowFlags());
    show();
    activateWindow();
    FormActivate();
}

void TfmStoreName::FormActivate()
{
    // A recalled preset's name is shown, not edited.
    const bool store = FStoreMode != 0;
    m_edName->setEnabled(store);
    if (store) {
        m_edName->setFocus();
        m_edName->selectAll();
    }
}

void TfmStoreName::showEvent(QShowEvent *event)
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_PST_NAME")));
    m_lblPresetName->setText(m_host.GetLanguageText(QStringLiteral("SID_PST_NAME")));
    m_btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    m_bnCancel->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmStoreName::closeList()
{
    if (m_list)
        m_list->done(QDialog::Accepted);
}

void TfmStoreName::btnOKClick()
{
    if (!isVisible())
        return;
    const QByteArray text = EncodePresetName(m_edName->text());
    m_edName->setText(DecodeDeviceText(text));
    hide();
    closeList();
    // The transfer comes last: online it waits in its progress dialog, and
    // the lists must be gone by then. The rows take the new name only once
    // the processor has stored it.
    if (FStoreMode != 0)
        m_host.StorePreset(FPresetIndex, text);
    else
        m_host.RecallPreset(FPresetIndex);
}

void TfmStoreName::bnCancelClick()
{
    hide();
    // Cancel leaves the store list open for another pick.
    if (FStoreMode == 0)
        closeList();
}

} // namespace marlo
