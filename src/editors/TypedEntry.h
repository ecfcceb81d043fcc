#pragma once
// Typed values in the value boxes: what happens when the user presses Enter
// in a box or leaves it. The box's text goes through the value's rule; a
// value the rule takes is set on the control that holds it (whose change
// chain then stores, sends and mirrors), anything else puts the current
// value's text back with the caret at its end. A refusal is never reported:
// the box showing the old value again is the answer.
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace marlo {

class Fader;
class UpDown;
class ValueBox;

// The value's own rule, a pure function: cut the unit suffix, test the text,
// convert it to the control's step and clamp it to the control's range.
// No value means the text is refused.
using TypedValueRule = std::function<std::optional<int>(const QString &text)>;

// The control that holds the value.
struct TypedTarget
{
    std::function<int()> position;
    // The box text of a position.
    std::function<QString(int position)> format;
    // Sets the position; the control's change chain runs inside.
    std::function<void(int position)> setPosition;
};
TypedTarget FaderTarget(Fader &fader, std::function<QString(int)> format);
TypedTarget UpDownTarget(UpDown &upDown, std::function<QString(int)> format);

// Whether a value equal to the current position counts as refused (its text
// comes back, caret at the end) or is taken like any other.
enum class UnchangedEntry { Taken, Refused };

enum class TypedEntryResult { Taken, Refused };

// Runs one typed entry on `box`. A taken value empties the box, sets the
// position and leaves the box showing the text of the position the control
// ended on; a refused one leaves the box showing the current position's
// text with the caret at its end.
TypedEntryResult EnterTypedValue(ValueBox &box, const TypedValueRule &rule, const TypedTarget &target,
                                 UnchangedEntry unchanged);

// The key code of Enter, from either Enter key, as the value boxes report it.
inline constexpr int EnterKeyCode = 13;
inline bool IsEnterKey(int keyCode) { return keyCode == EnterKeyCode; }

// For each suffix, in order, that occurs anywhere in `text`, cuts `cut`
// characters off the end of the text (the rule of the delay boxes, which
// does not look at where the suffix stands).
QString CutSuffixAnywhere(QString text, std::span<const std::string_view> suffixes, int cut);

// A number of digits with at most one "." (the decimal point whatever the
// system's settings), at least one digit, nothing else. A number too large
// for a double gives infinity, which the conversions saturate.
std::optional<double> ParseDecimal(const QString &text);

} // namespace marlo
