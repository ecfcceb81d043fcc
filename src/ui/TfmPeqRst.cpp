/*
 * A fixed-size confirmation dialog for resetting one equaliser. The caller picks the target with
 * SetChannel before showing the dialog. Each showing fetches the captions from the language lookup
 * and centres the window. OK hides the dialog, calls the Resets callback chosen by the code, and
 * then accepts. Cancel and reject() only reject.
 */
#include "TfmPeqRst.h"

#include "link/dialogs/LanguageLookup.h"
#include "widgets/DialogButton.h"

#include <QLabel>

namespace marlo {

namespace {

// Codes 0..LastPeqCode go to ResetChannelPeq, and FirstGeqCode..LastGeqCode go to ResetChannelGeq.
constexpr int LastPeqCode = 5;
constexpr int FirstGeqCode = 6;
constexpr int LastGeqCode = 7;

} // namespace

TfmPeqRst::TfmPeqRst(const LanguageLookup &language, Resets resets, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_language(language), m_resets(std::move(resets))
{
    setObjectName(QStringLiteral("fmPeqRst"));
    setFixedSize(272, 174);
    m_lbReset = new QLabel(this);
    m_lbReset->setObjectName(QStringLiteral("lbReset"));
    m_lbReset->setGeometry(10, 30, 252, 60);
    m_lbReset->setAlignment(Qt::AlignCenter);
    m_lbReset->setWordWrap(true);
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect(34, 116, 90, 32));
    m_btnCancel = MakeDialogButton(this, QStringLiteral("btnCancel"), QRect(148, 116, 90, 32));
    connect(m_btnOK, &QPushButton::clicked, this, &TfmPeqRst::btnOKClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &TfmPeqRst::btnExitClick);
    // Enter presses OK.
    RouteEnterKeys(*this, m_btnOK);
}

void TfmPeqRst::FormShow()
{
    // Fetched at every showing, so a language change appears the next time the dialog opens.
    setWindowTitle(m_language.GetLanguageText(QStringLiteral("SID_PEQRST")));
    m_lbReset->setText(m_language.GetLanguageText(QStringLiteral("SID_PEQRST_RESET")));
    m_btnOK->setText(m_language.GetLanguageText(QStringLiteral("SID_PEQRST_OK")));
    m_btnCancel->setText(m_language.GetLanguageText(QStringLiteral("SID_PEQRST_CANCEL")));
}

void TfmPeqRst::showEvent(QShowEvent *event)
{
    FormShow();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmPeqRst::btnOKClick()
{
    // Out of the way first: the reset repaints the pages under it.
    hide();
    // Code 3 calls ResetChannelPeq(3). Code 7 calls ResetChannelGeq(7), which receives the code
    // itself, not 0 or 1. A code such as 8 or -1 runs no reset, but the dialog is still accepted.
    if (m_code >= 0 && m_code <= LastPeqCode) {
        // An empty std::function is skipped rather than called.
        if (m_resets.ResetChannelPeq)
            m_resets.ResetChannelPeq(m_code);
    } else if (m_code >= FirstGeqCode && m_code <= LastGeqCode) {
        if (m_resets.ResetChannelGeq)
            m_resets.ResetChannelGeq(m_code);
    }
    // Accepted only after the reset call has returned.
    done(QDialog::Accepted);
}

} // namespace marlo
