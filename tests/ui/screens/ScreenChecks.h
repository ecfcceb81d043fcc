#pragma once
// What a person would notice on a page: captions cut off, characters drawn
// as empty boxes, controls lying on one another. Each check lists the
// offending controls by name.

#include <QStringList>

class QWidget;

namespace marlo::test {

// Visible labels, buttons, radio buttons and combo-box items whose text does
// not fit the control.
QStringList ClippedCaptions(const QWidget &root);
// Visible texts with a character that none of the control's fonts can draw.
QStringList MissingGlyphs(const QWidget &root);
// Pairs of visible siblings whose rectangles overlap, less the pairs that lie
// on one another by design.
QStringList OverlappingSiblings(const QWidget &root);

} // namespace marlo::test
