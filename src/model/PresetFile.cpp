/*
 * Turns the model's image into preset file bytes and back, and range-checks a 710-byte body before
 * writing or loading it. Saving and opening share FirstOutOfRange: saving refuses a scene the
 * opener would reject, and opening checks size, tag and ranges before LoadImageAndSend touches the
 * model. RangeCheck keeps only the first failing field, worded for the user.
 */
#include "model/PresetFile.h"

#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/StepConversions.h"

#include <QFile>

namespace marlo {

QByteArray PresetFileBytes(const LUnitControl& model)
{
    // 726 bytes of tag and body plus CR LF give the 728 that ParsePresetFile requires.
    QByteArray bytes = model.SerializeImage();
    bytes.append(LineEnd.data(), static_cast<qsizetype>(LineEnd.size()));
    return bytes;
}

namespace {
constexpr int MaxFreqStep = HighestFrequencyStep;
constexpr int MaxGainStep = HighestGainStep;
// Step limits for stored values. Fields are read as unsigned words, so the 0 lower bounds never
// fail and only the Min bounds can.
constexpr int MaxLevelStep = 400;
constexpr int MaxMixStep = 280;
constexpr int MaxDelayStep = 65280;
constexpr int MaxKnee = 12;
constexpr int MaxThreshold = 220;
constexpr int MaxGateThreshold = 180;
constexpr int MaxAttack = 998;
constexpr int MinRelease = 9;
constexpr int MaxRelease = 2999;
constexpr int MinHold = 9;
constexpr int MaxHold = 998;
constexpr int MaxRouting = 3;
// A link mask names channels of its own kind only: bit n is input n or output n.
constexpr int MaxInputLinkMask = (1 << InputCount) - 1;
constexpr int MaxOutputLinkMask = (1 << OutputCount) - 1;

// Indexed by ChannelIndex, in the same order as the default image's names.
const char* const ChannelNames[ChannelCount] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};

// Walks the fields of a body in image order and keeps the first one outside
// its range, named for the user: "InA gate hold 5 (9..998)".
class RangeCheck {
public:
    void Field(int channel, const QString& field, int value, int low, int high)
    {
        // Once a message is held every later call returns at once, so the earliest failing field
        // in walk order is the one reported.
        if (!FFirst.isEmpty() || (value >= low && value <= high))
            return;
        // A release of 5 on InB reads "InB gate release 5 (9..2999)".
        FFirst = QStringLiteral("%1 %2 %3 (%4..%5)")
                     .arg(QLatin1String(ChannelNames[channel]), field)
                     .arg(value)
                     .arg(low)
                     .arg(high);
    }
    void Field(int channel, const char* field, int value, int low, int high)
    {
        Field(channel, QLatin1String(field), value, low, high);
    }
    const QString& First() const { return FFirst; }

private:
    QString FFirst;
};

void CheckPeq(RangeCheck& check, int c, int band, const PeqBand& b)
{
    // Bands are numbered from 1 for the user: band index 2 gives "PEQ band 3 gain".
    const QString name = QStringLiteral("PEQ band %1 ").arg(band + 1);
    check.Field(c, name + QLatin1String("gain"), b.BandGain, 0, MaxGainStep);
    check.Field(c, name + QLatin1String("frequency"), b.BandFreq, 0, MaxFreqStep);
    check.Field(c, name + QLatin1String("Q"), b.BandQ, 0, QStepCount - 1);
    check.Field(c, name + QLatin1String("type"), b.BandType, 0, PeqTypeCount - 1);
}

void CheckCrossover(RangeCheck& check, int c, const Crossover& x)
{
    check.Field(c, "high-pass frequency", x.HighPassFreq, 0, MaxFreqStep);
    check.Field(c, "low-pass frequency", x.LowPassFreq, 0, MaxFreqStep);
    check.Field(c, "high-pass slope", x.HighPassSlope, 0, CrossoverSlopeCount - 1);
    check.Field(c, "low-pass slope", x.LowPassSlope, 0, CrossoverSlopeCount - 1);
}
} // namespace

