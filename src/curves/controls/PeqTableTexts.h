#pragma once
// Texts, colours and position rules shared by the band table's source files.
#include "curves/controls/FloatText.h"
#include "model/Constants.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <cmath>

namespace marlo::peqtable {

inline const QColor HighlightColor(0, 176, 0);     // the current band's value boxes
inline const QColor BypassedColor(255, 128, 128);  // a bypassed band's button

// The table keeps frequencies as positions from 1 kHz; the processor's
// FreqStep counts from the bottom of the band, where 1 kHz is step 170.
constexpr int FreqStepAt1kHz = 170;

inline double positionToHz(int position) { return 1000.0 * std::pow(FreqStepRatio, position); }

inline double qTableValue(int position)
{
    // The table keeps the Q values in double precision: each is the two-
    // decimal value the single-precision table stands for.
    return std::round(double(TableAt(QTable, position)) * 100.0) / 100.0;
}

inline QString qText(int position) { return QString::asprintf("%.2f", qTableValue(position)); }

inline QString gainText(double db) { return GeneralText(db) + QStringLiteral("dB"); }

inline QString backgroundStyle(const QColor &back)
{
    return QStringLiteral("background-color: %1;").arg(back.name());
}

inline QString boxStyle(const QColor &back, const QColor &fore)
{
    return QStringLiteral("background-color: %1; color: %2;").arg(back.name(), fore.name());
}

inline void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace marlo::peqtable
