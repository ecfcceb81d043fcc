// The Delay page: the fader, typed delays in each unit, the unit buttons and
// the drag of a handle along its line.

#include "EditorWindow.h"
#include "support/LostRelease.h"

#include "editors/DelayLine.h"

#include "editors/EditorState.h"
#include "widgets/BmpButton.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/ValueBox.h"

#include <QLabel>
#include <QTest>

#include <functional>

using namespace marlo;
using namespace marlo::test;

namespace {

// Exercises the delay page of the editor window through its widgets: typed delays, leaving a box,
// the unit buttons, dragging a handle along its line, a drag whose release is lost, and a linked
// group, then checks the pure `delayline` geometry helpers directly. The `DelayPage` fixture
// builds on `EditorWindow`, keeps the first delay box, seeds the parameter image with a unit and a
// step through `showImage`, and types text ended by Return. Each test compares the frames the
// window sent and the model's values with what the widgets read back: texts, fader positions and
// handle positions. `SetUp` must run before `start` or `type`, and `start` comes before typing
// because the image's unit decides how typed text is read.
struct DelayPage : EditorWindow
{
    // Null until `SetUp` runs; it is the box for delay slot 0, the slot `start` writes.
    ValueBox *box = nullptr;

    void SetUp() override
    {
        EditorWindow::SetUp();
        // The base `SetUp` must run first, so that the window and its controls exist for `control`
        // to find.
        box = control<ValueBox>("cvdDelayInA");
    }

    // The delay at `step` and the unit `unit`, as the processor last said.
    void start(int unit, int step)
    {
        // The unit word and slot 0's delay word are both written inside the one image, so the page
        // is drawn with the unit and the step together.
        showImage([=](ParameterImage &image) {
            image.SetWord(ImageOffset::DelayUnit, std::uint16_t(unit));
            image.SetWord(DelayOffset(0), std::uint16_t(step));
        });
    }

