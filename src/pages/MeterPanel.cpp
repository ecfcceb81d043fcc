/*
 * Builds one level-meter column: a named panel holding a heading, a level bar, an optional lamp
 * bar just above it, and nine scale labels beside them. styleOf picks the family's name stem,
 * texts, width and meter kind. BuildMeterColumn picks a placement from the family and from whether
 * a channel is given, then positions every part from that placement's tops. Each widget's name
 * ends in the stem and the channel, so the columns of different families and channels get distinct
 * names. MeterColumnWidth returns the same width the panel is built with.
 */
#include "pages/MeterPanel.h"

#include "curves/controls/LProgressBar.h"
#include "pages/LevelMeterStyle.h"
#include "widgets/Shapes.h"

#include <QLabel>

namespace marlo {

namespace {

// Heights and tops at the design size; the layout pass spreads them as the
// window grows.
constexpr int PanelHeight = 247;
constexpr int LampHeight = 22;
constexpr int BarLeft = 5, BarWidth = 14;
constexpr int ScaleLeft = BarLeft + BarWidth + 3;
constexpr int LabelHeight = 16;

// scaleNames and scaleTexts are matched by index from the top down: entry k of each gives the name
// and caption of the label placed at the placement's scaleTops[k].
struct FamilyStyle
{
    const char *stem;
    bool hasLamp;
    MeterKind kind;
    int width;
    std::array<const char *, MeterColumn::ScaleCount> scaleNames;
    std::array<const char *, MeterColumn::ScaleCount> scaleTexts;
};

// The output meters' scale marks the eight segment thresholds (Clip = the
// top one) under the lamp's own label; the gate's are the input meter's.
const FamilyStyle CompStyle{"CompOut", true, MeterKind::Output, 58,
                            {"lbLimit", "lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60"},
                            {"Comp", "Clip", "+12", "+5", "+0", "-5", "-10", "-30", "-50"}};
const FamilyStyle LimitStyle{"LimitOut", true, MeterKind::Output, 58,
                             {"lbLimit", "lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60"},
                             {"Limit", "Clip", "+12", "+5", "+0", "-5", "-10", "-30", "-50"}};
const FamilyStyle GateStyle{"GateIn", false, MeterKind::Input, 50,
                            {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN20", "lbN30", "lbN60"},
                            {"Clip", "+12", "+5", "+0", "-5", "-10", "-20", "-30", "-50"}};

// Tops are in panel coordinates at the design size; barTop is the level bar's top, and any lamp is
// placed above it.
struct Placement
{
    int barTop, barHeight;
    std::array<int, MeterColumn::ScaleCount> scaleTops;
};

constexpr Placement OutputPageMeter{43, 185, {22, 45, 68, 91, 115, 138, 161, 184, 208}};
constexpr Placement OutputChannelMeter{55, 185, {35, 58, 81, 105, 128, 151, 175, 198, 222}};
constexpr Placement GateMeter{32, 208, {36, 59, 82, 105, 129, 152, 175, 198, 222}};

// GateIn breaks out to the shared return, so any value outside the three enumerators also gets the
// gate style.
const FamilyStyle &styleOf(MeterFamily family)
{
    switch (family) {
    case MeterFamily::CompOut:
        return CompStyle;
    case MeterFamily::LimitOut:
        return LimitStyle;
    case MeterFamily::GateIn:
        break;
    }
    return GateStyle;
}

LProgressBar *buildBar(Panel *panel, const QString &name, MeterKind kind, const QRect &geometry)
{
    auto *bar = new LProgressBar(panel);
    bar->setObjectName(name);
    ConfigureMeter(*bar, kind);
    bar->setGeometry(geometry);
    return bar;
}

} // namespace

int MeterColumnWidth(MeterFamily family)
{
    return styleOf(family).width;
}

MeterColumn BuildMeterColumn(QWidget *parent, MeterFamily family, const QString &channel, QPoint topLeft,
                             const QString &heading)
{
    const FamilyStyle &style = styleOf(family);
    const QString stem = QString::fromLatin1(style.stem);
    // The gate family always takes GateMeter; for the output families an empty channel means the
    // page meter, so CompOut with "" puts its bar at 43 and with "3" at 55.
    const Placement &place = family == MeterFamily::GateIn ? GateMeter
                             : channel.isEmpty()           ? OutputPageMeter
                                                           : OutputChannelMeter;
    MeterColumn column;

    column.pl = new Panel(parent, QStringLiteral("plLevel") + stem + channel);
    column.pl->setGeometry(topLeft.x(), topLeft.y(), style.width, PanelHeight);

    // With a lamp, the lamp ends one pixel above the bar: for the page meter, 43 - 1 - 22 = 20, so
    // the lamp covers 20..41 and the bar starts at 43. Without a lamp, the first part is the bar
    // itself.
    const int firstTop = style.hasLamp ? place.barTop - 1 - LampHeight : place.barTop;
    column.lbHead = new QLabel(heading, column.pl);
    column.lbHead->setObjectName(QStringLiteral("lbHead") + stem + channel);
    column.lbHead->setAlignment(Qt::AlignCenter);
    // The heading ends three pixels above the first part, held at least 2 px below the panel top:
    // the output page meter gives 20 - 3 - 16 = 1, raised to 2; the gate meter gives 32 - 3 - 16 =
    // 13.
    column.lbHead->setGeometry(2, std::max(2, firstTop - 3 - LabelHeight), style.width - 4, LabelHeight);

    column.pbLevel = buildBar(column.pl, QStringLiteral("pbLevel") + stem + channel, style.kind,
                              {BarLeft, place.barTop, BarWidth, place.barHeight});
    // pbLimit stays null for the gate family, so users of a column must check it before use.
    if (style.hasLamp)
        column.pbLimit = buildBar(column.pl, QStringLiteral("pbLimit") + stem + channel, MeterKind::Lamp,
                                  {BarLeft, firstTop, BarWidth, LampHeight});

    for (int k = 0; k < MeterColumn::ScaleCount; ++k) {
        auto *label = new QLabel(QString::fromLatin1(style.scaleTexts[k]), column.pl);
        label->setObjectName(QString::fromLatin1(style.scaleNames[k]) + stem + channel);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Each label runs from ScaleLeft (22) to 2 px short of the panel's right edge: 58 - 22 - 2
        // = 34 px on the output meters, 26 px on the gate meters.
        label->setGeometry(ScaleLeft, place.scaleTops[k], style.width - ScaleLeft - 2, LabelHeight);
        column.scale[k] = label;
    }
    return column;
}

} // namespace marlo
