#pragma once
// A bypassed equaliser is marked on its plot by the plot's one free text,
// "BYPASS", large and in a button-face grey, a third of the way across and
// a quarter of the way down; no mark is an empty text.
class QWidget;

namespace marlo {

class FFTDrawControl;

void ShowBypassMark(FFTDrawControl &plot, bool bypassed);

} // namespace marlo