    void type(const QString &text)
    {
        box->SetText(text);
        // Return is what commits the text; as the first test's last lines show, setting text and
        // pressing other keys sends nothing.
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// Every case starts again from step 0, so a refused entry must put back the zero text in that
// case's unit, and the cursor must go to its end.
TEST_F(DelayPage, TypedDelaysAreTakenInTheImagesUnitOrRefusedWithTheOldTextBack)
{
    struct Case
    {
        int unit;
        const char *typed;
        const char *frame; // nullptr: refused, nothing sent
        const char *text;
    };
    // The suffix must match the image's unit (ms, m, ft for units 0, 1, 2), in any letter case and
    // with no space before it. Values above the range give the same frame and text as 700, which
    // reads 680.000 ms. Signs, exponents, empty text, a space and a foreign unit are refused.
    const Case cases[] = {
        {0, "10", "10 02 00 01 04 38 00 C0 03 10 03 FF", "10.000 ms"},
        {0, "10ms", "10 02 00 01 04 38 00 C0 03 10 03 FF", "10.000 ms"},
        {0, "10MS", "10 02 00 01 04 38 00 C0 03 10 03 FF", "10.000 ms"},
        {0, "700", "10 02 00 01 04 38 00 00 FF 10 03 C3", "680.000 ms"},
        {0, "99999999999999999999999", "10 02 00 01 04 38 00 00 FF 10 03 C3", "680.000 ms"},
        {0, ".5", "10 02 00 01 04 38 00 30 00 10 03 0C", "0.500 ms"},
        {0, "10 ms", nullptr, "0.000 ms"},
        {0, "-5", nullptr, "0.000 ms"},
        {0, "1e3", nullptr, "0.000 ms"},
        {0, "", nullptr, "0.000 ms"},
        {0, "ms5", nullptr, "0.000 ms"},
        {0, ".", nullptr, "0.000 ms"},
        {0, "1.2.3", nullptr, "0.000 ms"},
        {0, "10ft", nullptr, "0.000 ms"},
        {1, "1", "10 02 00 01 04 38 00 17 01 10 03 2A", "0.998 m"},
        {1, "1M", "10 02 00 01 04 38 00 17 01 10 03 2A", "0.998 m"},
        {1, "1ms", nullptr, "0.000 m"},
        {2, "1", "10 02 00 01 04 38 00 55 00 10 03 69", "0.998 ft"},
        {2, "1fT", "10 02 00 01 04 38 00 55 00 10 03 69", "0.998 ft"},
        {2, "1 ft", nullptr, "0.000 ft"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in unit " + std::to_string(c.unit));
        // Restarting at step 0 is what makes the zero text the expected result for every refused
        // case.
        start(c.unit, 0);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(frames, c.frame ? QList<QByteArray>{Frame(c.frame)} : QList<QByteArray>{});
        EXPECT_EQ(box->Text(), c.text);
        // Only refused text moves the cursor to the end of the restored text.
        if (!c.frame) {
            EXPECT_EQ(box->cursorPosition(), box->Text().size());
        }
        // The label beside the handle must always show the same text as the box.
        EXPECT_EQ(control<QLabel>("lbFftDelayTimeInA")->text(), c.text);
    }
}

// Leaving a box after Enter must not send the same value a second time. Leaving a box that was
// never edited must send nothing and leave its text as it was.
TEST_F(DelayPage, EnterThenLeavingTheBoxSendsOnceAndAnUntouchedBoxSendsNothing)
{
    start(0, 0);
    type("10");
    // The exit signal is emitted directly, as the box would emit it when it loses the focus.
    emit box->exit(box);
    EXPECT_EQ(frames.size(), 1);
    EXPECT_EQ(box->Text(), "10.000 ms");

    frames.clear();
    auto *other = control<ValueBox>("cvdDelayOut3");
    emit other->exit(other);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(other->Text(), "0.000 ms");

    // Other keys are left to the box.
    box->SetText("12");
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_5);
    EXPECT_TRUE(frames.isEmpty());
}

// Channel 0 holds 960, which reads 10.000 ms in unit 0 (see the linked-group test), and channel 5
// holds 65280, the fader's end. The other channels stay 0.
TEST_F(DelayPage, TheUnitButtonRewritesEveryDelayAndSendsTheUnitOnce)
{
    showImage([](ParameterImage &image) {
        image.SetWord(DelayOffset(0), 960);
        image.SetWord(DelayOffset(5), 65280);
    });
    // Handle positions are recorded before the switch, to prove that changing the unit only
    // changes texts and never moves a handle.
    std::array<int, ChannelCount> handles{};
    for (int c = 0; c < ChannelCount; ++c)
        handles[std::size_t(c)] = control<DelayHandle>("imDelay" + ChannelSuffix(c))->x();

    window.show();
    window.SwitchPage(window.PageButton(7));
    QTest::mouseClick(control<BmpButton>("rzbUnit2"), Qt::LeftButton);
    // One frame for the unit, however many delay texts the click rewrote.
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 02 15 02 10 03 15")});
    EXPECT_EQ(model().GetDelayUnit(), 2);
    // The same steps in feet: 960 reads 11.270 ft and 65280 reads 766.329 ft, and zero stays 0.000
    // in any unit.
    const char *const feet[ChannelCount] = {"11.270 ft", "0.000 ft", "0.000 ft", "0.000 ft", "0.000 ft", "766.329 ft"};
    for (int c = 0; c < ChannelCount; ++c) {
        const QString s = ChannelSuffix(c);
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(control<ValueBox>("cvdDelay" + s)->Text(), feet[c]);
        EXPECT_EQ(control<QLabel>("lbFftDelayTime" + s)->text(), feet[c]);
        EXPECT_EQ(control<DelayHandle>("imDelay" + s)->x(), handles[std::size_t(c)]);
    }

    // Under the guard a unit click only rewrites the texts.
    frames.clear();
    // With updating set, the handler is called directly with Unit1 pressed. The texts switch to
    // metres, while the model keeps unit 2 and no frame goes out.
    window.SetUpdating(true);
    control<BmpButton>("rzbUnit1")->SetDown(true);
    window.rzbUnit0Click(control<BmpButton>("rzbUnit1"));
    // The guard is cleared again so that nothing after this point runs under it.
    window.SetUpdating(false);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetDelayUnit(), 2);
    // These are the metre readings of the two non-zero steps, 960 and 65280.
    EXPECT_EQ(control<ValueBox>("cvdDelayInA")->Text(), "3.435 m");
    EXPECT_EQ(control<QLabel>("lbFftDelayTimeOut4")->text(), "233.580 m");
}

TEST_F(DelayPage, DraggingAHandleMovesTheFaderTheHandleAndTheDashes)
{
    window.show();
    window.SwitchPage(window.PageButton(7));
    auto *line = control<QLabel>("lbDelayLineInA");
    auto *handle = control<DelayHandle>("imDelayInA");
    auto *fader = control<Fader>("isDelayInA");
    ASSERT_EQ(line->width(), 475);
    const int middle = line->height() / 2;

    // A press beside the handle starts nothing.
    for (int x : {0, 30}) {
        // At step 0 the handle's left is 40, so presses at 0 and 30 miss it. The move and release
        // that follow must then change nothing.
        QTest::mousePress(line, Qt::LeftButton, {}, QPoint(x, middle));
        QTest::mouseMove(line, QPoint(215, middle));
        QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(215, middle));
    }
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(fader->Position(), 0);

