#pragma once
// The main window's editing state that the channel editors share: which
// channel each dynamics page shows, the band being dragged on a plot, and
// whether the first refresh of the run is under way.
#include "editors/EqEditState.h"

namespace marlo {

struct EditorState
{
    int FDragBand = -1;          // band whose handle the mouse drags, -1 none
    int FLastDragBand = -1;      // the handle under the pointer at the last move
    int FGatePageChannel = 0;    // input shown on the Gate page
    int FCompPageChannel = 2;    // output shown on the Comp page
    int FLimitPageChannel = 2;   // output shown on the Limit page
    int FCompDispChannel = 2;    // output whose compressor curve is pending a redraw
    int FLimitDispChannel = 2;   // output whose limiter curve is pending a redraw
    bool FDelayDragging = false; // a delay handle is being dragged
    bool FStartupRefresh = false; // the refresh of the window's creation
    EqEditState Eq;               // the equalisers' pending edits and pointer memory
};

} // namespace marlo
