#pragma once
// The layout pass on the real window: reads the named controls' geometry and
// the delay faders from the control index, and writes the computed geometry
// back. Controls the index does not hold are skipped.
#include "layout/WindowLayout.h"

namespace marlo {

class ControlIndex;

LayoutInput CollectLayoutInput(const ControlIndex &controls, QSize window);
void ApplyWindowLayout(const LayoutResult &layout, const ControlIndex &controls);

// Collect, compute and apply in one call; the result tells the caller
// whether to scroll and the new extra height.
LayoutResult RunWindowLayout(const ControlIndex &controls, QSize window);

} // namespace marlo
