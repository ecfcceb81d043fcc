#pragma once
// A scene that touches every level strip and the Delay page: Out1 leads
// Out2, gains across the range, two mutes, one inverted polarity and delays
// up to the longest, shown in `delayUnit`. The pictures and the end-to-end
// read both show it, so a change to the strips is seen the same way in each.

#include "model/LUnitControl.h"

#include <utility>

namespace marlo::test {

// The caller holds the update guard so that setting the scene sends nothing.
inline void SetStripScene(LUnitControl &scene, int delayUnit)
{
    scene.SetLink(2, 3);
    scene.SetLink(3, 0);
    const std::pair<int, int> gains[] = {{0, 200}, {1, 0}, {2, 270}, {4, 400}, {5, 80}};
    for (const auto &[channel, level] : gains)
        scene.SetGain(channel, level);
    scene.SetMute(1, 1);
    scene.SetMute(4, 1);
    scene.SetPolarity(0, 1);
    scene.SetDelay(1, 4800);
    scene.SetDelay(2, 960);
    scene.SetDelay(5, 65280);
    scene.SetDelayUnit(delayUnit);
}

} // namespace marlo::test
