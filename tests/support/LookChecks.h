#pragma once
// What a person would notice on a page or dialog, judged without one:
// captions cut off by their control, characters no font of the control can
// draw, visible siblings lying on one another or sticking out of their
// parent, lists drawn without their drop-down arrow. Each check returns the faults it finds, one line each, naming the
// control; an empty list is a clean look. Exceptions are the caller's: it
// passes the texts a control shows later and the overlaps it has by design.

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace marlo::test {

// Texts the controls whose names match `names` show besides their current
// one (the widest values an editor writes), measured against the same room.
struct WidestTexts
{
    QRegularExpression names;
    QStringList texts;
};

// True for a pair of siblings that lie on one another by design.
using OverlapByDesign = std::function<bool(const QWidget &a, const QWidget &b)>;

// Visible captions under `root` (itself included) wider or taller than the
// room their control leaves them; a combo box's every item counts.
QStringList ClippedCaptions(const QWidget &root, const std::vector<WidestTexts> &widest = {});

// Visible captions with a character that none of the control's font
// families can draw (it would show as an empty box).
QStringList MissingGlyphs(const QWidget &root, const std::vector<WidestTexts> &widest = {});

// Visible combo boxes under `root` whose drop-down area shows no arrow: a
// list that does not look like one.
QStringList UnmarkedComboBoxes(const QWidget &root);

// Visible siblings under `root` whose rectangles overlap (less the pairs
// `byDesign` accepts), and visible widgets reaching outside their parent.
QStringList OverlapsAndOverhangs(const QWidget &root, const OverlapByDesign &byDesign = {});

} // namespace marlo::test
