#include "editors/TypedValues.h"

#include "editors/TypedEntry.h"
#include "model/Constants.h"
#include "model/StepConversions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace marlo {

namespace {

constexpr double ThresholdLowDb = -90, ThresholdHighDb = 20;
constexpr double KneeLowDb = 0, KneeHighDb = 12;
constexpr int ThresholdStepsPerDb = 2;
constexpr int KneeStepsPerDb = 1;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Every character one of `allowed` or a digit.
bool onlyDigitsAnd(const QString &text, QStringView allowed)
{
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return isDigit(c) || allowed.contains(c); });
}

// An optional sign, then digits with at most one point. A sign anywhere
// else, or no digit at all, is no number.
std::optional<double> parseSigned(QString text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove(0, 1);
    }
    const std::optional<double> magnitude = ParseDecimal(text);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

// The level rule of the threshold and knee boxes, clamped to low..high dB.
std::optional<double> typedDecibels(const QString &text, double low, double high)
{
    QString s = CutSuffixAnywhere(text, DbSuffixes, 2);
    if (s.isEmpty() || s == QLatin1String("-") || s == QLatin1String("."))
        return std::nullopt;
    if (!onlyDigitsAnd(s, u".-+") || s.count(u'.') > 1 || s.count(u'-') > 1)
        return std::nullopt;
    if (const qsizetype point = s.indexOf(u'.'); point >= 0) {
        // A number needs a digit before its point (".3", "-.3" are none)
        // and a digit right after it ("5.", "1.-" are none).
        const QString whole = s.left(point);
        if (point + 1 >= s.size() || !isDigit(s[point + 1]) || !std::any_of(whole.begin(), whole.end(), isDigit))
            return std::nullopt;
        const QChar first = s[point + 1];
        if (first > u'5')
            s.truncate(point + 2);
        else if (first < u'5')
            s = whole;
    }
    const std::optional<double> value = parseSigned(s);
    if (!value)
        return std::nullopt;
    return std::clamp(*value, low, high);
}

std::optional<TypedPosition> typedPosition(const QString &text, double low, double high, int stepsPerDb)
{
    const std::optional<double> level = typedDecibels(text, low, high);
    if (!level)
        return std::nullopt;
    const double steps = *level * stepsPerDb;
    const double truncated = std::trunc(steps);
    return TypedPosition{int(truncated), truncated == steps};
}

} // namespace

std::optional<TypedPosition> TypedThresholdPosition(const QString &text)
{
    return typedPosition(text, ThresholdLowDb, ThresholdHighDb, ThresholdStepsPerDb);
}

std::optional<TypedPosition> TypedKneePosition(const QString &text)
{
    return typedPosition(text, KneeLowDb, KneeHighDb, KneeStepsPerDb);
}

std::optional<int> TypedTimePosition(const QString &text, int faderMin, int faderMax)
{
    const QString s = CutSuffixAnywhere(text, TimeSuffixes, 2);
    if (s.isEmpty() || !IsNumericText(s))
        return std::nullopt;
    // A whole number of milliseconds: a point, or more than an int holds,
    // is no time.
    bool whole = false;
    const int milliseconds = s.toInt(&whole);
    if (!whole)
        return std::nullopt;
    return std::clamp(milliseconds, faderMin + 1, faderMax + 1) - 1;
}

std::optional<int> TypedRatioIndex(const QString &boxText)
{
    const QString s = CutSuffixAnywhere(boxText, DbSuffixes, 2);
    if (s.isEmpty() || s == QLatin1String(":") || s == QLatin1String("."))
        return std::nullopt;
    if (!onlyDigitsAnd(s, u":.") || s.count(u'.') > 1 || s.count(u':') > 1)
        return std::nullopt;
    const bool colon = s.contains(u':');
    if (colon && s.front() != u'1')
        return std::nullopt;
    // "1:x" is read from the box's own text, so "1:4dB" stays no number.
    const QString number = colon ? boxText.mid(2) : s;
    if (number.isEmpty() || number.endsWith(u'.'))
        return std::nullopt;
    const std::optional<double> ratio = ParseDecimal(number);
    if (!ratio)
        return std::nullopt;
    // In double precision: 1.1 typed is the table's 1.1, not the next one.
    const auto next = std::find_if(RatioValues.begin(), RatioValues.end(), [&](double r) { return r >= *ratio; });
    return next == RatioValues.end() ? RatioCount - 1 : int(next - RatioValues.begin());
}

std::optional<int> MixTextToPosition(const QString &text)
{
    QString s = CutSuffixAnywhere(text, DbSuffixes, 2);
    if (s.isEmpty() || s == QLatin1String("-") || s == QLatin1String("."))
        return std::nullopt;
    if (!onlyDigitsAnd(s, u".-+") || s.count(u'.') > 1 || s.count(u'-') > 1)
        return std::nullopt;
    // Further decimals are dropped, not rounded.
    if (const qsizetype point = s.indexOf(u'.'); point >= 0) {
        if (point + 1 >= s.size())
            return std::nullopt;
        s.truncate(point + 2);
    }

    // The value in tenths of a dB, counted exactly from the digits (a binary
    // fraction would turn -19.9 into -198).
    bool negative = false;
    if (s.front() == u'-' || s.front() == u'+') {
        negative = s.front() == u'-';
        s.remove(0, 1);
    }
    const qsizetype point = s.indexOf(u'.');
    const QString whole = point >= 0 ? s.left(point) : s;
    const QString tenth = point >= 0 ? s.mid(point + 1) : QString();
    if (!std::all_of(whole.begin(), whole.end(), isDigit) || !std::all_of(tenth.begin(), tenth.end(), isDigit) ||
        (whole.isEmpty() && tenth.isEmpty()))
        return std::nullopt;
    constexpr std::int64_t Saturated = 10'000'000; // far beyond the clamp below
    std::int64_t magnitude = 0;
    for (QChar c : whole)
        magnitude = std::min(Saturated, magnitude * 10 + (c.unicode() - u'0'));
    magnitude = magnitude * 10 + (tenth.isEmpty() ? 0 : tenth.front().unicode() - u'0');

    // Below -20 dB onto the half-decibel grid, toward zero.
    if (negative && magnitude > 200) {
        const std::int64_t decimal = magnitude % 10;
        magnitude -= decimal;
        if (decimal >= 5)
            magnitude += 5;
    }
    std::int64_t tenths = negative ? -magnitude : magnitude;
    tenths = std::clamp<std::int64_t>(tenths, -600, 0);
    const int t = int(tenths);
    return t < -200 ? (t + 200) / 5 - 200 : t;
}

} // namespace marlo
