/*
 * A message box with one centred, word-wrapped label and an OK button. The caller sets the label
 * text and then shows the dialog. showEvent sets only the title and the button caption, so the
 * message stays as the caller wrote it.
 */
#include "TfmInformation.h"

#include "link/dialogs/LanguageLookup.h"
#include "widgets/DialogButton.h"

#include <QLabel>

namespace marlo {

TfmInformation::TfmInformation(const LanguageLookup &language, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_language(language)
{
    setObjectName(QStringLiteral("fmInformation"));
    setFixedSize(265, 174);
    m_lbMessage = new QLabel(this);
    m_lbMessage->setObjectName(QStringLiteral("lbMessage"));
    m_lbMessage->setGeometry(10, 30, 245, 60);
    m_lbMessage->setAlignment(Qt::AlignCenter);
    m_lbMessage->setWordWrap(true);
    // At x 82 the 100-pixel button sits centred in the 265-pixel width, since (265 - 100) / 2
    // rounds down to 82.
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(82, 116, 100, 32));
    RouteEnterKeys(*this, m_btnOK);
    connect(m_btnOK, &QPushButton::clicked, this, &TfmInformation::btnOKClick);
}

void TfmInformation::showEvent(QShowEvent *event)
{
    setWindowTitle(m_language.GetLanguageText(QStringLiteral("SID_INFO_TITLE")));
    m_btnOK->setText(m_language.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

} // namespace marlo
