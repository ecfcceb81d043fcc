#include "pages/DelayPage.h"

#include "link/dialogs/LanguageLookup.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/ValueBox.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace marlo {

namespace {

constexpr int InputCount = 2;
constexpr int ChannelCount = 6;

// Upper group: a captioned panel of delay lines for each kind of channel.
// The panels' size and the output panel's Left are the window layout's base
// values; it widens and heightens them as the window grows.
constexpr QRect LinePanelIn{20, 34, 520, 234};
constexpr QRect LinePanelOut{560, 34, 520, 234};
constexpr int PanelCaptionTop = 8, PanelCaptionHeight = 18;

// A delay line starts 40 pixels into its panel, where the handle stands at
// delay 0: the editors' handle and drag arithmetic counts from there.
constexpr int LineLeft = 40, LineWidth = 475;
// Rows at the window's design height (the layout spreads them as it grows):
// inputs 91 apart with a 30-pixel handle, outputs 50 apart with a 32-pixel
// handle. The handle points down at the line's track; the editors start a
// drag within 15 pixels of the line's middle, which lies on the handle.
struct RowStyle
{
    int lineTop0, rowStep, handleOffset, handleSize, lineHeight;
    int trackY() const { return handleOffset + handleSize - 1; } // in the line, under the handle's point
};
constexpr RowStyle InputRows{41, 91, 10, 30, 50};
constexpr RowStyle OutputRows{20, 50, 0, 32, 40};
// The channel's name sits left of its line, centred on the handle.
constexpr int ShowLeft = 4, ShowWidth = 34, ShowHeight = 18;
// The delay text sits right of the handle, centred on it; it may run to the
// panel's edge when the handle is at the far end.
constexpr int TimeWidth = 65, TimeHeight = 16;

// Lower group: two input columns, a wider gap, four output columns, then the
// unit buttons.
constexpr int ColumnLeft = 24, ColumnWidth = 116, ColumnGap = 12, SectionGap = 40;
constexpr int SectionCaptionTop = 8, SectionCaptionHeight = 18;
constexpr QRect ColumnName{0, 34, ColumnWidth, 18};
constexpr QRect ColumnFader{43, 56, 30, 170};
constexpr QRect ColumnBox{8, 236, 100, 22};
constexpr int UnitLeft = 848, UnitWidth = 200;
constexpr int UnitButtonWidth = 100, UnitButtonHeight = 28, UnitButtonTop = 56, UnitButtonStep = 40;

// DelayStep: samples at 96 kHz, 680 ms at most.
constexpr int DelayMax = 65280, DelayPageSize = 6;
constexpr int UnitGroup = 1;

const QString StartDelayText = QStringLiteral("0.00ms");

int columnLeft(int channel)
{
    const int column = channel < InputCount ? channel : channel - InputCount;
    const int sectionLeft = channel < InputCount
                                ? ColumnLeft
                                : ColumnLeft + InputCount * (ColumnWidth + ColumnGap) - ColumnGap + SectionGap;
    return sectionLeft + column * (ColumnWidth + ColumnGap);
}

int sectionWidth(int columns)
{
    return columns * ColumnWidth + (columns - 1) * ColumnGap;
}

QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, Qt::Alignment alignment = Qt::AlignCenter,
              const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(alignment);
    l->setGeometry(geometry);
    return l;
}

// The line's track: a one-pixel rule at the handle's point, so the whole
// reach of the handle shows even while no dash is drawn.
QString lineStyle(int height, int trackY)
{
    const double top = trackY / double(height);
    const double bottom = (trackY + 1) / double(height);
    return QStringLiteral("QLabel { color: %1; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                          "stop:0 transparent, stop:%2 transparent, stop:%3 %4, stop:%5 %4, stop:%6 transparent, "
                          "stop:1 transparent); }")
        .arg(theme::Caption.name())
        .arg(top - 0.0001)
        .arg(top)
        .arg(theme::Border.name())
        .arg(bottom)
        .arg(bottom + 0.0001);
}

// The bottom margin that puts the dashes of a bottom-aligned caption on the
// track: the baseline sits one descent above the text's bottom, the dash
// glyph's middle a little above the baseline.
int dashMarginBelow(const QFont &font, int lineHeight, int trackY)
{
    const QFontMetricsF metrics(font);
    const QRectF dash = metrics.boundingRect(QLatin1Char('-'));
    const double textBottom = trackY + 0.5 + metrics.descent() - dash.center().y();
    return std::max(0, lineHeight - int(std::lround(textBottom)));
}

} // namespace

QFont DelayPage::DashFont()
{
    // The serif face of the diagram, upright weight, with the spacing that
    // puts one dash every DashPitch pixels whatever the face's own advance.
    QFont font = theme::DiagramFont();
    font.setBold(false);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('-'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, DashPitch - advance);
    return font;
}

DelayPage::DelayPage(QWidget *parent) : Page(parent, PageDelay, PageGroupSuffix(PageDelay))
{
    buildLines();
    buildFaders();
}

