/*
 * Asks for confirmation before a factory reset. OK starts the reset through the host and then
 * closes the dialog as accepted. Cancel or Escape closes it as rejected without asking the host
 * for anything. All texts are fetched from the host each time the dialog is shown.
 */
#include "TfmFactory.h"

#include "DialogHost.h"
#include "widgets/DialogButton.h"

#include <QLabel>

namespace marlo {

TfmFactory::TfmFactory(DialogHost &host, QWidget *parent) : QDialog(parent, kFixedDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmFactory"));
    setFixedSize(361, 174);
    m_lbMessage = new QLabel(this);
    m_lbMessage->setObjectName(QStringLiteral("lbMessage"));
    m_lbMessage->setGeometry(12, 30, 337, 60);
    m_lbMessage->setAlignment(Qt::AlignCenter);
    m_lbMessage->setWordWrap(true);
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(60, 116, 100, 32));
    m_bnCancel = MakeDialogButton(this, QStringLiteral("bnCancel"), QRect(201, 116, 100, 32));
    connect(m_btnOK, &QPushButton::clicked, this, &TfmFactory::btnOKClick);
    connect(m_bnCancel, &QPushButton::clicked, this, &TfmFactory::bnCancelClick);
    RouteEnterKeys(*this);
}

void TfmFactory::showEvent(QShowEvent *event)
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_INFO_TITLE")));
    m_lbMessage->setText(m_host.GetLanguageText(QStringLiteral("SID_FACTORY_DEFAULT")));
    m_btnOK->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    m_bnCancel->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT_CANCEL")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmFactory::btnOKClick()
{
    // The reset is started before the dialog closes, so it is already under way whatever the
    // caller does with the result.
    m_host.StartFactoryReset();
    done(QDialog::Accepted);
}

} // namespace marlo
