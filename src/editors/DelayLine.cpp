/*
 * Maps a delay step to where its handle stands and how many dashes lead up to it, and maps a drag
 * point back to a step, all in integer pixels from the line's width. HandleLeft and DragStep both
 * measure travel as width minus 90. DrawDelayLine works from wherever the handle already stands,
 * so the handle must be moved before it is called.
 */
#include "editors/DelayLine.h"

#include "editors/EditorHost.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Shapes.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace marlo {

namespace delayline {

std::optional<int> HandleLeft(int step, int lineWidth, int max)
{
    // Example: width 690 and max 1000 give travel 600, so step 500 gives 500 x 600 / 1000 + 40 =
    // 340. The product is formed in 64 bits so step x travel cannot overflow int.
    const int travel = lineWidth - TravelMargin;
    if (travel <= 0 || max <= 0)
        return std::nullopt;
    return int(std::int64_t(step) * travel / max + LineStart);
}

int DashCountForHandle(int handleLeft)
{
    // A handle at 340 gets (340 - 40) / 6 = 50 dashes; a handle left of 40 gives a negative count,
    // which the clamp turns into 0.
    return std::clamp((handleLeft - LineStart) / DashPitch, 0, DashRun);
}

QString Dashes(int count)
{
    return QString(std::clamp(count, 0, DashRun), QLatin1Char('-'));
}

bool OnHandle(int x, int y, int handleLeft, int lineHeight)
{
    // The hit square is 30 pixels on a side, centred 25 pixels left of the handle's Left at the
    // line's vertical middle; the strict comparisons leave its edges out.
    return std::abs(x - handleLeft + HitOffset) < HitHalfSize && std::abs(y - lineHeight / 2) < HitHalfSize;
}

std::optional<int> DragStep(int x, int lineWidth, int max)
{
    const int travel = lineWidth - TravelMargin;
    if (travel <= 0)
        return std::nullopt;
    // Example with width 690 and max 1000: x 700 is capped to 615, giving along 600 and step 1000.
    // x 10 gives along -5 and -8.33, truncated to -8. Double arithmetic keeps along x max from
    // overflowing.
    const int along = std::min(x, lineWidth - DragRightMargin) - DragStartOffset;
    return int(std::trunc(double(along) * max / travel));
}

int DragDashCount(int x, int lineWidth)
{
    const int along = std::min(x, lineWidth - DragRightMargin) - DragStartOffset;
    // Along 5 gives 0 dashes, along 600 gives 100, and the count never goes past 132.
    return along < DashPitch ? 0 : std::min(along / DashPitch, DashRun);
}

} // namespace delayline

void PlaceDelayTime(QWidget &handle, QLabel &time)
{
    // As wide as the text, so the text ends where it must and never spills
    // past the panel when the handle stands at the far end.
    const int width = time.fontMetrics().horizontalAdvance(time.text()) + 2 * time.margin() + 2;
    // The width measures the label's current text, so the text must be set before the label is
    // placed.
    time.setGeometry(handle.x() + handle.width(), handle.y() + handle.height() / 4, width, time.height());
}

void DrawDelayLine(EditorHost &host, int channel)
{
    const QString s = ChannelSuffix(channel);
    auto *handle = host.Controls().Find<DelayHandle>(QStringLiteral("imDelay") + s);
    auto *line = host.Controls().Find<QLabel>(QStringLiteral("lbDelayLine") + s);
    auto *time = host.Controls().Find<QLabel>(QStringLiteral("lbFftDelayTime") + s);
    if (!handle || !line || !time)
        return;
    PlaceDelayTime(*handle, *time);
    line->setText(delayline::Dashes(delayline::DashCountForHandle(handle->x())));
}

} // namespace marlo
