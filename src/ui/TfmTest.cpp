#include "TfmTest.h"

#include "DialogHost.h"
#include "model/Constants.h"
#include "widgets/ComboBox.h"
#include "widgets/ControlTags.h"
#include "widgets/DialogButton.h"
#include "widgets/RadioButton.h"

#include <QGroupBox>

namespace marlo {

namespace {

constexpr int Width = 282;
constexpr int Height = 208;
constexpr int SineMode = 3;

struct ModeEntry
{
    const char *name;
    const char *key;
};
// By mode (the Tag), top to bottom as the dialog lists them.
constexpr ModeEntry Modes[] = {
    {"rbAnalogIn", "SID_ANALOG_IN"},
    {"rbPinkNoise", "SID_PINK_IN"},
    {"rbWhiteNoise", "SID_WHITE_IN"},
    {"rbSineWave", "SID_SINE_IN"},
};

} // namespace

QStringList TfmTest::SineFrequencyNames()
{
    // The generator's frequencies are the third-octave centres of the graphic
    // equaliser.
    QStringList names;
    for (float hz : GeqFrequencies) {
        names << (hz < 1000 ? QString::number(double(hz)) + QStringLiteral("Hz")
                            : QString::number(double(hz) / 1000.0) + QStringLiteral("KHz"));
    }
    return names;
}

TfmTest::TfmTest(DialogHost &host, QWidget *parent) : QDialog(parent, kSystemMenuDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmTest"));
    setFixedSize(Width, Height);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("gbTestSignal"));
    group->setGeometry(14, 10, Width - 28, 140);
    for (int mode = 0; mode < int(std::size(Modes)); ++mode) {
        auto *radio = new RadioButton(group, QString::fromLatin1(Modes[mode].name), {}, mode);
        radio->setGeometry(14, 12 + mode * 31, 128, 26);
        // The analogue inputs are the start, not a choice: checked before the
        // click is connected.
        radio->setChecked(mode == 0);
        connect(radio, &RadioButton::clickedRadio, this, &TfmTest::rbAnalogInClick);
        m_modes[std::size_t(mode)] = radio;
    }
    // The window's own list, which paints the drop-down arrow that the
    // window's style sheet takes away.
    m_cbSineFreq = new ComboBox(group, QStringLiteral("cbSineFreq"), SineFrequencyNames(), 0);
    m_cbSineFreq->setMaxVisibleItems(SineFrequencyCount);
    m_cbSineFreq->setGeometry(148, 12 + SineMode * 31, 92, 26);
    // A pick by the user only: the refresh sets the index without a send.
    connect(m_cbSineFreq, &QComboBox::activated, this, &TfmTest::cbSineFreqSelect);
    m_bnExit = MakeDialogButton(this, QStringLiteral("bnExit"), QRect((Width - 100) / 2, Height - 46, 100, 32));
    connect(m_bnExit, &QPushButton::clicked, this, &TfmTest::bnExitClick);
    RouteEnterKeys(*this);
}

void TfmTest::showEvent(QShowEvent *event)
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_TEST_TITLE")));
    m_bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
    for (int mode = 0; mode < int(std::size(Modes)); ++mode)
        m_modes[std::size_t(mode)]->setText(m_host.GetLanguageText(QString::fromLatin1(Modes[mode].key)));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmTest::sendWorkMode(int mode)
{
    const int sine = std::max(0, m_cbSineFreq->currentIndex());
    m_host.SendCommand(CM_MCS_WORK_MODE(std::uint8_t(m_host.GetDeviceId() & 0xFF), mode, sine), true,
                       FrameMode::Framed);
}

void TfmTest::rbAnalogInClick(RadioButton *sender)
{
    if (m_host.IsUpdating() || !sender)
        return;
    sendWorkMode(Tag(sender));
}

void TfmTest::cbSineFreqSelect(int index)
{
    if (m_host.IsUpdating() || index < 0)
        return;
    // Checking the sine button sends a record of its own when it was not
    // checked yet; the pick's own record follows.
    m_modes[SineMode]->SetChecked(true);
    sendWorkMode(SineMode);
}

void TfmTest::ShowImageWorkMode(int mode, int sineIndex)
{
    if (mode < 0 || mode > SineMode)
        return;
    m_modes[std::size_t(mode)]->SetChecked(true);
    if (mode == SineMode && sineIndex >= 0 && sineIndex < SineFrequencyCount)
        m_cbSineFreq->setCurrentIndex(sineIndex);
}

} // namespace marlo
