/*
 * Formats the editors' value texts with printf-style patterns. Steps are first converted through
 * the model's helpers and tables: SamplesToDelay for delays, StepToFrequency for crossovers,
 * RatioNames and QTable by index. Gain texts count from position 120 as 0 dB in tenths.
 */
#include "editors/EditorTexts.h"

#include "model/Constants.h"
#include "model/StepConversions.h"

namespace marlo {

QString DelayText(int step, int unit)
{
    // The unit chooses both the conversion and the suffix; any unit that is not metres or feet
    // takes the milliseconds pattern.
    const double value = SamplesToDelay(step, unit);
    switch (unit) {
    case DelayUnitMetre:
        return QString::asprintf("%4.3f m", value);
    case DelayUnitFeet:
        return QString::asprintf("%4.3f ft", value);
    default:
        return QString::asprintf("%4.3f ms", value);
    }
}

QString ThresholdText(int position)
{
    // Position 7 gives "+3.5dB", -7 gives "-3.5dB" and 0 gives "+0.0dB".
    return QString::asprintf("%+1.1fdB", position * 0.5);
}

QString PaddedTimeText(int position)
{
    // Positions count from zero, so position 0 shows "  1ms" and 49 shows " 50ms".
    return QString::asprintf("%3dms", position + 1);
}

QString TimeText(int position)
{
    return QString::asprintf("%dms", position + 1);
}

QString RatioText(int index)
{
    // The last index shows "Limit" without a table lookup; every other index shows "1:" followed
    // by its name from RatioNames.
    if (index == RatioCount - 1)
        return QStringLiteral("Limit");
    const std::string_view name = TableAt(RatioNames, index);
    return QStringLiteral("1:") + QLatin1String(name.data(), qsizetype(name.size()));
}

QString KneeText(int position)
{
    return QString::asprintf("%ddB", position);
}

QString GeqGainText(int position)
{
    const double db = (position - 120) * 0.1;
    // Position 135 gives "+1.5" and 105 gives "-1.5"; below 120 the minus sign comes from the
    // negative value itself.
    return position >= 120 ? QString::asprintf("+%3.1f", db) : QString::asprintf("%4.1f", db);
}

QString CrossoverFrequencyText(int step)
{
    const float hertz = float(StepToFrequency(step));
    // 1000 Hz and above show in kilohertz, so 1000 gives "1.00KHz" and 999.5 gives "999.5Hz".
    if (hertz >= 1000)
        return QString::asprintf("%4.2fKHz", double(hertz) * 0.001);
    return QString::asprintf("%4.1fHz", double(hertz));
}

QString PeqFrequencyText(double hertz)
{
    if (hertz >= 1000)
        return QString::asprintf("%4.2fKHz", hertz * 0.001);
    return QString::asprintf(" %4.1fHz", hertz);
}

QString PeqGainText(int position)
{
    const double db = (position - 120) * 0.1;
    return (position < 120 ? QString::asprintf("%4.1f", db) : QString::asprintf("+%3.1f", db)) + QStringLiteral("dB");
}

QString PeqQText(int position)
{
    return QString::asprintf("%3.2f", double(TableAt(QTable, position)));
}

} // namespace marlo
