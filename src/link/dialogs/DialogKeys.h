#pragma once

class QAbstractButton;
class QDialog;

namespace marlo {

// The one rule for Enter in every dialog of the editor. Enter, Return and the
// keypad's Enter press the push button that has the keyboard focus, so that
// Cancel under the focus ring cancels. With the focus anywhere else (an edit
// box, a list, nothing) they press `ok`; a dialog without an OK of that kind
// passes none and such an Enter does nothing. Space and Escape stay as Qt has
// them: Space presses the focused button, Escape runs the dialog's reject().
//
// No button of a dialog may be a default or auto-default button
// (MakeDialogButton sees to that): Qt would otherwise press it as well.
void RouteEnterKeys(QDialog &dialog, QAbstractButton *ok = nullptr);

} // namespace marlo
