#pragma once
// Geometry the Gate, Comp and Limit pages share at the design size, so the
// three pages line up when the user switches between them.
#include <QRect>

namespace marlo::dynamicsgeometry {

// Upper group: the title over the transfer plot, the meter panels beside it.
// The title's width, fixed by the layout, leaves the plot's axis-label
// margin free, so it ends where the plot ends.
inline constexpr int TitleTop = 12, TitleHeight = 18;
inline constexpr int PlotTop = 36;
inline constexpr int PlotHeight = 230; // fixed by the layout
inline constexpr int MeterTop = 22;
inline constexpr int PageMeterLeft = 8;

// Lower group: strips of one width on slots of one pitch; the Comp and Limit
// pages fill the four slots, the Gate page the middle two.
inline constexpr int StripWidth = 256;
inline constexpr int StripPitch = 264;
inline constexpr int FirstStripLeft = 12;
inline constexpr int StripTop = 6;
inline constexpr int StripHeight = 276;
inline constexpr QRect StripSlot(int slot)
{
    return {FirstStripLeft + slot * StripPitch, StripTop, StripWidth, StripHeight};
}

// Inside a strip: the name row, then two columns of boxes in two rows.
inline constexpr int BoxWidth = 120;
inline constexpr int LeftColumn = 6;
inline constexpr int RightColumn = LeftColumn + BoxWidth + 4;
inline constexpr int UpperRow = 24;
inline constexpr int RowHeight = 122;
inline constexpr int LowerRow = UpperRow + RowHeight + 4;
inline constexpr int BothRowsHeight = 2 * RowHeight + 4;

} // namespace marlo::dynamicsgeometry

namespace marlo::dynamicsgeometry::outputs {

// The Comp and Limit pages' upper groups. Fixed by the window layout: the
// plot and title widths and the output meters' lefts (800 + 73 x (c - 2)).
inline constexpr int PlotWidth = 720;
inline constexpr int TitleWidth = 673;
inline constexpr int OutputMeterLeft = 800, OutputMeterPitch = 73;
// Ours: the plot sits between the page meter and the output meters.
inline constexpr int PlotLeft = 72;
// Inside its panel the page meter's bar starts 12 px higher than the output
// meters' bars (43 against 55), so its panel sits 12 px lower: bars, lamps
// and scales then line up across the page.
inline constexpr int PageMeterTop = MeterTop + 12;

} // namespace marlo::dynamicsgeometry::outputs
