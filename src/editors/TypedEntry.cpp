/*
 * Carries out a typed entry in a value box against the control it targets, and supplies the text
 * helpers that the value rules use. The targets capture a fader or up-down by reference, so they
 * must not outlive that control. EnterTypedValue reads the box, asks the rule, and in either
 * outcome writes back the text of the control's position.
 */
#include "editors/TypedEntry.h"

#include "widgets/Fader.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace marlo {

TypedTarget FaderTarget(Fader &fader, std::function<QString(int)> format)
{
    return {[&fader] { return fader.Position(); }, std::move(format),
            [&fader](int position) { fader.SetPosition(position); }};
}

TypedTarget UpDownTarget(UpDown &upDown, std::function<QString(int)> format)
{
    return {[&upDown] { return upDown.Position(); }, std::move(format),
            [&upDown](int position) { upDown.SetPosition(position); }};
}

TypedEntryResult EnterTypedValue(ValueBox &box, const TypedValueRule &rule, const TypedTarget &target,
                                 UnchangedEntry unchanged)
{
    const std::optional<int> value = rule(box.Text());
    // With UnchangedEntry::Refused, a value equal to the current position is treated like bad
    // text: the box just shows the current text again.
    const bool taken = value.has_value() && !(unchanged == UnchangedEntry::Refused && *value == target.position());
    // The box is blanked first on both paths; on the taken path it stays empty while setPosition
    // runs the control's change chain.
    box.SetText(QString());
    if (!taken) {
        box.SetText(target.format(target.position()));
        box.CaretToEnd();
        return TypedEntryResult::Refused;
    }
    target.setPosition(*value);
    // The control may have clamped the value, and its change chain may have
    // written the box already: the box ends on the position the control holds.
    box.SetText(target.format(target.position()));
    return TypedEntryResult::Taken;
}

QString CutSuffixAnywhere(QString text, std::span<const std::string_view> suffixes, int cut)
{
    // A text that contains two listed suffixes is cut twice, losing 2 × cut characters.
    for (std::string_view suffix : suffixes) {
        if (text.contains(QLatin1String(suffix.data(), qsizetype(suffix.size()))))
            text.chop(cut);
    }
    return text;
}

std::optional<double> ParseDecimal(const QString &text)
{
    int digits = 0;
    int points = 0;
    for (QChar c : text) {
        // These are only counts, and the digits are parsed below; a sign, space, comma or letter
        // refuses the text at once.
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    const QByteArray latin = text.toLatin1();
    double value = 0;
    // std::from_chars does not use the locale, so "." is the decimal point on every system.
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large, or too small to tell from 0: a non-zero digit before
        // the point says which.
        const QString whole = text.section(u'.', 0, 0);
        // Example: a 400-digit text starting with 1 is too large and gives infinity, while a text
        // with hundreds of zeros after "0." has only zeros before the point and gives 0.
        const bool large = std::any_of(whole.begin(), whole.end(), [](QChar c) { return c != u'0'; });
        return large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    // A parse that stops before the end of the text is refused rather than read as its prefix.
    if (error != std::errc() || end != latin.constData() + latin.size())
        return std::nullopt;
    return value;
}

} // namespace marlo
