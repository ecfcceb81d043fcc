#pragma once
// The window's layout pass as a pure function. The window is designed for
// 1118 x 720; made larger, its frame, pages, plots, meters and rows grow
// with the extra height d and width w. Below the design size it scrolls
// instead of shrinking, and a dimension below its minimum is not laid out:
// its controls keep the geometry of the last pass that laid it out. The
// delay handles follow their faders at every size.
//
// The pass reads and writes only geometry, by control name, so it runs the
// same on the real window and on a plain map in a test.
#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace marlo {

// The smallest window size at which nothing scrolls; the layout grows
// from here.
inline constexpr int LayoutMinWidth = 1118;
inline constexpr int LayoutMinHeight = 720;

struct DelayFaderState
{
    int position = 0;
    int max = 0;
};

struct LayoutInput
{
    // The window's size as the design counts it (1118 x 720 at start-up).
    QSize window;
    // Current geometry of the named controls (each relative to its parent),
    // by their exact names. A name absent here is not laid out.
    QHash<QString, QRect> geometry;
    // The delay faders `isDelay`+s of channels 0..5 (InA..Out4); an empty
    // one leaves its handle where it is.
    std::array<std::optional<DelayFaderState>, 6> delayFaders;
};

struct LayoutResult
{
    // New geometry of every control the pass laid out, whether it moved or
    // not; controls it left alone are absent.
    QHash<QString, QRect> geometry;
    // Scroll bars on: the window is narrower or lower than the design size.
    bool scroll = false;
    // The new extra height d (`FExtraHeight`) when the height was laid out;
    // empty when it keeps its last value.
    std::optional<int> extraHeight;
};

LayoutResult ComputeWindowLayout(const LayoutInput &input);

// Every control name the pass reads or writes, each once: the window must
// hold all of them for the layout to be complete. The delay faders
// `isDelay`+s are read only.
const QStringList &RequiredLayoutNames();

} // namespace marlo
