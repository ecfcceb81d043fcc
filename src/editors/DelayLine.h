#pragma once
// The delay line of a channel on the Delay page: a handle that stands along
// the line where the delay puts it, the delay text at the handle's right
// edge and a row of dashes from the line's start up to the handle. The
// geometry is integer arithmetic on the line's width, in the coordinates of
// the panel that holds line, handle and text (the line starts 40 pixels in,
// where the handle stands at delay 0).
#include <optional>

class QLabel;
class QString;
class QWidget;

namespace marlo {

class EditorHost;

namespace delayline {

inline constexpr int LineStart = 40;    // handle Left at delay 0
inline constexpr int TravelMargin = 90; // line width the handle cannot travel
inline constexpr int DashPitch = 6;     // pixels per dash
inline constexpr int DashRun = 132;     // dashes at most
inline constexpr int HitHalfSize = 15;  // half the side of the hit square
inline constexpr int HitOffset = 25;    // hit point left of the handle's Left
inline constexpr int DragRightMargin = 75;
inline constexpr int DragStartOffset = 15;

// Left of the handle for a delay step: step x (width - 90) / max + 40,
// product first. None when the line is too short to travel (90 pixels or
// less) or the range is empty: the handle then stays where it is.
std::optional<int> HandleLeft(int step, int lineWidth, int max);
// Dashes up to a handle: (left - 40) / 6, kept within 0..132.
int DashCountForHandle(int handleLeft);
// A row of `count` dashes, kept within 0..132.
QString Dashes(int count);
// Whether a point of the line (line coordinates) is on the handle.
bool OnHandle(int x, int y, int handleLeft, int lineHeight);
// The delay step for a drag to x: x capped at width - 75, then
// (x - 15) x max / (width - 90) in floating point, truncated toward zero
// (the fader clamps a negative value). None on a line too short to travel.
std::optional<int> DragStep(int x, int lineWidth, int max);
// Dashes during a drag to x: (x - 15) / 6 with x capped as above, none
// below 6 pixels.
int DragDashCount(int x, int lineWidth);

} // namespace delayline

// The time label at the handle's right edge, a quarter of the handle's
// height down, as wide as its text.
void PlaceDelayTime(QWidget &handle, QLabel &time);
// Places the channel's time label at its handle and cuts the dash row at the
// handle. A missing control ends it quietly.
void DrawDelayLine(EditorHost &host, int channel);

} // namespace marlo
