#pragma once
// The Matrix page's lower part: for each output a routing toggle and a mix
// level per input, and the routing lines drawn between the block diagram's
// rows. Routing and mix belong to one output: nothing is mirrored into
// linked outputs, and each change sends that output's record at once.
#include "editors/MatrixRouting.h"

#include <optional>

class QPainter;

namespace marlo {

class BmpButton;
class ControlIndex;
class EditorHost;
class UpDown;
class ValueBox;

class RoutingEditor
{
public:
    explicit RoutingEditor(EditorHost &host) : m_host(host) {}

    // One handler per output; the sender's Tag is the input (0 InA, 1 InB).
    void rzbAMatrixOut1Click(BmpButton *sender);
    void rzbAMatrixOut2Click(BmpButton *sender);
    void rzbAMatrixOut3Click(BmpButton *sender);
    void rzbAMatrixOut4Click(BmpButton *sender);

    // `newValue` is the position the up-down is about to take; the change is
    // never refused. Under the update guard only the box's text follows.
    void udMixGainAOut1ChangingEx(UpDown *sender, int newValue);
    void udMixGainAOut2ChangingEx(UpDown *sender, int newValue);
    void udMixGainAOut3ChangingEx(UpDown *sender, int newValue);
    void udMixGainAOut4ChangingEx(UpDown *sender, int newValue);

    void cvdAMatrixOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdAMatrixOut1Exit(ValueBox *sender);
    void cvdAMatrixOut2KeyDown(ValueBox *sender, int keyCode);
    void cvdAMatrixOut2Exit(ValueBox *sender);
    void cvdAMatrixOut3KeyDown(ValueBox *sender, int keyCode);
    void cvdAMatrixOut3Exit(ValueBox *sender);
    void cvdAMatrixOut4KeyDown(ValueBox *sender, int keyCode);
    void cvdAMatrixOut4Exit(ValueBox *sender);

    // Draws the routing lines of the model on a paint box `width` wide, each
    // end on its row where the layout has put the row.
    void PaintMatrixRouting(QPainter &painter, int width);

private:
    void routingClick(BmpButton *sender, int output);
    void mixChange(UpDown *sender, int newValue, int output);
    void mixEntry(ValueBox *sender, int output);
    void repaintRouting();

    EditorHost &m_host;
};

// Where the block diagram's rows stand against its paint box `pbMatrix` as
// they are laid out now; nothing while the paint box or a row is missing.
std::optional<RoutingRows> RoutingRowsOf(const ControlIndex &controls);

} // namespace marlo
