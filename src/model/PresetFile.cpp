#include "model/PresetFile.h"

#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/StepConversions.h"

#include <QFile>

namespace marlo {

QByteArray PresetFileBytes(const LUnitControl& model)
{
    QByteArray bytes = model.SerializeImage();
    bytes.append(LineEnd.data(), static_cast<qsizetype>(LineEnd.size()));
    return bytes;
}

FileResult SavePresetFile(const QString& path, const LUnitControl& model)
{
    return WriteFileAtomically(WithExtension(path, PresetExtension), PresetFileBytes(model));
}

namespace {
constexpr int MaxFreqStep = HighestFrequencyStep;
constexpr int MaxGainStep = HighestGainStep;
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

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool PeqInRange(const PeqBand& b)
{
    return b.BandGain <= MaxGainStep && b.BandFreq <= MaxFreqStep && b.BandQ < QStepCount && b.BandType < PeqTypeCount;
}

bool CrossoverInRange(const Crossover& x)
{
    return x.HighPassFreq <= MaxFreqStep && x.LowPassFreq <= MaxFreqStep && x.HighPassSlope < CrossoverSlopeCount
        && x.LowPassSlope < CrossoverSlopeCount;
}
} // namespace

bool IsPresetBodyInRange(const QByteArray& body)
{
    if (body.size() < PresetBodySize)
        return false;
    ParameterImage image;
    image.SetBytes(PresetBodyFirstImageByte, body.constData(), PresetBodySize);
    for (int c = 0; c < ChannelCount; ++c) {
        for (int b = 0; b < PeqBandCount(c); ++b) {
            if (!PeqInRange(image.ReadPeqBand(PeqBandOffset(c, b))))
                return false;
        }
        if (!CrossoverInRange(image.ReadCrossover(CrossoverOffset(c))) || image.Word(GainOffset(c)) > MaxLevelStep
            || image.Word(DelayOffset(c)) > MaxDelayStep)
            return false;
        if (IsInputChannel(c)) {
            const GateParams g = image.ReadGate(GateOffset(c));
            if (g.Attack > MaxAttack || !InRange(g.Release, MinRelease, MaxRelease) || !InRange(g.Hold, MinHold, MaxHold)
                || g.Threshold > MaxGateThreshold)
                return false;
            for (int b = 0; b < GeqBands; ++b) {
                if (image.Word(GeqBandOffset(c, b)) > MaxGainStep)
                    return false;
            }
        } else {
            const CompParams comp = image.ReadComp(CompOffset(c));
            const LimitParams limit = image.ReadLimit(LimitOffset(c));
            if (comp.Ratio >= RatioCount || comp.Attack > MaxAttack || !InRange(comp.Release, MinRelease, MaxRelease)
                || comp.Knee > MaxKnee || comp.Threshold > MaxThreshold)
                return false;
            if (limit.Attack > MaxAttack || !InRange(limit.Release, MinRelease, MaxRelease) || limit.Knee > MaxKnee
                || limit.Threshold > MaxThreshold)
                return false;
            if (image.Word(MatrixOffset(c)) > 3 || image.Word(MixOffset(c, 0)) > MaxMixStep
                || image.Word(MixOffset(c, 1)) > MaxMixStep)
                return false;
        }
    }
    return true;
}

bool ParsePresetFile(const QByteArray& file, QByteArray& body)
{
    if (file.size() != PresetFileSize)
        return false;
    if (!file.startsWith(QByteArrayView(FileTag.data(), static_cast<qsizetype>(FileTag.size()))))
        return false;
    // The two bytes after the body are not examined.
    QByteArray candidate = file.mid(static_cast<qsizetype>(FileTag.size()), PresetBodySize);
    if (!IsPresetBodyInRange(candidate))
        return false;
    body = candidate;
    return true;
}

FileResult OpenPresetFile(const QString& path, LUnitControl& model)
{
    FileResult result{path, KeyErrorFile};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != PresetFileSize)
        return result;
    const QByteArray bytes = file.read(PresetFileSize + 1);
    QByteArray body;
    if (!ParsePresetFile(bytes, body))
        return result;
    model.LoadImageAndSend(body);
    result.ErrorKey.clear();
    return result;
}

} // namespace marlo