    // 15 is 25 pixels left of the handle's left edge of 40, the same offset at which the hover
    // check below finds the hand cursor.
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(15, middle));
    EXPECT_TRUE(window.State().FDelayDragging);
    QTest::mouseMove(line, QPoint(215, middle));
    // Each move sends a frame while the drag lasts, not only the release.
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 04 38 00 77 84 10 03 CF")});
    // DragStep(215, 475, 65280) is 33911, and for that step HandleLeft gives 239. The dash count
    // is (239 − 40) / 6 = 33.
    EXPECT_EQ(fader->Position(), 33911);
    EXPECT_EQ(handle->x(), 239);
    EXPECT_EQ(line->text(), QString(33, QLatin1Char('-')));
    // The time label follows the handle and sits just past its right edge.
    EXPECT_EQ(control<QLabel>("lbFftDelayTimeInA")->x(), 239 + handle->width());

    // Past the right end the drag stops at the fader's end.
    QTest::mouseMove(line, QPoint(500, middle));
    EXPECT_EQ(fader->Position(), 65280);
    // 425 is the right end of a 475 line less 50, the same value HandleLeft gives for 65280.
    EXPECT_EQ(handle->x(), 475 - 50);
    QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(500, middle));
    EXPECT_FALSE(window.State().FDelayDragging);
    // The whole drag, moves and release together, sent two frames, and the model keeps the end
    // value.
    EXPECT_EQ(frames.size(), 2);
    EXPECT_EQ(model().GetDelay(0), 65280);

    // Hovering over the handle shows the hand, elsewhere the arrow.
    QTest::mouseMove(line, QPoint(handle->x() - 25, middle));
    EXPECT_EQ(line->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(line, QPoint(10, middle));
    EXPECT_EQ(line->cursor().shape(), Qt::ArrowCursor);
}

// Two ways of losing the release are tried in turn. After each, the drag flag must be off, and
// later moves without a button must send nothing and leave both the fader and the model unchanged.
TEST_F(DelayPage, AHandleDragWhoseReleaseWentMissingEndsAndMovesNoLongerEdit)
{
    window.show();
    window.SwitchPage(window.PageButton(7));
    auto *line = control<QLabel>("lbDelayLineInA");
    auto *handle = control<DelayHandle>("imDelayInA");
    auto *fader = control<Fader>("isDelayInA");
    const int middle = line->height() / 2;

    struct Loss
    {
        const char *what;
        // Takes the fixture and the line, so that a loss can act on the window or send pointer
        // events to the line.
        std::function<void(DelayPage &, QLabel *)> happen;
    };
    const Loss losses[] = {
        {"a modal dialog takes the window", [](DelayPage &t, QLabel *) { ASSERT_TRUE(OpenAndCloseModal(t.window)); }},
        {"the pointer comes back without a button",
         [middle](DelayPage &, QLabel *line) { MoveWithoutButton(line, QPoint(100, middle)); }},
    };
    // The second loss starts from wherever the first one left the handle, so the grip is
    // recomputed from the handle's current x each time.
    for (const Loss &loss : losses) {
        SCOPED_TRACE(loss.what);
        // Pressed on the handle and dragged a little way.
        const int grip = handle->x() - 25;
        QTest::mousePress(line, Qt::LeftButton, {}, QPoint(grip, middle));
        ASSERT_TRUE(window.State().FDelayDragging);
        QTest::mouseMove(line, QPoint(grip + 40, middle));
        ASSERT_FALSE(frames.isEmpty());
        // The step reached by the short drag is kept, to show that later moves do not change it.
        const int position = fader->Position();
        frames.clear();

        loss.happen(*this, line);
        EXPECT_FALSE(window.State().FDelayDragging);
        // The points cover the line's middle, its left part and near its right end, so a drag
        // still running would have moved the fader.
        for (const int x : {300, 10, 450})
            MoveWithoutButton(line, QPoint(x, middle));
        EXPECT_TRUE(frames.isEmpty());
        EXPECT_EQ(fader->Position(), position);
        EXPECT_EQ(model().GetDelay(0), position);
        // The test's own idea of the button goes up again.
        QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(450, middle));
    }
}

