#pragma once
// The Delay page: above, one delay line per channel (inputs left, outputs
// right) with a handle that stands where the delay puts it and the delay
// text beside it; below, each channel's delay fader and value box, and the
// three unit buttons that choose how every delay is shown and typed.
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class BmpButton;
class DelayHandle;
class Fader;
class Panel;
class ValueBox;

class DelayPage : public Page
{
    Q_OBJECT
public:
    explicit DelayPage(QWidget *parent);

    void ApplyLanguage(const LanguageLookup &texts) override;

    struct DelayChannel
    {
        // On the delay line's panel.
        QLabel *lbDelayShow = nullptr;    // the channel at the start of its line
        QLabel *lbDelayLine = nullptr;    // the dash row, and the drag target
        DelayHandle *imDelay = nullptr;
        QLabel *lbFftDelayTime = nullptr; // the delay beside the handle
        // In the parameter group.
        QLabel *lbDelayName = nullptr;
        Fader *isDelay = nullptr;
        ValueBox *cvdDelay = nullptr;
    };
    std::array<DelayChannel, 6> channels; // by ChannelIndex

    Panel *plFftDelayIn = nullptr;
    Panel *plFftDelayOut = nullptr;
    QLabel *lbFftDelayIn = nullptr;
    QLabel *lbFftDelayOut = nullptr;
    QLabel *lbDelayInput = nullptr;
    QLabel *lbDelayOutput = nullptr;
    QLabel *lbDelayUnit = nullptr;
    std::array<BmpButton *, 3> rzbUnit{}; // by DelayUnit: ms, m, ft

    // The dash row's font: one dash every DashPitch pixels, so a caption of
    // n dashes reaches n x DashPitch pixels along the line.
    static constexpr int DashPitch = 6;
    static QFont DashFont();

private:
    void buildLines();
    void buildFaders();
};

} // namespace marlo
