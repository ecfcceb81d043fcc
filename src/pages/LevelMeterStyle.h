#pragma once

namespace marlo {

class LProgressBar;

// The three kinds of meter the window carries. A level meter has one segment
// per threshold of its channel kind, so a reply's segment count is also its
// position; a lamp is a single segment, on or off.
enum class MeterKind { Input, Output, Lamp };

// Gives `meter` the segment groups, range and colours of its kind.
void ConfigureMeter(LProgressBar &meter, MeterKind kind);

} // namespace marlo
