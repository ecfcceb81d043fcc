/*
 * A fixed, always-on-top progress dialog with a bar and a status line. SetMax and SetPosition keep
 * the bar's range at least 1 and its value inside it. Both recolour the bar through updateColour,
 * which touches the style sheet only when the colour level changes. CloseDialog accepts the dialog
 * only while it is visible.
 */
#include "TfmProcess.h"

#include "link/dialogs/LanguageLookup.h"
#include "widgets/DialogButton.h"

#include <QProgressBar>
#include <QStatusBar>

namespace marlo {

TfmProcess::TfmProcess(const LanguageLookup &language, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags | Qt::WindowStaysOnTopHint), m_language(language)
{
    setObjectName(QStringLiteral("fmProcess"));
    setFixedSize(454, 95);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setGeometry(12, 16, 430, 26);
    // 0..100 until SetMax is called.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    // The status bar fills the bottom 24 pixels, from y = 71 to 95.
    m_statusBar->setGeometry(0, 95 - 24, 454, 24);
    // m_colourLevel starts at -1, so this first call always sets the green style.
    updateColour();
}

void TfmProcess::showEvent(QShowEvent *event)
{
    setWindowTitle(m_language.GetLanguageText(QStringLiteral("SID_PROCESS")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmProcess::SetMax(int maximum)
{
    // A maximum of 0 or below becomes 1, so the division in updateColour never divides by zero.
    m_progressBar->setMaximum(qMax(1, maximum));
    updateColour();
}

void TfmProcess::SetPosition(int position)
{
    // With a maximum of 100, SetPosition(150) shows 100 and SetPosition(-5) shows 0.
    m_progressBar->setValue(qBound(0, position, m_progressBar->maximum()));
    updateColour();
}

void TfmProcess::SetStatusText(const QString &text)
{
    // StatusText() returns this copy, not what the status bar is showing.
    m_statusText = text;
    m_statusBar->showMessage(text);
}

int TfmProcess::Max() const { return m_progressBar->maximum(); }
int TfmProcess::Position() const { return m_progressBar->value(); }
QString TfmProcess::StatusText() const { return m_statusText; }

void TfmProcess::CloseDialog()
{
    if (isVisible())
        done(QDialog::Accepted);
}

void TfmProcess::updateColour()
{
    // The bar turns from green to yellow at 70 % and to red at 90 %.
    const int percent = m_progressBar->value() * 100 / qMax(1, m_progressBar->maximum());
    const int level = percent >= 90 ? 2 : percent >= 70 ? 1 : 0;
    // The style sheet is set again only when the level crosses a threshold.
    if (level == m_colourLevel)
        return;
    m_colourLevel = level;
    // Indexed by level: green, yellow, red.
    static const char *const colours[] = {"#3cb043", "#e6c619", "#d9342b"};
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }")
                                     .arg(QLatin1String(colours[level])));
}

} // namespace marlo
