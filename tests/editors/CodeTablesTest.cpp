// The control-code windows: the document's place as the window is sized,
// the keys and the wheel, the size of the next showing, and a document that
// lists every code the editor knows, in both languages.

#include "CodeDocument.h"
#include "CodePictures.h"
#include "TfmRs232Code.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

// One window per language, each with its form name, caption and design size; every test builds
// both afresh.
struct CodeWindows
{
    TfmRs232Code english{DocumentLanguage::English, "fmRs232CodeEnglish", "RS232 Protocal Code", {754, 662}};
    TfmRs232Code chinese{DocumentLanguage::Chinese, "fmRs232Code", "232通讯协议控制代码", {745, 671}};
};

TEST(CodeTables, TheDocumentAndItsFirstEightPicturesCentreOnceTheWindowIsWideEnough)
{
    struct Case
    {
        int width;
        int left;
    };
    // Pairs of window width and expected document left edge. They fit half of the width beyond
    // 650, never below 50: 754 gives 52, 950 gives 150, 1351 gives 350, and 750 or less gives 50.
    const Case cases[] = {{600, 50}, {749, 50}, {750, 50}, {754, 52}, {950, 150}, {1351, 350}};
    CodeWindows windows;
    for (TfmRs232Code *window : {&windows.english, &windows.chinese}) {
        window->show();
        // Pictures 9 and 10 are read before any resize; the loop checks that they never follow the
        // width, unlike pictures 1 to 8.
        const QPoint nine = window->Picture(9)->pos();
        const QPoint ten = window->Picture(10)->pos();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.width);
            EXPECT_EQ(TfmRs232Code::DocumentLeft(c.width), c.left);
            window->resize(c.width, 662);
            EXPECT_EQ(window->RTFLabel()->x(), c.left);
            for (int picture = 1; picture <= 8; ++picture)
                EXPECT_EQ(window->Picture(picture)->x(), c.left) << picture;
            EXPECT_EQ(window->Picture(9)->pos(), nine);
            EXPECT_EQ(window->Picture(10)->pos(), ten);
        }
    }
}

TEST(CodeTables, PicturesStandInTheirPlacesDownTheDocumentAndAfterIt)
{
    CodeWindows windows;
    for (TfmRs232Code *window : {&windows.english, &windows.chinese}) {
        const QRect text = window->RTFLabel()->geometry();
        // Starting at the text's top makes the first picture begin inside the text, and each later
        // one must begin at or below the previous bottom, so pictures keep their order without
        // overlapping.
        int below = text.top();
        for (int picture = 1; picture <= CodePictureCount; ++picture) {
            SCOPED_TRACE(picture);
            const QRect place = window->Picture(picture)->geometry();
            EXPECT_EQ(place.width(), CodeDocumentWidth);
            EXPECT_GE(place.top(), below);
            if (picture <= CodePicturesInText)
                EXPECT_LE(place.bottom(), text.bottom());
            else
                EXPECT_GT(place.top(), text.bottom());
            below = place.bottom();
        }
    }
}

