#include "pages/MatrixPage.h"

#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QLabel>

#include <algorithm>

namespace marlo {

namespace {

constexpr int InputCount = 2;
constexpr int OutputCount = 4;

// The block diagram at the window's design size; the layout spreads the rows
// and widens the cells as the window grows. The input rows end where the
// routing drawing begins and the output rows begin where it ends.
constexpr QRect RoutingDrawing{465, 52, 97, 178};
constexpr int InputRowLeft = 50, InputRowTop0 = 70, InputRowStep = 110, InputRowWidth = 415, InputRowHeight = 35;
constexpr int OutputRowLeft = 561, OutputRowTop0 = 40, OutputRowStep = 57, OutputRowWidth = 510,
              OutputRowHeight = 30;

// A cell's shape and label stand a few pixels inside the row; the name cell
// holds two lines (the channel and its user name) on a white shape.
struct CellBand
{
    int top, height;       // of a block's shape and label
    int lineTop, lineStep; // of the name cell's two lines
};
constexpr CellBand InputBand{3, 29, 4, 14};
constexpr CellBand OutputBand{2, 26, 2, 13};
constexpr int NameLineHeight = 13;

// A block cell: its caption (the same in every language) and its Left and
// Width at the design size.
template <class Row>
struct BlockCell
{
    const char *name;    // the inner part of the label's and the shape's names
    const char *caption;
    QLabel *Row::*label;
    RoundedShape *Row::*shape;
    int left, width;
};

using InRow = MatrixPage::InputRow;
using OutRow = MatrixPage::OutputRow;

const BlockCell<InRow> InputBlocks[] = {
    {"Gain", "GAIN", &InRow::lbMatrixGainIn, &InRow::spMatrixGainIn, 77, 50},
    {"Gate", "GATE", &InRow::lbMatrixGateIn, &InRow::spMatrixGateIn, 134, 50},
    {"Geq", "GEQ", &InRow::lbMatrixGeqIn, &InRow::spMatrixGeqIn, 191, 50},
    {"Peq", "PEQ", &InRow::lbMatrixPeqIn, &InRow::spMatrixPeqIn, 248, 50},
    {"HpLp", "HP/LP", &InRow::lbMatrixHpLpIn, &InRow::spMatrixHpLpIn, 305, 50},
    {"Delay", "DELAY", &InRow::lbMatrixDelayIn, &InRow::spMatrixDelayIn, 362, 50},
};

const BlockCell<OutRow> OutputBlocks[] = {
    {"Xover", "XOVER", &OutRow::lbMatrixXoverOut, &OutRow::spMatrixXoverOut, 2, 50},
    {"Peq", "PEQ", &OutRow::lbMatrixPeqOut, &OutRow::spMatrixPeqOut, 61, 50},
    {"Gain", "GAIN", &OutRow::lbMatrixGainOut, &OutRow::spMatrixGainOut, 121, 50},
    {"Comp", "COMP", &OutRow::lbMatrixCompOut, &OutRow::spMatrixCompOut, 180, 50},
    // The limiter's cell carries the polarity's name.
    {"Phase", "LIMIT", &OutRow::lbMatrixPhaseOut, &OutRow::spMatrixPhaseOut, 240, 50},
    {"Delay", "DELAY", &OutRow::lbMatrixDelayOut, &OutRow::spMatrixDelayOut, 298, 50},
    {"Mute", "MUTE", &OutRow::lbMatrixMuteOut, &OutRow::spMatrixMuteOut, 359, 50},
};

// The name cell: the shape and the two labels have Lefts and Widths of their
// own; the labels are wider than the shape, so their text is centred over
// the shape by a right margin.
struct NameCell
{
    int shapeLeft, shapeWidth;
    int nameLeft, chNameLeft, labelWidth;
};
constexpr NameCell InputName{0, 58, 0, 0, 70};
constexpr NameCell OutputName{416, 58, 418, 419, 80};

// Until the first refresh writes the channel names.
const char *const StartChannelNames[] = {"Input1", "Input2", "Output1", "Output2", "Output3", "Output4"};

// Lower group: the four outputs' groups side by side, InA's pair above InB's.
constexpr int MixLeft = 36, MixTop = 36, MixWidth = 232, MixHeight = 214, MixStep = 256;
struct SourceRows
{
    QRect toggle, box, upDown;
};
constexpr SourceRows SourceA{{16, 30, 200, 30}, {16, 68, 164, 24}, {186, 66, 30, 28}};
constexpr int SourceBOffset = 92;
constexpr int MixMin = -280, MixMax = 0;

QString colourStyle(const QColor &text)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(text.name());
}

QLabel *cellLabel(QWidget *row, const QString &name, const QString &caption, int tag, const QRect &geometry)
{
    auto *label = new QLabel(caption, row);
    label->setObjectName(name);
    label->setFont(theme::DiagramFont());
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(colourStyle(theme::Caption));
    label->setGeometry(geometry);
    SetTag(label, tag);
    return label;
}

RoundedShape *cellShape(QWidget *row, const QString &name, const QColor &fill, int tag, const QRect &geometry)
{
    auto *shape = new RoundedShape(row, name, fill);
    shape->setGeometry(geometry);
    SetTag(shape, tag);
    return shape;
}

// The name cell's shape and its two lines, dark on the white shape.
void buildNameCell(QWidget *row, const QString &s, int channel, const NameCell &cell, const CellBand &band,
                   QLabel *&name, QLabel *&chName, RoundedShape *&shape)
{
    shape = cellShape(row, QStringLiteral("spMatrixName") + s, theme::Caption, channel,
                      {cell.shapeLeft, band.top, cell.shapeWidth, band.height});
    const auto line = [&](const QString &labelName, const QString &text, int left, int top) {
        QLabel *label = cellLabel(row, labelName, text, channel, {left, top, cell.labelWidth, NameLineHeight});
        label->setStyleSheet(colourStyle(theme::BoxFill));
        const int shapeRight = cell.shapeLeft + cell.shapeWidth;
        label->setContentsMargins(0, 0, std::max(0, left + cell.labelWidth - shapeRight), 0);
        return label;
    };
    name = line(QStringLiteral("lbMatrixName") + s, s, cell.nameLeft, band.lineTop);
    chName = line(QStringLiteral("lbMatrixChName") + s,
                  QString::fromLatin1(StartChannelNames[channel]), cell.chNameLeft, band.lineTop + band.lineStep);
}

template <class Row, std::size_t N>
void buildBlocks(QWidget *panel, Row &row, const BlockCell<Row> (&cells)[N], const QString &s, int channel,
                 const CellBand &band)
{
    for (const BlockCell<Row> &cell : cells) {
        const QRect geometry{cell.left, band.top, cell.width, band.height};
        const QString inner = QString::fromLatin1(cell.name);
        // The shape first: the label stands on it.
        row.*cell.shape = cellShape(panel, QStringLiteral("spMatrix") + inner + s, theme::TealDown, channel,
                                    geometry);
        row.*cell.label = cellLabel(panel, QStringLiteral("lbMatrix") + inner + s,
                                    QString::fromLatin1(cell.caption), channel, geometry);
    }
}

} // namespace