QString FirstOutOfRange(const QByteArray& body)
{
    // A short body gets a size message instead: 700 bytes gives "700 of 710 bytes". A longer body
    // is checked on its first 710 bytes only.
    if (body.size() < PresetBodySize)
        return QStringLiteral("%1 of %2 bytes").arg(body.size()).arg(PresetBodySize);
    ParameterImage image;
    // The body goes in at image byte 2 so the shared offset helpers apply; bytes 0, 1 and 712
    // onward stay 0 and are not checked.
    image.SetBytes(PresetBodyFirstImageByte, body.constData(), PresetBodySize);
    RangeCheck check;
    // Walk order is channels 0..5 and, within each, PEQ bands, crossover, gain, delay, then the
    // kind's own fields; this order decides which error the user sees.
    for (int c = 0; c < ChannelCount; ++c) {
        for (int b = 0; b < PeqBandCount(c); ++b)
            CheckPeq(check, c, b, image.ReadPeqBand(PeqBandOffset(c, b)));
        CheckCrossover(check, c, image.ReadCrossover(CrossoverOffset(c)));
        check.Field(c, "gain", image.Word(GainOffset(c)), 0, MaxLevelStep);
        check.Field(c, "delay", image.Word(DelayOffset(c)), 0, MaxDelayStep);
        if (IsInputChannel(c)) {
            const GateParams g = image.ReadGate(GateOffset(c));
            check.Field(c, "gate attack", g.Attack, 0, MaxAttack);
            check.Field(c, "gate release", g.Release, MinRelease, MaxRelease);
            check.Field(c, "gate hold", g.Hold, MinHold, MaxHold);
            check.Field(c, "gate threshold", g.Threshold, 0, MaxGateThreshold);
            for (int b = 0; b < GeqBands; ++b)
                check.Field(c, QStringLiteral("GEQ band %1 gain").arg(b + 1), image.Word(GeqBandOffset(c, b)), 0,
                            MaxGainStep);
            check.Field(c, "link mask", image.Word(LinkMaskOffset(c)), 0, MaxInputLinkMask);
        } else {
            const CompParams comp = image.ReadComp(CompOffset(c));
            check.Field(c, "compressor ratio", comp.Ratio, 0, RatioCount - 1);
            check.Field(c, "compressor attack", comp.Attack, 0, MaxAttack);
            check.Field(c, "compressor release", comp.Release, MinRelease, MaxRelease);
            check.Field(c, "compressor knee", comp.Knee, 0, MaxKnee);
            check.Field(c, "compressor threshold", comp.Threshold, 0, MaxThreshold);
            const LimitParams limit = image.ReadLimit(LimitOffset(c));
            check.Field(c, "limiter attack", limit.Attack, 0, MaxAttack);
            check.Field(c, "limiter release", limit.Release, MinRelease, MaxRelease);
            check.Field(c, "limiter knee", limit.Knee, 0, MaxKnee);
            check.Field(c, "limiter threshold", limit.Threshold, 0, MaxThreshold);
            check.Field(c, "routing", image.Word(MatrixOffset(c)), 0, MaxRouting);
            check.Field(c, "mix InA", image.Word(MixOffset(c, 0)), 0, MaxMixStep);
            check.Field(c, "mix InB", image.Word(MixOffset(c, 1)), 0, MaxMixStep);
            check.Field(c, "link mask", image.Word(LinkMaskOffset(c)), 0, MaxOutputLinkMask);
        }
    }
    return check.First();
}

bool IsPresetBodyInRange(const QByteArray& body)
{
    return FirstOutOfRange(body).isEmpty();
}

FileResult SavePresetFile(const QString& path, const LUnitControl& model)
{
    // The extended name is also the one reported when the scene is refused.
    const QString target = WithExtension(path, PresetExtension);
    const QByteArray bytes = PresetFileBytes(model);
    // The reader refuses a step outside its range; a file this editor wrote
    // must always open again, so such a scene is not written at all.
    const QString outOfRange = FirstOutOfRange(bytes.mid(static_cast<qsizetype>(FileTag.size()), PresetBodySize));
    if (!outOfRange.isEmpty())
        return FileResult{target, KeyErrorSave, outOfRange};
    return WriteFileAtomically(target, bytes);
}

bool ParsePresetFile(const QByteArray& file, QByteArray& body)
{
    // Exactly 728 bytes; a file one byte longer is refused.
    if (file.size() != PresetFileSize)
        return false;
    if (!file.startsWith(QByteArrayView(FileTag.data(), static_cast<qsizetype>(FileTag.size()))))
        return false;
    // The two bytes after the body are not examined.
    QByteArray candidate = file.mid(static_cast<qsizetype>(FileTag.size()), PresetBodySize);
    // body is assigned only after every check passes, so a refused file leaves the caller's buffer
    // as it was.
    if (!IsPresetBodyInRange(candidate))
        return false;
    body = candidate;
    return true;
}

FileResult OpenPresetFile(const QString& path, LUnitControl& model)
{
    FileResult result{path, KeyErrorFile};
    QFile file(path);
    // The size is tested before reading, so a file of the wrong size is never read.
    if (!file.open(QIODevice::ReadOnly) || file.size() != PresetFileSize)
        return result;
    // Asking for one byte more than expected lets ParsePresetFile's exact-size test catch a file
    // that grew after the size check.
    const QByteArray bytes = file.read(PresetFileSize + 1);
    QByteArray body;
    if (!ParsePresetFile(bytes, body))
        return result;
    // The body holds 710 bytes here, so LoadImageAndSend, which refuses only fewer, cannot refuse
    // it; its result is not examined.
    model.LoadImageAndSend(body);
    // An empty error key marks success; every earlier return keeps KeyErrorFile.
    result.ErrorKey.clear();
    return result;
}

} // namespace marlo