TEST_F(DelayPage, ALinkedGroupFollowsTheDelayWithItsHandleAndDashes)
{
    // After `link` with these pairs, setting Out1's fader moves Out2 with it (model slot 3) but
    // leaves Out3 and model slot 4 at zero.
    link({{2, 3}, {3, 0}, {4, 4}, {5, 8}});
    control<Fader>("isDelayOut1")->SetPosition(960);
    // Only one frame is sent for the fader that was set, even though the linked channel follows.
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 04 38 02 C0 03 10 03 FD")});
    EXPECT_EQ(control<ValueBox>("cvdDelayOut2")->Text(), "10.000 ms");
    EXPECT_EQ(control<QLabel>("lbFftDelayTimeOut2")->text(), "10.000 ms");
    EXPECT_EQ(control<Fader>("isDelayOut2")->Position(), 960);
    EXPECT_EQ(control<DelayHandle>("imDelayOut2")->x(), control<DelayHandle>("imDelayOut1")->x());
    EXPECT_EQ(control<QLabel>("lbDelayLineOut2")->text(), control<QLabel>("lbDelayLineOut1")->text());
    // The dash rule: one dash for every 6 pixels the handle stands past 40.
    EXPECT_EQ(control<QLabel>("lbDelayLineOut1")->text().size(), (control<DelayHandle>("imDelayOut1")->x() - 40) / 6);
    EXPECT_EQ(model().GetDelay(3), 960);
    EXPECT_EQ(control<ValueBox>("cvdDelayOut3")->Text(), "0.000 ms");
    EXPECT_EQ(model().GetDelay(4), 0);
}

TEST(DelayLineGeometry, AShortLineMovesNothingAndTheDashesStayWithinTheirRun)
{
    using namespace delayline;
    struct Case
    {
        int step, width;
        std::optional<int> left;
    };
    const Case handles[] = {{0, 475, 40}, {33911, 475, 239}, {65280, 475, 425}, {65280, 91, 41},
                            {65280, 90, std::nullopt}, {100, 20, std::nullopt}};
    for (const Case &c : handles)
        EXPECT_EQ(HandleLeft(c.step, c.width, 65280), c.left) << c.step << " on " << c.width;
    EXPECT_EQ(HandleLeft(100, 475, 0), std::nullopt);

    // 45 is still 0 and 46 is the first single dash, because (46 − 40) / 6 = 1. Lefts below 40
    // give 0, and any left past 40 + 6 × 132 stays at 132.
    const std::pair<int, int> dashes[] = {{40, 0}, {45, 0}, {46, 1}, {239, 33}, {10, 0}, {40 + 6 * 132, 132},
                                          {5000, 132}};
    for (const auto &[left, count] : dashes)
        EXPECT_EQ(DashCountForHandle(left), count) << left;
    EXPECT_EQ(Dashes(500).size(), 132);
    // A negative count gives an empty string, not a failure.
    EXPECT_EQ(Dashes(-3), "");

    EXPECT_EQ(DragStep(215, 475, 65280), 33911);
    EXPECT_EQ(DragStep(500, 475, 65280), 65280);
    EXPECT_EQ(DragStep(0, 475, 65280), -2543); // the fader clamps it to 0
    EXPECT_EQ(DragStep(200, 90, 65280), std::nullopt);
    // 33 at x 215 matches the handle's 239 in the drag test. x 20 lies before the first dash.
    EXPECT_EQ(DragDashCount(215, 475), 33);
    EXPECT_EQ(DragDashCount(20, 475), 0);
    EXPECT_EQ(DragDashCount(5000, 5000), 132);
}

} // namespace
