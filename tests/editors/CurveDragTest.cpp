// Editing on a channel's plot: a press on a marker selects and grabs it,
// each move of the pointer sends one record, the release lets go. The
// pointer positions come from the plot's own geometry, as a user sees it.

#include "EqWindow.h"
#include "support/LostRelease.h"

#include "curves/response/FrequencyGrid.h"
#include "editors/CurveDragEditor.h"
#include "model/ParameterImage.h"
#include "model/StepConversions.h"
#include "widgets/Fader.h"
#include "widgets/Theme.h"
#include "widgets/ValueBox.h"

#include <QLabel>

#include <functional>

using namespace marlo;
using namespace marlo::test;

namespace {

using CurveDrag = EqWindow;

int LittleEndian(const QByteArray &frame, int at)
{
    return std::uint8_t(frame[at]) | (std::uint8_t(frame[at + 1]) << 8);
}

TEST_F(CurveDrag, ABandFollowsThePointerWithOneRecordPerMove)
{
    showPage(PageOut1);
    auto *plot = this->plot("fftDrawOut1");
    // The plot area's origin the pointer is measured from.
    EXPECT_EQ(plot->GetPlotLeft(), 42);
    EXPECT_EQ(plot->GetPlotTop(), 10);
    const int left = plot->GetPlotLeft(), top = plot->GetPlotTop();
    const int width = plot->GetPlotWidth(), height = plot->GetPlotHeight();
    ASSERT_GT(width, 0);
    ASSERT_EQ(model().GetPeqBand(2, 3).BandFreq, 127);
    const QPoint band3 = MarkerAt(plot, 3);
    auto *button = control<BmpButton>("rzbEq4Out1");

    // Five pixels off, or another button: nothing is taken.
    for (const auto &[mouse, offset] : {std::pair{Qt::LeftButton, 5}, std::pair{Qt::RightButton, 0}}) {
        QTest::mousePress(plot, mouse, {}, band3 + QPoint(offset, 0));
        EXPECT_EQ(window.State().FDragBand, -1);
        EXPECT_FALSE(button->Down());
        QTest::mouseRelease(plot, mouse, {}, band3 + QPoint(offset, 0));
    }

    // Four pixels off: band 3 is selected as its button selects it.
    QTest::mousePress(plot, Qt::LeftButton, {}, band3 + QPoint(4, 0));
    EXPECT_EQ(window.State().FDragBand, 3);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(table("Out1")->GetNowIndex(), 3);
    EXPECT_TRUE(frames.isEmpty());

    const int kiloHertz = left + qRound(plot->ScreenX(FrequencyToGridX(1000)));
    struct Move
    {
        const char *where;
        QPoint at;
        QByteArray record;
    };
    const Move moves[] = {
        {"column of 1 kHz, top row", {kiloHertz, top}, Record("0A 33 02 03 F0 00 AA 00 23 00 00 10 03 41")},
        {"right edge, top row", {left + width, top}, Record("0A 33 02 03 F0 00 2C 01 23 00 00 10 03 C6")},
        {"left edge, bottom row", {left, top + height}, Record("0A 33 02 03 00 00 00 00 23 00 00 10 03 1B")},
    };
    for (const Move &move : moves) {
        SCOPED_TRACE(move.where);
        clearFrames();
        QTest::mouseMove(plot, move.at);
        EXPECT_EQ(frames, QList<QByteArray>{move.record});
    }

    // The band is now below 0 dB: it lands 1 dB under the pointer, tenths
    // of a dB kept.
    const int y = top + height / 2 + 7;
    const int gainStep = 120 + int(10 * (17 - 36.0 * (y - top) / height));
    clearFrames();
    QTest::mouseMove(plot, {left, y});
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(LittleEndian(frames[0], 8), gainStep);
    EXPECT_EQ(LittleEndian(frames[0], 10), 0);

    // The same place again does nothing.
    clearFrames();
    QTest::mouseMove(plot, {left, y});
    EXPECT_TRUE(frames.isEmpty());

    // The row at once; the band faders, the curve and the key hint a turn
    // later.
    EXPECT_EQ(table("Out1")->GainPosition(3), gainStep - 120);
    auto *hint = control<QLabel>("lbFftParamOut1");
    hint->hide();
    EXPECT_EQ(control<Fader>("isEqGainOut1")->Position(), 120);
    runTimers();
    EXPECT_EQ(control<Fader>("isEqGainOut1")->Position(), gainStep);
    EXPECT_EQ(control<Fader>("isEqFreqOut1")->Position(), 0);
    EXPECT_DOUBLE_EQ(window.Plots(2).Block(3).Gain, StepToGain(gainStep));
    EXPECT_TRUE(hint->isVisible());

    QTest::mouseRelease(plot, Qt::LeftButton, {}, {left, y});
    EXPECT_EQ(window.State().FDragBand, -1);
    EXPECT_EQ(model().GetPeqBand(2, 3), (PeqBand{std::uint16_t(gainStep), 0, 35, 0}));
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(CurveDrag, EachCrossoverMarkerMovesItsOwnFaderWithOneRecordPerMove)
{
    // The high-pass bypassed (slope 0), the low-pass on its tenth slope, so
    // each filter's record shows whose controls it was read from.
    showImage([](ParameterImage &image) { image.WriteCrossover(CrossoverOffset(2), Crossover{0, 300, 0, 10}); });
    struct Case
    {
        const char *filter;
        int handle;
        int block;
        const char *box;
        const char *fader;
        const char *otherFader;
        int otherPosition;
        QByteArray record; // at 1 kHz
        Crossover stored;  // after the drag
    };
    const Case cases[] = {
        {"high-pass", 31, Plot::HighPassBlock, "cvdLowCutFreqOut1", "isLowCutFreqOut1", "isHighCutFreqOut1", 300,
         Frame(0x32, {2, 0xAA, 0, 0}), Crossover{170, 300, 0, 10}},
        {"low-pass", 32, Plot::LowPassBlock, "cvdHighCutFreqOut1", "isHighCutFreqOut1", "isLowCutFreqOut1", 170,
         Frame(0x31, {2, 0xAA, 0, 10}), Crossover{170, 170, 0, 10}},
    };
    showPage(PageOut1);
    auto *plot = this->plot("fftDrawOut1");
    const int kiloHertz = plot->GetPlotLeft() + qRound(plot->ScreenX(FrequencyToGridX(1000)));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        auto *box = control<ValueBox>(QLatin1String(c.box));
        auto *fader = control<Fader>(QLatin1String(c.fader));
        const QPoint marker = MarkerAt(plot, c.handle);
        box->ensurePolished();
        const QColor normal = box->palette().color(QPalette::Text);

        clearFrames();
        QTest::mousePress(plot, Qt::LeftButton, {}, marker);
        EXPECT_EQ(window.State().FDragBand, c.handle);
        EXPECT_TRUE(frames.isEmpty());

        for (const QPoint at : {QPoint(kiloHertz, marker.y()), QPoint(kiloHertz, marker.y() + 1)}) {
            SCOPED_TRACE(at.y());
            clearFrames();
            QTest::mouseMove(plot, at);
            EXPECT_EQ(frames, QList<QByteArray>{c.record});
        }
        EXPECT_EQ(fader->Position(), 170);
        EXPECT_EQ(box->Text(), "1.00KHz");
        EXPECT_EQ(control<Fader>(QLatin1String(c.otherFader))->Position(), c.otherPosition);
        EXPECT_EQ(model().GetCrossover(2), c.stored);
        // The filter holds the panel now: no band highlighted, no band button
        // down, the filter's box in green.
        for (int band = 1; band <= 9; ++band)
            EXPECT_FALSE(control<BmpButton>(QStringLiteral("rzbEq%1Out1").arg(band))->Down()) << band;
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 128, 0));