void DelayPage::buildLines()
{
    lbFftDelayIn = label(rzgFft(), QStringLiteral("lbFftDelayIn"),
                         {LinePanelIn.left(), PanelCaptionTop, LinePanelIn.width(), PanelCaptionHeight});
    lbFftDelayOut = label(rzgFft(), QStringLiteral("lbFftDelayOut"),
                          {LinePanelOut.left(), PanelCaptionTop, LinePanelOut.width(), PanelCaptionHeight});
    plFftDelayIn = new Panel(rzgFft(), QStringLiteral("plFftDelayIn"));
    plFftDelayIn->setGeometry(LinePanelIn);
    plFftDelayOut = new Panel(rzgFft(), QStringLiteral("plFftDelayOut"));
    plFftDelayOut->setGeometry(LinePanelOut);

    const QFont dashes = DashFont();
    for (int c = 0; c < ChannelCount; ++c) {
        const QString s = ChannelSuffix(c);
        const bool input = c < InputCount;
        const RowStyle &row = input ? InputRows : OutputRows;
        Panel *panel = input ? plFftDelayIn : plFftDelayOut;
        const int lineTop = row.lineTop0 + row.rowStep * (input ? c : c - InputCount);
        const int handleTop = lineTop + row.handleOffset;
        const int handleCentre = handleTop + row.handleSize / 2;
        DelayChannel &channel = channels[std::size_t(c)];

        channel.lbDelayShow = label(panel, QStringLiteral("lbDelayShow") + s,
                                    {ShowLeft, handleCentre - ShowHeight / 2, ShowWidth, ShowHeight},
                                    Qt::AlignCenter, s);

        // Built before the handle and the time label, which stand on it.
        channel.lbDelayLine = label(panel, QStringLiteral("lbDelayLine") + s,
                                    {LineLeft, lineTop, LineWidth, row.lineHeight}, Qt::AlignLeft | Qt::AlignBottom);
        channel.lbDelayLine->setFont(dashes);
        channel.lbDelayLine->setStyleSheet(lineStyle(row.lineHeight, row.trackY()));
        channel.lbDelayLine->setContentsMargins(0, 0, 0, dashMarginBelow(dashes, row.lineHeight, row.trackY()));
        SetTag(channel.lbDelayLine, c);

        channel.imDelay = new DelayHandle(panel, QStringLiteral("imDelay") + s, c);
        channel.imDelay->setGeometry(LineLeft, handleTop, row.handleSize, row.handleSize);

        channel.lbFftDelayTime = label(panel, QStringLiteral("lbFftDelayTime") + s,
                                       {LineLeft + row.handleSize, handleTop + row.handleSize / 4, TimeWidth, TimeHeight},
                                       Qt::AlignLeft | Qt::AlignVCenter, StartDelayText);
        SetTag(channel.lbFftDelayTime, c);
    }
}

void DelayPage::buildFaders()
{
    lbDelayInput = label(rzgParam(), QStringLiteral("lbDelayInput"),
                         {columnLeft(0), SectionCaptionTop, sectionWidth(InputCount), SectionCaptionHeight});
    lbDelayOutput = label(rzgParam(), QStringLiteral("lbDelayOutput"),
                          {columnLeft(InputCount), SectionCaptionTop, sectionWidth(ChannelCount - InputCount),
                           SectionCaptionHeight});

    for (int c = 0; c < ChannelCount; ++c) {
        const QString s = ChannelSuffix(c);
        const int left = columnLeft(c);
        DelayChannel &channel = channels[std::size_t(c)];
        channel.lbDelayName = label(rzgParam(), QStringLiteral("lbDelayName") + s, ColumnName.translated(left, 0),
                                    Qt::AlignCenter, s);
        channel.isDelay = new Fader(rzgParam(), QStringLiteral("isDelay") + s, 0, DelayMax, c, DelayPageSize);
        channel.isDelay->setGeometry(ColumnFader.translated(left, 0));
        channel.cvdDelay = new ValueBox(rzgParam(), QStringLiteral("cvdDelay") + s, c);
        channel.cvdDelay->SetText(StartDelayText);
        channel.cvdDelay->setGeometry(ColumnBox.translated(left, 0));
    }

    lbDelayUnit = label(rzgParam(), QStringLiteral("lbDelayUnit"),
                        {UnitLeft, SectionCaptionTop, UnitWidth, SectionCaptionHeight});
    for (int unit = 0; unit < int(rzbUnit.size()); ++unit) {
        auto *button = new BmpButton(rzgParam(), QStringLiteral("rzbUnit") + QString::number(unit), {}, unit,
                                     UnitGroup, false, BmpButton::Look::Teal);
        button->setGeometry(UnitLeft + (UnitWidth - UnitButtonWidth) / 2, UnitButtonTop + unit * UnitButtonStep,
                            UnitButtonWidth, UnitButtonHeight);
        rzbUnit[std::size_t(unit)] = button;
    }
    rzbUnit[0]->SetDown(true); // milliseconds until the image says otherwise
}

void DelayPage::ApplyLanguage(const LanguageLookup &texts)
{
    const QString input = texts.GetLanguageText(QStringLiteral("SID_IN"));
    const QString output = texts.GetLanguageText(QStringLiteral("SID_OUT"));
    lbDelayInput->setText(input);
    lbDelayOutput->setText(output);
    lbDelayUnit->setText(texts.GetLanguageText(QStringLiteral("SID_DELAY_UNIT")));
    lbFftDelayIn->setText(texts.GetLanguageText(QStringLiteral("SID_IN_DELAY")));
    lbFftDelayOut->setText(texts.GetLanguageText(QStringLiteral("SID_OUT_DELAY")));
    static const char *const unitKeys[] = {"SID_UNIT_MS", "SID_UNIT_M", "SID_UNIT_FT"};
    for (std::size_t unit = 0; unit < rzbUnit.size(); ++unit)
        rzbUnit[unit]->SetCaption(texts.GetLanguageText(QString::fromLatin1(unitKeys[unit])));
}

} // namespace marlo
