#pragma once
// The level-meter columns of the Comp, Limit and Gate pages: a panel with a
// heading, the level bar, on the output pages the activity lamp above it,
// and nine scale labels beside them. The page meter (left of the transfer
// plot) shows the channel the page shows; the channel meters (right of it)
// one channel each. The layout pass stretches them by name.
#include <QPoint>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace marlo {

class LProgressBar;
class Panel;

// The meters' name stems: plLevel + stem + channel ("plLevelCompOut3").
enum class MeterFamily { CompOut, LimitOut, GateIn };

struct MeterColumn
{
    static constexpr int ScaleCount = 9;

    Panel *pl = nullptr;
    QLabel *lbHead = nullptr;
    LProgressBar *pbLevel = nullptr;
    LProgressBar *pbLimit = nullptr; // the activity lamp; none on the gate meters
    std::array<QLabel *, ScaleCount> scale{}; // from the top
};

// Panel widths: a column of the channel meters fits the pitch the layout
// gives them (73 px on the output pages, 53 px on the gate page).
int MeterColumnWidth(MeterFamily family);

// `channel` is empty for the page meter, else the channel's digit or letter
// that ends the names ("3", "A"); `heading` is the heading's start text.
MeterColumn BuildMeterColumn(QWidget *parent, MeterFamily family, const QString &channel, QPoint topLeft,
                             const QString &heading);

} // namespace marlo