TEST(CodeTables, KeysAndTheWheelScrollByTheirStepsAndTheNextShowingHasTheStandardSize)
{
    CodeWindows windows;
    TfmRs232Code &window = windows.english;
    window.resize(600, 500);
    window.show();
    // Lets the layout settle so the scroll bar ranges are set before they are read.
    QCoreApplication::processEvents();
    QScrollBar *vertical = window.ScrollArea()->verticalScrollBar();
    QScrollBar *horizontal = window.ScrollArea()->horizontalScrollBar();
    // Enough range in both directions that no step below is clipped at an end.
    ASSERT_GT(vertical->maximum(), 2 * window.height());
    ASSERT_GT(horizontal->maximum(), 30);

    struct Case
    {
        Qt::Key key;
        int dx;
        int dy;
    };
    const Case cases[] = {{Qt::Key_Down, 0, 30},   {Qt::Key_PageDown, 0, 500}, {Qt::Key_Up, 0, -30},
                          {Qt::Key_PageUp, 0, -500}, {Qt::Key_Right, 30, 0},  {Qt::Key_Left, -30, 0},
                          {Qt::Key_Home, 0, 0}};
    // From 100 the vertical steps stay in range: 130, 630, 600, back to 100; Home is expected to
    // leave both bars where they are.
    vertical->setValue(100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const int x = horizontal->value();
        const int y = vertical->value();
        QTest::keyClick(&window, c.key);
        EXPECT_EQ(horizontal->value(), x + c.dx);
        EXPECT_EQ(vertical->value(), y + c.dy);
    }
    // A delta of -120 is one notch down, expected as +30; 120 moves back by 30.
    for (int delta : {-120, 120}) {
        const int y = vertical->value();
        QWheelEvent wheel(QPointF(50, 50), window.mapToGlobal(QPointF(50, 50)), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.ScrollArea()->viewport(), &wheel);
        EXPECT_EQ(vertical->value(), y + (delta < 0 ? 30 : -30));
    }

    // Closed maximised: it opens again at its standard size, where it was read.
    window.showMaximized();
    // The scroll value is set while maximised; after Escape the window must be hidden at 755×666,
    // not maximised, and must show again at 400.
    vertical->setValue(400);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(755, 666));
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(vertical->value(), 400);
}

// The codes as the one table of the editor declares them.
QSet<int> DeclaredCodes(const QString &prefix)
{
    QFile header(QStringLiteral(MARLO_SOURCE_DIR "/src/model/CommandCodes.h"));
    EXPECT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    QSet<int> codes;
    // Matches declarations such as "CmdX = 0x1F," with exactly two hex digits, parsed base 16
    // (0x1F gives 31). A failed open leaves the set empty, which the size assertions in the test
    // then reject.
    const QRegularExpression declaration(QStringLiteral("\\b%1\\w+ = 0x([0-9A-Fa-f]{2}),").arg(prefix));
    for (auto match = declaration.globalMatch(text); match.hasNext();)
        codes.insert(match.next().captured(1).toInt(nullptr, 16));
    return codes;
}

TEST(CodeTables, BothDocumentsListEveryCodeWithTheFrameTheEditorSends)
{
    const QSet<int> requests = DeclaredCodes("Cmd");
    const QSet<int> replies = DeclaredCodes("Rsp");
    // Minimum counts so that a pattern matching nothing cannot pass as equal empty sets.
    ASSERT_GE(requests.size(), 40);
    ASSERT_GE(replies.size(), 13);
    for (DocumentLanguage language : {DocumentLanguage::English, DocumentLanguage::Chinese}) {
        SCOPED_TRACE(language == DocumentLanguage::English ? "English" : "Chinese");
        const QString html = CodeDocumentHtml(language, &CodePicture::Height);
        QSet<int> listed;
        for (const RequestCodeEntry &entry : RequestCodeEntries(language)) {
            listed.insert(entry.code);
            EXPECT_EQ(entry.example.GetCode(), entry.code);
            EXPECT_FALSE(entry.name.isEmpty());
            const QByteArray frame = EncodeFrame(entry.example);
            EXPECT_TRUE(html.contains(HexBytes(frame))) << HexBytes(frame).toStdString();
            // Code 10 becomes "0a", then "0x0a", then "0X0A" after toUpper, and the replace
            // restores "0x0A".
            EXPECT_TRUE(html.contains(QStringLiteral("0x%1").arg(entry.code, 2, 16, QLatin1Char('0')).toUpper().replace("0X", "0x")));
        }
        EXPECT_EQ(listed, requests);
        QSet<int> answered;
        for (const ReplyCodeEntry &entry : ReplyCodeEntries(language))
            answered.insert(entry.code);
        EXPECT_EQ(answered, replies);
        for (int picture = 1; picture <= CodePicturesInText; ++picture)
            EXPECT_TRUE(html.contains(CodePicturePlaceholder(picture)));
    }
    // The keep-alive as it goes out, byte for byte.
    EXPECT_EQ(HexBytes(EncodeFrame(CM_MCS_CMD(1, CmdKeepAlive))), "10 02 00 01 01 12 10 03 13");
}

} // namespace
