#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;

namespace marlo {

class DialogHost;
class RadioButton;

// Chooses the processor's input signal: the analogue inputs, pink or white
// noise, or a sine at one of 31 frequencies. Every choice goes out at once as
// a work-mode record; the parameter image is not changed (a test signal is
// not part of a preset).
class TfmTest : public QDialog
{
    Q_OBJECT
public:
    static constexpr int SineFrequencyCount = 31;

    explicit TfmTest(DialogHost &host, QWidget *parent = nullptr);

    // "20Hz" .. "20KHz", by sine index.
    static QStringList SineFrequencyNames();

    // The four radio buttons; the sender's Tag is the mode sent.
    void rbAnalogInClick(RadioButton *sender);
    // A frequency picked by the user.
    void cbSineFreqSelect(int index);
    void bnExitClick() { done(QDialog::Accepted); }
    void reject() override { bnExitClick(); }

    // The image's work mode and sine index, written by the refresh while the
    // window's update guard is set. A mode outside 0..3 or a sine index
    // outside the list changes nothing.
    void ShowImageWorkMode(int mode, int sineIndex);

    RadioButton *ModeButton(int mode) const { return m_modes.at(std::size_t(mode)); }
    QComboBox *cbSineFreq() const { return m_cbSineFreq; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sendWorkMode(int mode);

    DialogHost &m_host;
    std::array<RadioButton *, 4> m_modes{};
    QComboBox *m_cbSineFreq;
    QPushButton *m_bnExit;
};

} // namespace marlo
