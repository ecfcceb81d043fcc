/*
 * Builds the connect dialog: a scan label, a step label, a progress bar and three buttons, in a
 * frame with a title but no close button, kept above other windows. The title and button captions
 * come from the language lookup on each show, so a language change takes effect the next time it
 * opens. The setters let the scanning code drive the dialog and the getters read it back; the
 * buttons only pass their clicks to rescanClicked, idClicked and demoClicked.
 */
#include "link/dialogs/TfmNetwork.h"

#include "link/dialogs/DialogKeys.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace marlo {

TfmNetwork::TfmNetwork(const LanguageLookup &language, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_language(language)
{
    setObjectName(QStringLiteral("fmNetwork"));
    setWindowTitle(QStringLiteral("Connect"));
    setFixedSize(359, 150);

    m_lblScan = new QLabel(this);
    m_lblScan->setObjectName(QStringLiteral("lblScan"));
    m_lblScan->setGeometry(16, 14, 250, 22);
    m_lblDeviceID = new QLabel(this);
    m_lblDeviceID->setObjectName(QStringLiteral("lblDeviceID"));
    m_lblDeviceID->setGeometry(276, 14, 68, 22);
    m_lblDeviceID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pbScan = new QProgressBar(this);
    m_pbScan->setObjectName(QStringLiteral("pbScan"));
    m_pbScan->setGeometry(16, 44, 327, 20);
    // A 0..1 range at value 0 shows an empty bar; a 0..0 range would make Qt draw a busy indicator
    // instead.
    m_pbScan->setRange(0, 1);
    m_pbScan->setValue(0);
    m_pbScan->setTextVisible(false);

    auto makeButton = [this](const QString &name, int left) {
        auto *button = new QPushButton(this);
        button->setObjectName(name);
        // Not auto-default, as RouteEnterKeys requires; the three buttons share one row, 114 px
        // apart.
        button->setAutoDefault(false);
        button->setGeometry(left, 96, 100, 32);
        return button;
    };
    m_btnOK = makeButton(QStringLiteral("btnOK"), 16);
    m_btnId = makeButton(QStringLiteral("btnId"), 130);
    m_btnExit = makeButton(QStringLiteral("btnExit"), 244);
    connect(m_btnOK, &QPushButton::clicked, this, &TfmNetwork::rescanClicked);
    connect(m_btnId, &QPushButton::clicked, this, &TfmNetwork::idClicked);
    connect(m_btnExit, &QPushButton::clicked, this, &TfmNetwork::demoClicked);
    // No ok button is passed, so Enter presses only a focused button and does nothing elsewhere.
    RouteEnterKeys(*this);
}

void TfmNetwork::showEvent(QShowEvent *event)
{
    setWindowTitle(m_language.GetLanguageText(QStringLiteral("SID_CONNECT")));
    m_btnOK->setText(m_language.GetLanguageText(QStringLiteral("SID_START_SCAN")));
    m_btnExit->setText(m_language.GetLanguageText(QStringLiteral("SID_DEMO")));
    m_btnId->setText(m_language.GetLanguageText(QStringLiteral("SID_SET")));
    QDialog::showEvent(event);
}

void TfmNetwork::SetScanText(const QString &text) { m_lblScan->setText(text); }
void TfmNetwork::SetStepText(const QString &text) { m_lblDeviceID->setText(text); }

void TfmNetwork::SetProgress(int maximum, int position)
{
    // The maximum is kept at least 1 and the position clamped into range: SetProgress(0, 5) gives
    // 0..1 at value 1, and SetProgress(10, -3) gives 0..10 at value 0.
    m_pbScan->setRange(0, qMax(1, maximum));
    m_pbScan->setValue(qBound(0, position, qMax(1, maximum)));
}

void TfmNetwork::SetButtonsEnabled(bool enabled)
{
    m_btnOK->setEnabled(enabled);
    m_btnId->setEnabled(enabled);
    m_btnExit->setEnabled(enabled);
}

QString TfmNetwork::ScanText() const { return m_lblScan->text(); }
QString TfmNetwork::StepText() const { return m_lblDeviceID->text(); }
int TfmNetwork::ProgressMaximum() const { return m_pbScan->maximum(); }
int TfmNetwork::ProgressPosition() const { return m_pbScan->value(); }
// Reads the OK button alone; SetButtonsEnabled keeps all three in step.
bool TfmNetwork::ButtonsEnabled() const { return m_btnOK->isEnabled(); }

} // namespace marlo
