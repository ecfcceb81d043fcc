// The band table's state: properties, the values of every band, the current
// band and the change event.
#include "curves/controls/PeqTableBase.h"
#include "curves/controls/PeqTableRow.h"
#include "curves/controls/PeqTableTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace marlo {

using namespace peqtable;

namespace {

// A value the caller may pass as anything, as an int: bounded well inside
// int's range, and 0 when it is not a number.
int boundedInt(double v)
{
    constexpr double Bound = 1.0e6;
    return std::isfinite(v) ? int(std::clamp(v, -Bound, Bound)) : 0;
}

} // namespace

PeqTableBase::PeqTableBase(const QStringList &typeNames, const QString &bypassName, QWidget *parent)
    : QFrame(parent), FTypeCount(int(typeNames.size()))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    FCaptions = typeNames;
    FCaptions << bypassName;
    resize(DefaultWidth, DefaultHeight);
    const QColor text = palette().color(QPalette::Text);
    FNormalFontColor = text;
    for (int b = 0; b < MaxBands; ++b) {
        FFreqText[std::size_t(b)] = QString::number(b);
        FQText[std::size_t(b)] = QStringLiteral("0.40");
        FGainText[std::size_t(b)] = QStringLiteral("0dB");
        FBoxColor[std::size_t(b)] = text;
        FBypassColor[std::size_t(b)] = FBypassBackColor;
        FType[std::size_t(b)] = NoTypeYet;
    }
}

PeqTableBase::~PeqTableBase() = default;

bool PeqTableBase::changeConnected() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&PeqTableBase::changed);
    return isSignalConnected(signal);
}

QColor PeqTableBase::BandNumberColor(int band) const
{
    // The number colours cycle through the 14 band colours for every row.
    return QColor::fromRgb(BandColorCycle[std::size_t(idx(band)) % BandColorCycle.size()]);
}

// ------------------------------------------------------------- properties

void PeqTableBase::SetUpdownVisable(bool v)
{
    if (v == FUpdownVisable)
        return;
    FUpdownVisable = v;
    RePaint();
}

void PeqTableBase::SetTitleVisable(bool v)
{
    if (v == FTitleVisable)
        return;
    FTitleVisable = v;
    for (QLabel *t : FTitles)
        if (t)
            t->setVisible(v);
    RePaint();
}

void PeqTableBase::SetChannelNumber(int n)
{
    if (n == FChannelNumber)
        return;
    // At least one row: the layout divides the height by the count.
    FChannelNumber = std::clamp(n, 1, MaxBands);
    Change();
}

void PeqTableBase::SetLabelColor(const QColor &c)
{
    if (c == FLabelColor)
        return;
    for (QLabel *t : FTitles)
        if (t)
            setTextColour(t, c);
    FLabelColor = c;
    RePaint();
}

void PeqTableBase::SetEditBackColor(const QColor &c)
{
    if (c == FEditBackColor)
        return;
    FEditBackColor = c;
    for (int b = 0; b < FChannelNumber; ++b)
        applyRow(b);
    RePaint();
}

void PeqTableBase::SetBypassBackColor(const QColor &c)
{
    if (c == FBypassBackColor)
        return;
    FBypassBackColor = c;
    for (int b = 0; b < FChannelNumber; ++b) {
        FBypassColor[std::size_t(b)] = c;
        applyRow(b);
    }
    RePaint();
}

// ------------------------------------------------------------ band values

double PeqTableBase::GetFreqValue(int band) const { return positionToHz(FFreqPos[idx(band)]); }

double PeqTableBase::GetQValue(int band) const { return qTableValue(FQPos[idx(band)]); }

double PeqTableBase::GetGainValue(int band) const { return FGainPos[idx(band)] * 0.1; }

int PeqTableBase::GetTypeValue(int band) const { return std::max(FType[idx(band)], -1); }

bool PeqTableBase::GetBypassValue(int band) const { return FBypassFlags[idx(band)] != 0; }