MatrixPage::MatrixPage(QWidget *parent) : Page(parent, PageMatrix, PageGroupSuffix(PageMatrix))
{
    buildDiagram();
    buildMixGroups();
}

void MatrixPage::buildDiagram()
{
    // The routing lines are painted by the routing editor through SetPainter.
    pbMatrix = new PaintBox(rzgFft(), QStringLiteral("pbMatrix"));
    pbMatrix->setGeometry(RoutingDrawing);

    for (int c = 0; c < InputCount; ++c) {
        const QString s = ChannelSuffix(c); // "InA"
        InputRow &row = inputs[std::size_t(c)];
        row.plMatrixIn = new Panel(rzgFft(), QStringLiteral("plMatrix") + s);
        row.plMatrixIn->setGeometry(InputRowLeft, InputRowTop0 + InputRowStep * c, InputRowWidth, InputRowHeight);
        SetTag(row.plMatrixIn, c);
        buildNameCell(row.plMatrixIn, s, c, InputName, InputBand, row.lbMatrixNameIn, row.lbMatrixChNameIn,
                      row.spMatrixNameIn);
        buildBlocks(row.plMatrixIn, row, InputBlocks, s, c, InputBand);
    }
    for (int k = 0; k < OutputCount; ++k) {
        const int c = InputCount + k;
        const QString s = ChannelSuffix(c); // "Out1"
        OutputRow &row = outputs[std::size_t(k)];
        row.plMatrixOut = new Panel(rzgFft(), QStringLiteral("plMatrix") + s);
        row.plMatrixOut->setGeometry(OutputRowLeft, OutputRowTop0 + OutputRowStep * k, OutputRowWidth,
                                     OutputRowHeight);
        SetTag(row.plMatrixOut, c);
        buildBlocks(row.plMatrixOut, row, OutputBlocks, s, c, OutputBand);
        buildNameCell(row.plMatrixOut, s, c, OutputName, OutputBand, row.lbMatrixNameOut, row.lbMatrixChNameOut,
                      row.spMatrixNameOut);
    }
}

void MatrixPage::buildMixGroups()
{
    for (int k = 0; k < OutputCount; ++k) {
        const QString s = ChannelSuffix(InputCount + k); // "Out1"
        MixGroup &mix = mixes[std::size_t(k)];
        mix.rzgMatrixOut = new GroupBox(rzgParam(), QStringLiteral("rzgMatrix") + s, s);
        mix.rzgMatrixOut->setGeometry(MixLeft + k * MixStep, MixTop, MixWidth, MixHeight);
        QWidget *group = mix.rzgMatrixOut;

        // The source is the Tag; the two toggles have GroupIndexes of their
        // own, so each is a plain switch for its bit.
        const auto source = [&](int src, BmpButton *&toggle, ValueBox *&box, UpDown *&upDown) {
            const QString letter(QChar(u'A' + src));
            const int dy = src * SourceBOffset;
            toggle = new BmpButton(group, QStringLiteral("rzb") + letter + QStringLiteral("Matrix") + s,
                                   ChannelSuffix(src), src, src + 1, true, BmpButton::Look::Teal);
            toggle->setGeometry(SourceA.toggle.translated(0, dy));
            box = new ValueBox(group, QStringLiteral("cvd") + letter + QStringLiteral("Matrix") + s, src);
            box->SetText(QStringLiteral("+0.0dB"));
            box->setGeometry(SourceA.box.translated(0, dy));
            upDown = new UpDown(group, QStringLiteral("udMixGain") + letter + s, MixMin, MixMax, src);
            upDown->setGeometry(SourceA.upDown.translated(0, dy));
        };
        source(0, mix.rzbAMatrix, mix.cvdAMatrix, mix.udMixGainA);
        source(1, mix.rzbBMatrix, mix.cvdBMatrix, mix.udMixGainB);
    }
}

} // namespace marlo
