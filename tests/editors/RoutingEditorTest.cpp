// The Matrix page: routing toggles, mix levels typed and stepped, the
// routing lines and the block diagram's labels as a way around the editor.

#include "DynamicsWindow.h"

#include "editors/BlockDiagram.h"
#include "editors/MatrixRouting.h"
#include "editors/RoutingEditor.h"
#include "widgets/BmpButton.h"
#include "widgets/UpDown.h"

#include <QLabel>
#include <QMouseEvent>

using namespace marlo;
using namespace marlo::test;

namespace {

using MatrixPage = DynamicsWindow;

// Collects the routing masks of channels 2 to 5 (Out1 to Out4) in output order. In each mask, bit
// 0 is input A and bit 1 is input B.
std::array<int, 4> matrixOf(LUnitControl &model)
{
    return {model.GetMatrix(2), model.GetMatrix(3), model.GetMatrix(4), model.GetMatrix(5)};
}

TEST_F(MatrixPage, EachToggleAndMixLevelChangesItsOutputAlone)
{
    // Out3 leads Out4: routing is never mirrored.
    link({{4, 12}, {5, 0}});
    struct Case
    {
        const char *toggle;
        int output;
        const char *frame;
        int matrix;
    };
    // The clicks run in order on the same state, starting from Out1's default mask 1. B makes it
    // 3, A then makes it 2, and B again makes it 0. Out3's B click turns its 1 into 3.
    const Case cases[] = {
        {"rzbBMatrixOut1", 2, "10 02 00 01 03 3A 02 03 10 03 38", 3},
        {"rzbAMatrixOut1", 2, "10 02 00 01 03 3A 02 02 10 03 39", 2},
        {"rzbBMatrixOut1", 2, "10 02 00 01 03 3A 02 00 10 03 3B", 0},
        {"rzbBMatrixOut3", 4, "10 02 00 01 03 3A 04 03 10 03 3E", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.toggle);
        frames.clear();
        auto *toggle = control<BmpButton>(QString::fromLatin1(c.toggle));
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(frames, QList<QByteArray>{Frame(c.frame)});
        EXPECT_EQ(model().GetMatrix(c.output), c.matrix);
    }
    // Out4 keeps its default 2 although Out3 changed, which shows the link does not copy routing.
    EXPECT_EQ(matrixOf(model()), (std::array<int, 4>{0, 2, 3, 2}));
    // A mix step of the leader Out3 leaves Out4 too.
    frames.clear();
    // Stepping Out3's B level down sends one frame for Out3 alone. Out4's B mix stays 280 and its
    // box stays "+0.0dB".
    control<UpDown>("udMixGainBOut3")->stepBy(-1);
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 05 41 04 01 17 01 10 03 57")});
    EXPECT_EQ(model().GetMix(5, 1), 280);
    EXPECT_EQ(control<ValueBox>("cvdBMatrixOut4")->Text(), "+0.0dB");
    // Out1 takes no input any more: no line ends at its row.
    for (const RoutingLine &line : RoutingLines(matrixOf(model()), 97, *RoutingRowsOf(window.Controls())))
        EXPECT_NE(line.line.y2(), 2);
}

TEST_F(MatrixPage, EveryOutputsControlsSendForThatOutputAndInput)
{
    // Each output has handlers of its own for its toggles, up-downs and
    // value boxes: every one of them, from the defaults (Matrix 1, 2, 1, 2).
    const std::array<int, 4> start{1, 2, 1, 2};
    // Covers each of the four outputs (channels 2 to 5) and both inputs, resetting to the defaults
    // before each pair so every pass starts from the same state.
    for (int k = 0; k < 4; ++k) {
        const int channel = 2 + k;
        for (int source = 0; source < 2; ++source) {
            const QString s = QString(QChar(u'A' + source)) + QStringLiteral("MatrixOut") + QString::number(k + 1);
            SCOPED_TRACE(s.toStdString());
            defaults();
            std::array<int, 4> matrix = start;
            // Flips the source's bit in the expected matrix and keeps the result as the mask the
            // frame must carry. For example, Out2 with input A gives 2 ^ 1 = 3.
            const int mask = matrix[std::size_t(k)] ^= 1 << source;
            QTest::mouseClick(control<BmpButton>("rzb" + s), Qt::LeftButton);
            control<UpDown>(QStringLiteral("udMixGain%1Out%2").arg(QChar(u'A' + source)).arg(k + 1))->stepBy(-1);
            type(("cvd" + s).toLatin1().constData(), QStringLiteral("-1"));
            // 279 after the step, 270 (-1.0 dB) typed.
            EXPECT_EQ(frames, (QList<QByteArray>{Frame(0x3A, {channel, mask}), Frame(0x41, {channel, source, 0x17, 1}),
                                                 Frame(0x41, {channel, source, 0x0E, 1})}));
            EXPECT_EQ(matrixOf(model()), matrix);
            // Only the touched output and input end at 270; every other mix level must still be
            // 280.
            for (int other = 2; other < 6; ++other)
                for (int input = 0; input < 2; ++input)
                    EXPECT_EQ(model().GetMix(other, input), other == channel && input == source ? 270 : 280);
        }
    }
}

TEST_F(MatrixPage, MixStepsSendAtOnceAndStopAtEitherEnd)
{
    // Sets Out1's A level to 81, which shows "-19.9dB". One step down reaches 80, "-20.0dB", and
    // the next reaches "-20.5dB". Below -20 dB a step is half a decibel, and each step sends its
    // frame at once.
    showImage([](ParameterImage &image) { image.SetWord(MixOffset(2, 0), 81); });
    auto *upDown = control<UpDown>("udMixGainAOut1");
    auto *box = control<ValueBox>("cvdAMatrixOut1");
    EXPECT_EQ(box->Text(), "-19.9dB");
    upDown->stepBy(-1);
    EXPECT_EQ(box->Text(), "-20.0dB");
    upDown->stepBy(-1);
    EXPECT_EQ(box->Text(), "-20.5dB");
    EXPECT_EQ(frames, (QList<QByteArray>{Frame("10 02 00 01 05 41 02 00 50 00 10 03 16"),
                                         Frame("10 02 00 01 05 41 02 00 4F 00 10 03 09")}));

    // Puts Out1's A level at its bottom (0) and its B level at its top (280). A further step past
    // either end then sends nothing and leaves the texts unchanged.
    showImage([](ParameterImage &image) {
        image.SetWord(MixOffset(2, 0), 0);
        image.SetWord(MixOffset(2, 1), 280);
    });
    upDown->stepBy(-1);
    control<UpDown>("udMixGainBOut1")->stepBy(1);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(box->Text(), "-60.0dB");
    EXPECT_EQ(control<ValueBox>("cvdBMatrixOut1")->Text(), "+0.0dB");
}

TEST_F(MatrixPage, TypedMixLevelsMoveTheUpDownWhichSends)
{
    // A null frame means nothing is sent and the box goes back to the shown "+0.0dB". "0" matches
    // the level already shown; the other texts are refused by the syntax rules.
    const TypedCase cases[] = {
        {"cvdAMatrixOut1", "-12.34dB", "10 02 00 01 05 41 02 00 9D 00 10 03 DB", "-12.3dB"},
        {"cvdBMatrixOut3", "-5DB", "10 02 00 01 05 41 04 01 E6 00 10 03 A7", "-5.0dB"},
        {"cvdAMatrixOut1", "0", nullptr, "+0.0dB"}, // the level shown
        {"cvdAMatrixOut1", "-5 dB", nullptr, "+0.0dB"},
        {"cvdAMatrixOut1", "5.", nullptr, "+0.0dB"},
        {"cvdAMatrixOut1", "5.-", nullptr, "+0.0dB"},
    };
    for (const TypedCase &c : cases)
        expectTyped(c);
}

TEST(RoutingLines, MeetEachRowAtTheSameHeightWhereverTheRowStands)
{
    // The default routing: InA to Out1 and Out3, InB to Out2 and Out4.
    const std::array<int, 4> matrix{1, 2, 1, 2};
    // The rows of the design-size window against the paint box's top at 52:
    // inputs at 70 and 180, outputs at 40, 97, 154 and 211.
    const RoutingRows design{{18, 128}, {-12, 45, 102, 159}};
    // One line is made per set bit, ordered by input and then by output. Each runs from x 0 to the
    // given width, from the input's row height to the output's. With matrix 1, 2, 1, 2, InA
    // reaches Out1 (2) and Out3 (116), and InB reaches Out2 (59) and Out4 (173).
    const std::vector<RoutingLine> lines = RoutingLines(matrix, 97, design);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].source, 0);
    EXPECT_EQ(lines[0].line, QLine(0, 38, 97, 2));
    EXPECT_EQ(lines[1].line, QLine(0, 38, 97, 116));
    EXPECT_EQ(lines[2].source, 1);
    EXPECT_EQ(lines[2].line, QLine(0, 142, 97, 59));
    EXPECT_EQ(lines[3].line, QLine(0, 142, 97, 173));

    // Each row moved by an amount of its own: each end moves with its row
    // alone.
    const RoutingRows moved{{18 + 3, 128 + 50}, {-12 + 7, 45 + 11, 102 + 19, 159 + 40}};
    // Every output takes both inputs here, giving 8 lines. Line i comes from input i / 4 and goes
    // to output i % 4, each end shifted by its own row's offset.
    const std::vector<RoutingLine> spread = RoutingLines({3, 3, 3, 3}, 131, moved);
    ASSERT_EQ(spread.size(), 8u);
    const int fromInputs[] = {38 + 3, 142 + 50};
    const int atOutputs[] = {2 + 7, 59 + 11, 116 + 19, 173 + 40};
    for (std::size_t i = 0; i < spread.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spread[i].source, int(i / 4));
        EXPECT_EQ(spread[i].line, QLine(0, fromInputs[i / 4], 131, atOutputs[i % 4]));
    }

    // An empty routing gives no lines. A mask of 3 on one output gives two lines, input A's first.
    EXPECT_TRUE(RoutingLines({0, 0, 0, 0}, 97, design).empty());
    const std::vector<RoutingLine> both = RoutingLines({3, 0, 0, 0}, 97, design);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].source, 0);
    EXPECT_EQ(both[1].source, 1);
}

