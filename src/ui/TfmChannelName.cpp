/*
 * Edits one channel's name. Before showing, the caller sets the channel with SetChannel and the
 * starting text with SetEditName. showEvent sets the texts and selects the whole edit, so typing
 * replaces it. OK encodes the edit, writes the encoded form back, closes the dialog and sends the
 * name for FChannel through the host.
 */
#include "TfmChannelName.h"

#include "DialogHost.h"
#include "model/DeviceText.h"
#include "widgets/ControlTags.h"
#include "widgets/DialogButton.h"

#include <QLabel>
#include <QLineEdit>

namespace marlo {

TfmChannelName::TfmChannelName(DialogHost &host, QWidget *parent)
    : QDialog(parent, kSystemMenuDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmChannelName"));
    setFixedSize(280, 150);
    m_lbChannel = new QLabel(this);
    m_lbChannel->setObjectName(QStringLiteral("lbChannel"));
    m_lbChannel->setGeometry(20, 20, 60, 24);
    m_lbChannelName = new QLabel(this);
    m_lbChannelName->setObjectName(QStringLiteral("lbChannelName"));
    m_lbChannelName->setGeometry(80, 20, 180, 24);
    m_edName = new QLineEdit(this);
    m_edName->setObjectName(QStringLiteral("edName"));
    m_edName->setGeometry(20, 52, 240, 26);
    // The edit holds no more characters than a stored name has bytes.
    m_edName->setMaxLength(DeviceChannelNameLength);
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(30, 100, 100, 32));
    m_bnCancel = MakeDialogButton(this, QStringLiteral("bnCancel"), QRect(150, 100, 100, 32));
    connect(m_btnOK, &QPushButton::clicked, this, &TfmChannelName::btnOKClick);
    connect(m_bnCancel, &QPushButton::clicked, this, &TfmChannelName::bnCancelClick);
    RouteEnterKeys(*this, m_btnOK);
}

void TfmChannelName::SetChannel(int channel)
{
    FChannel = channel;
    m_lbChannel->setText(ChannelSuffix(channel) + QStringLiteral(" :"));
}

void TfmChannelName::SetEditName(const QString &name)
{
    // The round trip through the device encoding cuts the text down to what a name can hold, and
    // only then are the trailing characters trimmed.
    QString text = DecodeDeviceText(EncodeChannelName(name));
    // One character is chopped at a time until the text ends in neither a space nor a CR; an
    // all-blank name ends up empty.
    while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    m_edName->setText(text);
}

void TfmChannelName::showEvent(QShowEvent *event)
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_CH_NAME")));
    m_lbChannelName->setText(m_host.GetLanguageText(QStringLiteral("SID_CH_NAME")));
    m_btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    m_bnCancel->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
    // On every showing the edit is re-enabled, focused and fully selected, so the first key press
    // replaces the old name.
    m_edName->setEnabled(true);
    m_edName->setFocus();
    m_edName->selectAll();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmChannelName::btnOKClick()
{
    const QByteArray name = EncodeChannelName(m_edName->text());
    m_edName->setText(DecodeDeviceText(name));
    // The dialog closes first and the name is sent afterwards, for the channel last given to
    // SetChannel.
    done(QDialog::Accepted);
    // Sent even when unchanged: OK is the user's word that this is the name.
    m_host.SetChannelName(FChannel, name);
}

} // namespace marlo
