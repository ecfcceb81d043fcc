// The main window's level meters and lamps: the Gain page's, and how the link
// session reaches every meter by name.

#include "LevelMeterStyle.h"
#include "LevelMeters.h"
#include "TfmMain.h"
#include "curves/controls/LProgressBar.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace marlo {

namespace {

const char *const ChannelSuffixes[] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};

// Geometry of one channel's column on the Gain page: its name over the
// compressor lamp (outputs only) over the level meter.
constexpr int ColumnLeft = 50;
constexpr int ColumnWidth = 170;
constexpr int MeterWidth = 14;
constexpr QRect NameLabel{0, 8, ColumnWidth, 18};
constexpr int LampTop = 32, LampHeight = 22;
constexpr int LevelTop = 58, LevelHeight = 198;

} // namespace

void TfmMain::buildGainPageMeters()
{
    m_rzgParamGain = new QFrame(m_rzgMain);
    m_rzgParamGain->setObjectName(QStringLiteral("rzgParamGain"));
    m_rzgParamGain->setFrameShape(QFrame::StyledPanel);
    m_rzgParamGain->setGeometry(20, 292, 1072, 270);

    for (int c = 0; c < 6; ++c) {
        const QString suffix = QString::fromLatin1(ChannelSuffixes[c]);
        const bool output = c >= 2;
        const int left = ColumnLeft + c * ColumnWidth;
        const int meterLeft = left + (ColumnWidth - MeterWidth) / 2;

        auto *name = new QLabel(suffix, m_rzgParamGain);
        name->setObjectName(QStringLiteral("lbLevelBackup") + suffix);
        name->setGeometry(NameLabel.translated(left, 0));
        name->setAlignment(Qt::AlignCenter);

        auto *level = new LProgressBar(m_rzgParamGain);
        level->setObjectName(QStringLiteral("pbLevelBackup") + suffix);
        ConfigureMeter(*level, output ? MeterKind::Output : MeterKind::Input);
        level->setGeometry(meterLeft, LevelTop, MeterWidth, LevelHeight);

        if (output) {
            auto *lamp = new LProgressBar(m_rzgParamGain);
            lamp->setObjectName(QStringLiteral("pbLimitBackup") + suffix);
            ConfigureMeter(*lamp, MeterKind::Lamp);
            lamp->setGeometry(meterLeft, LampTop, MeterWidth, LampHeight);
        }
    }
}

void TfmMain::noteMetersNotBuilt()
{
    m_metersNotBuilt.clear();
    for (const QString &name : LevelMeterResetNames()) {
        if (!findChild<LProgressBar *>(name))
            m_metersNotBuilt.insert(name);
    }
}

bool TfmMain::SetMeterPosition(const QString &name, int position)
{
    if (auto *meter = findChild<LProgressBar *>(name)) {
        meter->SetPosition(position);
        return true;
    }
    // A meter of a page this window does not carry yet is passed over, so
    // that a level reply or a reset still reaches the meters named after it.
    return m_metersNotBuilt.contains(name);
}

int TfmMain::CompRatioPosition(int channel) const
{
    // The Comp page's ratio controls are not built yet; they would show the
    // model's ratio index, so the model answers for them.
    return std::clamp(int(FUnitControl->GetComp(channel).Ratio), 0, RatioCount - 1);
}

} // namespace marlo