TEST_F(MatrixPage, BlockLabelsOpenTheirPagesFromTheMatrixPage)
{
    QList<BmpButton *> geqClicks;
    // Records each click of InB's GEQ selector, so the test can check that only the "GEQ" label of
    // InB triggers one.
    QObject::connect(control<BmpButton>("rzbGeqSelInB"), &BmpButton::clickedButton,
            [&](BmpButton *sender) { geqClicks << sender; });
    struct Case
    {
        const char *label;
        int page;
    };
    const Case cases[] = {
        // "GAIN" and "MUTE" open the channel's own page, not the Gain page.
        {"lbMatrixGainOut2", 3}, {"lbMatrixMuteOut4", 5}, {"lbMatrixGainInA", 0}, {"lbMatrixPeqInB", 1},
        {"lbMatrixHpLpInB", 1},  {"lbMatrixXoverOut1", 2}, {"lbMatrixPeqOut3", 4},
        {"lbMatrixPhaseOut1", 11}, {"lbMatrixCompOut3", 6}, {"lbMatrixGateInB", 10}, {"lbMatrixDelayOut2", 7},
        {"lbMatrixDelayInA", 7}, {"lbMatrixGeqInB", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Goes back to the Matrix page before each label, so every case starts from the same page.
        window.SwitchPage(window.PageButton(PageMatrix));
        QTest::mouseClick(control<QLabel>(QString::fromLatin1(c.label)), Qt::LeftButton);
        EXPECT_EQ(window.CurrentPage(), c.page);
        // The page button of the opened page must be down and the Matrix button up.
        EXPECT_TRUE(window.PageButton(c.page)->Down());
        EXPECT_FALSE(window.PageButton(PageMatrix)->Down());
    }
    // "GEQ" of InB chose InB on the GEQ page: its selector clicked once, down.
    EXPECT_EQ(geqClicks, QList<BmpButton *>{control<BmpButton>("rzbGeqSelInB")});
    EXPECT_TRUE(control<BmpButton>("rzbGeqSelInB")->Down());

    // Only the left button clicks.
    window.SwitchPage(window.PageButton(PageMatrix));
    // A right-button click stays on the Matrix page and sends nothing.
    QTest::mouseClick(control<QLabel>("lbMatrixCompOut1"), Qt::RightButton);
    EXPECT_EQ(window.CurrentPage(), PageMatrix);
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(MatrixPage, EveryLabelOfTheDiagramShowsTheHand)
{
    int labels = 0;
    for (const BlockDiagram::Label &label : BlockDiagram::Labels()) {
        for (int channel = 0; channel < 6; ++channel) {
            // Channels 0 and 1 are inputs and 2 to 5 are outputs. A label is looked at only for
            // the kinds it applies to, and only where such a widget exists.
            if (!(channel < 2 ? label.inputs : label.outputs))
                continue;
            auto *widget = control<QLabel>(QLatin1String(label.prefix) + ChannelSuffix(channel));
            if (!widget)
                continue;
            ++labels;
            // A move over the label's centre must set the pointing hand, and a leave must restore
            // the arrow.
            QMouseEvent move(QEvent::MouseMove, QPointF(widget->rect().center()), QPointF(widget->rect().center()),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
            EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor) << widget->objectName().toStdString();
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &leave);
            EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor) << widget->objectName().toStdString();
        }
    }
    // Counts the labels actually checked, so a label that drops out of the diagram changes the
    // total of 46.
    EXPECT_EQ(labels, 46);
}

} // namespace
