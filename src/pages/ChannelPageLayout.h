#pragma once
// Where the controls of a channel page sit at the design size. The plot and
// the three equaliser buttons start where the window's layout pass expects
// them (it moves them from there as the window grows); everything else keeps
// these places inside its group.
#include <QRect>

namespace marlo::channelpage {

// --- upper group (1112 x 284): a strip of buttons above the plot ---------
inline constexpr int StripTop = 3;
inline constexpr int StripHeight = 18;
inline constexpr QRect Plot{21, 24, 1070, 255};
inline constexpr QRect ChannelLabel{21, StripTop, 36, StripHeight};
inline constexpr QRect MagnitudeRadio{60, StripTop, 52, StripHeight};
inline constexpr QRect PhaseRadio{114, StripTop, 64, StripHeight};
// The key hint ends before the overlay toggles of an output page begin.
inline constexpr QRect KeyHint{182, StripTop, 274, StripHeight};
inline constexpr int OverlayGroupLeftIn = 500;
inline constexpr int OverlayGroupLeftOut = 460;
inline constexpr int OverlayGroupTop = 1;
inline constexpr int OverlayToggleWidth = 56;
inline constexpr int OverlayToggleGap = 4;
inline constexpr int OverlayInset = 2;
inline constexpr QRect EqBypassButton{776, StripTop, 76, StripHeight};
inline constexpr QRect EqResetButton{857, StripTop, 72, StripHeight};
inline constexpr QRect EqShowAllButton{934, StripTop, 104, StripHeight};

// --- lower group (1072 x 288): the band table and four framed blocks -----
// The table's columns are as far apart as its column titles, so each title
// stands over its column: the titles come as one spaced-out text.
inline constexpr QRect TableTitle{6, 4, 456, 16};
inline constexpr QRect BandTable{6, 22, 456, 258};
inline constexpr int TableTopSpace = 8;
inline constexpr int BlockTop = 4;
inline constexpr int BlockHeight = 276;
inline constexpr QRect BandBlock{468, BlockTop, 214, BlockHeight};
inline constexpr QRect LowCutBlock{688, BlockTop, 116, BlockHeight};
inline constexpr QRect HighCutBlock{810, BlockTop, 116, BlockHeight};
inline constexpr QRect GainBlock{932, BlockTop, 134, BlockHeight};

// Rows shared by the blocks (relative to a block): a caption, a second row,
// the faders, their value boxes and a row of buttons. Faders end, and boxes
// and buttons stand, on the same lines in every block.
inline constexpr int CaptionTop = 4;
inline constexpr int SecondRowTop = 22;
inline constexpr int RowHeight = 16;
inline constexpr int FaderTop = 40;
inline constexpr int FaderBottom = 214;
inline constexpr int BoxTop = 220;
inline constexpr int ButtonRowTop = 248;
inline constexpr int FaderWidth = 28;
inline constexpr int BoxWidth = 70;
inline constexpr int BoxHeight = 20;
inline constexpr int ButtonHeight = 22;

// Band faders: three columns under their captions, the band buttons below.
inline constexpr int BandColumnWidth = 66;
inline constexpr int BandColumnGap = 6;
inline constexpr int BandColumnsLeft = 2;
inline constexpr int BandButtonWidth = 20;
inline constexpr int BandButtonGap = 2;

// Crossover blocks: the slope list in the second row, so the fader starts a
// little lower.
inline constexpr int SlopeLabelWidth = 36;
inline constexpr int SlopeRowHeight = 22;
inline constexpr int CrossoverFaderTop = 48;
inline constexpr int BypassWidth = 84;

// Gain block: the fader at the left, the meter (and an output's limit lamp
// above it) at the right, mute and polarity side by side.
inline constexpr int GainFaderLeft = 30;
inline constexpr int MeterLeft = 86;
inline constexpr int MeterWidth = 14;
inline constexpr int LampTop = 26;
inline constexpr int LampHeight = 12;
inline constexpr int GainButtonWidth = 60;
inline constexpr int GainButtonGap = 4;

} // namespace marlo::channelpage
