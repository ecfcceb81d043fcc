#pragma once
// The Matrix page: above, the processor's block diagram (a row of blocks per
// input on the left, per output on the right, and between them the paint box
// on which the routing is drawn); below, one group per output with a routing
// toggle and a mix level for each input.
#include "pages/Page.h"

#include <array>

class QLabel;

namespace marlo {

class BmpButton;
class PaintBox;
class Panel;
class RoundedShape;
class UpDown;
class ValueBox;

class MatrixPage : public Page
{
    Q_OBJECT
public:
    explicit MatrixPage(QWidget *parent);

    // An input's row: its name cell, then the blocks in signal order. Each
    // cell is a label over a rounded shape.
    struct InputRow
    {
        Panel *plMatrixIn = nullptr;
        QLabel *lbMatrixNameIn = nullptr;   // the channel ("InA")
        QLabel *lbMatrixChNameIn = nullptr; // its user name, below
        RoundedShape *spMatrixNameIn = nullptr;
        QLabel *lbMatrixGainIn = nullptr;
        RoundedShape *spMatrixGainIn = nullptr;
        QLabel *lbMatrixGateIn = nullptr;
        RoundedShape *spMatrixGateIn = nullptr;
        QLabel *lbMatrixGeqIn = nullptr;
        RoundedShape *spMatrixGeqIn = nullptr;
        QLabel *lbMatrixPeqIn = nullptr;
        RoundedShape *spMatrixPeqIn = nullptr;
        QLabel *lbMatrixHpLpIn = nullptr;
        RoundedShape *spMatrixHpLpIn = nullptr;
        QLabel *lbMatrixDelayIn = nullptr;
        RoundedShape *spMatrixDelayIn = nullptr;
    };
    // An output's row: the blocks in signal order, then its name cell.
    struct OutputRow
    {
        Panel *plMatrixOut = nullptr;
        QLabel *lbMatrixXoverOut = nullptr;
        RoundedShape *spMatrixXoverOut = nullptr;
        QLabel *lbMatrixPeqOut = nullptr;
        RoundedShape *spMatrixPeqOut = nullptr;
        QLabel *lbMatrixGainOut = nullptr;
        RoundedShape *spMatrixGainOut = nullptr;
        QLabel *lbMatrixCompOut = nullptr;
        RoundedShape *spMatrixCompOut = nullptr;
        QLabel *lbMatrixPhaseOut = nullptr; // the limiter block, captioned "LIMIT"
        RoundedShape *spMatrixPhaseOut = nullptr;
        QLabel *lbMatrixDelayOut = nullptr;
        RoundedShape *spMatrixDelayOut = nullptr;
        QLabel *lbMatrixMuteOut = nullptr;
        RoundedShape *spMatrixMuteOut = nullptr;
        QLabel *lbMatrixNameOut = nullptr;   // the channel ("Out1")
        QLabel *lbMatrixChNameOut = nullptr; // its user name, below
        RoundedShape *spMatrixNameOut = nullptr;
    };
    // An output's routing and mix: for each input a toggle and a level.
    struct MixGroup
    {
        GroupBox *rzgMatrixOut = nullptr;
        BmpButton *rzbAMatrix = nullptr;
        ValueBox *cvdAMatrix = nullptr;
        UpDown *udMixGainA = nullptr;
        BmpButton *rzbBMatrix = nullptr;
        ValueBox *cvdBMatrix = nullptr;
        UpDown *udMixGainB = nullptr;
    };

    std::array<InputRow, 2> inputs;  // InA, InB
    std::array<OutputRow, 4> outputs; // Out1..Out4
    std::array<MixGroup, 4> mixes;    // Out1..Out4
    PaintBox *pbMatrix = nullptr;

private:
    void buildDiagram();
    void buildMixGroups();
};

} // namespace marlo