        runTimers();
        EXPECT_EQ(window.Plots(2).Block(c.block).Freq, float(StepToFrequency(170)));

        clearFrames();
        QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(kiloHertz, marker.y() + 1));
        EXPECT_EQ(window.State().FDragBand, -1);
        EXPECT_EQ(box->palette().color(QPalette::Text), normal);
        EXPECT_TRUE(frames.isEmpty());
    }
}

TEST_F(CurveDrag, OnlyMarkersDrawnOnTheChannelsOwnPlotCanBeTaken)
{
    showPage(PageOut1);
    auto *plot = this->plot("fftDrawOut1");
    const int left = plot->GetPlotLeft(), width = plot->GetPlotWidth();
    const int zeroDb = MarkerAt(plot, 0).y();

    // A column at 0 dB well away from every drawn marker.
    int free = -1;
    for (int x = left + 10; x < left + width - 10 && free < 0; ++x) {
        bool clear = true;
        for (int handle : {0, 1, 2, 3, 4, 5, 6, 7, 8, 31, 32})
            clear = clear && std::abs(MarkerAt(plot, handle).x() - x) > 20;
        if (clear)
            free = x;
    }
    ASSERT_GT(free, 0);
    plot->DrawBlock(0.0, plot->PlotX(free), Qt::white, 34, false, 1);
    ASSERT_LE(std::abs(MarkerAt(plot, 34).x() - free), 1);

    // A marker of a block that is no handle, and the places of markers
    // never drawn (the plot's left edge at 0 dB).
    for (const QPoint at : {QPoint(free, zeroDb), QPoint(left, zeroDb)}) {
        QTest::mousePress(plot, Qt::LeftButton, {}, at);
        EXPECT_EQ(window.State().FDragBand, -1) << at.x();
        QTest::mouseRelease(plot, Qt::LeftButton, {}, at);
    }

    // The Gain page's plots draw no markers: nothing there can be taken.
    showPage(PageGain);
    auto *gainPlot = this->plot("fftDrawGainIn");
    const QPoint origin(gainPlot->GetPlotLeft(), gainPlot->GetPlotTop() + gainPlot->GetPlotHeight() / 2);
    for (const QPoint at : {origin, origin + this->plot("fftDrawInA")->GetBlockPos(0)}) {
        QTest::mousePress(gainPlot, Qt::LeftButton, {}, at);
        EXPECT_EQ(window.State().FDragBand, -1);
        QTest::mouseMove(gainPlot, at + QPoint(30, 0));
        QTest::mouseRelease(gainPlot, Qt::LeftButton, {}, at + QPoint(30, 0));
    }
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(CurveDrag, WithoutADragTheCursorCrossesOverAMarker)
{
    showPage(PageOut1);
    auto *plot = this->plot("fftDrawOut1");
    const QPoint band3 = MarkerAt(plot, 3);
    // On a 96 dpi screen the hover test is narrower than the press.
    const bool narrowed = plot->logicalDpiX() == 96;
    struct Case
    {
        QPoint at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {band3, Qt::CrossCursor},
        {band3 + QPoint(4, 0), narrowed ? Qt::ArrowCursor : Qt::CrossCursor},
        {band3 + QPoint(0, -40), Qt::ArrowCursor},
        {MarkerAt(plot, 31), Qt::CrossCursor},
    };
    for (const Case &c : cases) {
        QTest::mouseMove(plot, c.at);
        EXPECT_EQ(plot->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(CurveDrag, ADragWhoseReleaseWentMissingEndsAndMovesNoLongerEdit)
{
    showPage(PageOut1);
    auto *plot = this->plot("fftDrawOut1");
    auto *box = control<ValueBox>("cvdLowCutFreqOut1");
    box->ensurePolished();
    const QColor normal = box->palette().color(QPalette::Text);
    const int left = plot->GetPlotLeft(), top = plot->GetPlotTop();
    const int width = plot->GetPlotWidth(), height = plot->GetPlotHeight();
    const int hundredHertz = left + qRound(plot->ScreenX(FrequencyToGridX(100)));

    struct Loss
    {
        const char *what;
        std::function<void(CurveDrag &, QPoint)> happen;
    };
    const Loss losses[] = {
        {"a modal dialog takes the window", [](CurveDrag &t, QPoint) { ASSERT_TRUE(OpenAndCloseModal(t.window)); }},
        {"the pointer comes back without the button",
         [](CurveDrag &t, QPoint at) { MoveWithoutButton(t.plot("fftDrawOut1"), at + QPoint(3, 3)); }},
    };
    for (const Loss &loss : losses) {
        for (const int handle : {3, CurveDragEditor::HighPassHandle}) {
            SCOPED_TRACE(std::string(loss.what) + ", handle " + std::to_string(handle));
            const QPoint marker = MarkerAt(plot, handle);
            QTest::mousePress(plot, Qt::LeftButton, {}, marker);
            ASSERT_EQ(window.State().FDragBand, handle);
            const QPoint dragged(hundredHertz, top + height / 4);
            QTest::mouseMove(plot, dragged);
            ASSERT_FALSE(frames.isEmpty());
            const auto image = model().GetImage().Bytes;
            clearFrames();

            loss.happen(*this, dragged);
            // Ended as a release ends it: the filter's box back to its colour.
            EXPECT_EQ(window.State().FDragBand, -1);
            EXPECT_EQ(box->palette().color(QPalette::Text), normal);

            // Moving over the plot now only hovers, wherever it goes.
            runTimers();
            for (const QPoint at : {QPoint(left, top), QPoint(left + width, top + height), MarkerAt(plot, handle)})
                MoveWithoutButton(plot, at);
            EXPECT_EQ(plot->cursor().shape(), Qt::CrossCursor);
            runTimers();
            EXPECT_TRUE(frames.isEmpty());
            EXPECT_EQ(model().GetImage().Bytes, image);
            EXPECT_EQ(window.State().FDragBand, -1);
            // The test's own idea of the button goes up again.
            QTest::mouseRelease(plot, Qt::LeftButton, {}, marker);
            EXPECT_TRUE(frames.isEmpty());
        }
    }
}

} // namespace