void PeqTableBase::SetFreqValue(int band, double hz)
{
    if (!inRange(band))
        return;
    // The position comes from the logarithm written with three significant
    // digits and two decimals: its integer part, one further from zero when
    // the first decimal is 6 or more. A frequency on the grid gives its own
    // position.
    const double r = std::log(hz * 0.001) / std::log(FreqStepRatio);
    int pos = -FreqStepAt1kHz;  // no logarithm: the lowest step
    if (std::isfinite(r) && std::fabs(r) < 1.0e6) {
        char sig[32];
        std::snprintf(sig, sizeof sig, "%.2e", r);
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.2f", std::strtod(sig, nullptr));
        const QString text = QString::fromLatin1(fixed);
        const bool negative = text.startsWith('-');
        const int point = int(text.indexOf('.'));
        const QString whole = text.mid(negative ? 1 : 0, point - (negative ? 1 : 0));
        int magnitude = whole.toInt();
        if (point + 1 < text.size() && text.at(point + 1) >= '6')
            ++magnitude;
        pos = negative ? -magnitude : magnitude;
    }
    FFreqPos[std::size_t(band)] = pos;
    showText(band, Box::Freq, FrequencyText(positionToHz(pos)));
    Change();
}

void PeqTableBase::SetQValue(int band, double qStep)
{
    if (!inRange(band))
        return;
    const int pos = boundedInt(qStep);
    FQPos[std::size_t(band)] = pos;
    showText(band, Box::Q, qText(pos));
    Change();
}

void PeqTableBase::SetGainValue(int band, double db)
{
    if (!inRange(band))
        return;
    FGainPos[std::size_t(band)] = boundedInt(db * 10.0);
    showText(band, Box::Gain, gainText(db));
    Change();
}

void PeqTableBase::SetTypeValue(int band, int type)
{
    if (!inRange(band))
        return;
    FType[std::size_t(band)] = type >= 0 && type < FTypeCount ? type : -1;
    if (QComboBox *c = TypeBox(band)) {
        const QScopedValueRollback guard(FUpdatingWidgets, true);
        c->setCurrentIndex(FType[std::size_t(band)]);
    }
    Change();
}

void PeqTableBase::SetBypassValue(int band, bool bypass)
{
    if (!inRange(band))
        return;
    FBypassFlags[std::size_t(band)] = bypass ? 1 : 0;
    Change();
}

void PeqTableBase::SetEqParamValue(int band, double freqHz, double qStep, double gainDb, int type, bool bypass)
{
    if (!inRange(band))
        return;
    // One change event for the whole row.
    FSuppressChange = true;
    SetFreqValue(band, freqHz);
    SetGainValue(band, gainDb);
    SetTypeValue(band, type);
    FBypassFlags[std::size_t(band)] = bypass ? 1 : 0;
    SetQValue(band, qStep);
    FSuppressChange = false;
    Change();
}

// ----------------------------------------------------------- current band

void PeqTableBase::SetColor(int band, const QColor &colour)
{
    if (band < 0 || band >= FChannelNumber)
        return;
    setBoxColor(band, colour);
}

void PeqTableBase::SetNowIndex(int band)
{
    if (band == -1) {
        SetColor(FNowIndex, FNormalFontColor);
        return;
    }
    if (band == FNowIndex) {
        if (FPreviousIndex == FNowIndex)
            return;
        SetColor(FPreviousIndex, FNormalFontColor);
        FPreviousIndex = FNowIndex;
        SetColor(FNowIndex, HighlightColor);
        return;
    }
    SetColor(FNowIndex, FNormalFontColor);
    FNowIndex = band;
    SetColor(band, HighlightColor);
}

void PeqTableBase::moveNow(int band)
{
    FPreviousIndex = FNowIndex;
    FNowIndex = band;
}

void PeqTableBase::Change()
{
    // With no one listening a change does nothing at all, the bypass colours
    // included, as with an unset event handler.
    if (FSuppressChange || !changeConnected())
        return;
    // The bypass buttons catch up with flags set from code here.
    for (int b = 0; b < FChannelNumber; ++b)
        if (FBypassColor[std::size_t(b)] != bypassColourOf(b))
            showBypassColour(b);
    emit changed();
}

QColor PeqTableBase::bypassColourOf(int band) const
{
    return FBypassFlags[std::size_t(band)] ? BypassedColor : FBypassBackColor;
}

void PeqTableBase::showBypassColour(int band)
{
    FBypassColor[std::size_t(band)] = bypassColourOf(band);
    if (QPushButton *btn = BypassButton(band))
        btn->setStyleSheet(backgroundStyle(FBypassColor[std::size_t(band)]));
}

} // namespace marlo
