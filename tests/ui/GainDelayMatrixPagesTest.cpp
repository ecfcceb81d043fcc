// The Gain, Delay and Matrix pages: the controls the editors rely on beyond
// their names (typed access, the delay lines' arithmetic, the meters the
// level replies write), their captions in both languages, and how each page
// looks at the design size: every caption fits its control, nothing sticks
// out of its parent, and no two controls overlap unless one stands on the
// other by design. Each page is also saved as a picture for a person to see.

#include "LanguageTable.h"
#include "QtPrinters.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/LProgressBar.h"
#include "link/dialogs/LanguageLookup.h"
#include "link/session/LevelMeters.h"
#include "pages/DelayPage.h"
#include "pages/GainPage.h"
#include "pages/MatrixPage.h"
#include "pages/PageGeometry.h"
#include "pages/TableLookup.h"
#include "support/LookChecks.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace marlo;

namespace {

using test::TableLookup;

const QString Languages[] = {LanguageTable::English, LanguageTable::ChineseGB};

// The main area at the design size, with the window's font and style.
struct PagesFixture : ::testing::Test
{
    QFont savedFont = QApplication::font();
    QString savedStyle = qApp->styleSheet();
    std::unique_ptr<QWidget> mainArea;

    void SetUp() override
    {
        QApplication::setFont(theme::UiFont());
        qApp->setStyleSheet(theme::StyleSheet());
        mainArea = std::make_unique<QWidget>();
        mainArea->setObjectName(QStringLiteral("rzgMain"));
        mainArea->resize(pagegeometry::MainArea.size());
    }
    void TearDown() override
    {
        mainArea.reset();
        qApp->setStyleSheet(savedStyle);
        QApplication::setFont(savedFont);
    }

    template <class P>
    P *build()
    {
        auto *page = new P(mainArea.get());
        page->setGeometry(QRect(QPoint(0, 0), pagegeometry::MainArea.size()));
        return page;
    }
};

template <class T>
T *named(QWidget *page, const QString &name)
{
    return page->findChild<T *>(name);
}

// ---------------------------------------------------------------------------
// Geometry the window layout starts from at 1118 x 720 (relative to the
// control's parent).

struct Placement
{
    const char *name;
    int left, top, width, height; // -1: the page's own choice
};

void expectPlacements(QWidget *page, std::initializer_list<Placement> placements)
{
    for (const Placement &p : placements) {
        SCOPED_TRACE(p.name);
        auto *w = named<QWidget>(page, QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        const QRect g = w->geometry();
        if (p.left >= 0) {
            EXPECT_EQ(g.left(), p.left);
        }
        if (p.top >= 0) {
            EXPECT_EQ(g.top(), p.top);
        }
        if (p.width >= 0) {
            EXPECT_EQ(g.width(), p.width);
        }
        if (p.height >= 0) {
            EXPECT_EQ(g.height(), p.height);
        }
    }
}

TEST_F(PagesFixture, NamedControlsStartAtTheLayoutsBaseValues)
{
    expectPlacements(build<GainPage>(), {
        {"rzgFftGain", 0, 0, 1112, 284},
        {"rzgParamGain", 20, 292, 1072, 288},
        {"fftDrawGainIn", -1, -1, 530, 255},
        {"fftDrawGainOut", 550, -1, 530, 255},
        {"rzgFftShowChIn", 260, -1, -1, -1},
        {"rzgFftShowChOut", 720, -1, -1, -1},
        {"lbFftGainOut", 600, -1, -1, -1},
    });
    expectPlacements(build<DelayPage>(), {
        {"rzgFftDelay", 0, 0, 1112, 284},
        {"rzgParamDelay", 20, 292, 1072, 288},
        {"plFftDelayIn", -1, -1, 520, 234},
        {"plFftDelayOut", 560, -1, 520, 234},
        {"lbFftDelayIn", -1, -1, 520, -1},
        {"lbFftDelayOut", 560, -1, 520, -1},
        {"imDelayInA", 40, 51, -1, -1},        {"imDelayInB", 40, 142, -1, -1},
        {"lbDelayLineInA", -1, 41, 475, -1},   {"lbDelayLineInB", -1, 132, 475, -1},
        {"lbDelayShowInA", -1, 57, -1, -1},    {"lbDelayShowInB", -1, 148, -1, -1},
        {"imDelayOut1", 40, 20, -1, -1},       {"imDelayOut4", 40, 170, -1, -1},
        {"lbDelayLineOut1", -1, 20, 475, -1},  {"lbDelayLineOut3", -1, 120, 475, -1},
        {"lbDelayShowOut2", -1, 77, -1, -1},   {"lbDelayShowOut4", -1, 177, -1, -1},
        // Beside the handle: handle Left + handle Width, handle Top + Height / 4.
        {"lbFftDelayTimeInA", 70, 58, -1, -1}, {"lbFftDelayTimeOut2", 72, 78, -1, -1},
    });
    expectPlacements(build<MatrixPage>(), {
        {"rzgFftMatrix", 0, 0, 1112, 284},
        {"rzgParamMatrix", 20, 292, 1072, 288},
        {"pbMatrix", 465, 52, 97, 178},
        {"plMatrixInA", 50, 70, 415, 35},      {"plMatrixInB", 50, 180, 415, 35},
        {"plMatrixOut1", 561, 40, 510, 30},    {"plMatrixOut4", 561, 211, 510, 30},
        {"lbMatrixNameInA", 0, -1, 70, -1},    {"lbMatrixChNameInB", 0, -1, 70, -1},
        {"spMatrixNameInA", 0, -1, 58, -1},
        {"lbMatrixGainInA", 77, -1, 50, -1},   {"spMatrixGateInB", 134, -1, 50, -1},
        {"lbMatrixGeqInA", 191, -1, 50, -1},   {"lbMatrixPeqInB", 248, -1, 50, -1},
        {"spMatrixHpLpInA", 305, -1, 50, -1},  {"lbMatrixDelayInB", 362, -1, 50, -1},
        {"lbMatrixXoverOut1", 2, -1, 50, -1},  {"spMatrixPeqOut2", 61, -1, 50, -1},
        {"lbMatrixGainOut3", 121, -1, 50, -1}, {"lbMatrixCompOut4", 180, -1, 50, -1},
        {"lbMatrixPhaseOut1", 240, -1, 50, -1}, {"spMatrixDelayOut2", 298, -1, 50, -1},
        {"lbMatrixMuteOut3", 359, -1, 50, -1},
        {"lbMatrixNameOut4", 418, -1, 80, -1}, {"lbMatrixChNameOut1", 419, -1, 80, -1},
        {"spMatrixNameOut2", 416, -1, 58, -1},
    });
}

// ---------------------------------------------------------------------------
// Typed access: each member is the control of its name, so an editor that
// holds the member and one that looks the name up reach the same control.

TEST_F(PagesFixture, TypedMembersAreTheControlsOfTheirNames)
{
    std::vector<std::pair<QObject *, QString>> members;
    auto *gain = build<GainPage>();
    auto *delay = build<DelayPage>();
    auto *matrix = build<MatrixPage>();
    const auto add = [&](QObject *member, const QString &name) { members.emplace_back(member, name); };
    for (int c = 0; c < 6; ++c) {
        const QString s = ChannelSuffix(c);
        const GainPage::GainStrip &g = gain->strips[std::size_t(c)];
        add(g.rzgGainBackup, "rzgGainBackup" + s);
        add(g.isGainBackup, "isGainBackup" + s);
        add(g.cvdGainBackup, "cvdGainBackup" + s);
        add(g.rzbMuteBackup, "rzbMuteBackup" + s);
        add(g.rzbPhaseBackup, "rzbPhaseBackup" + s);
        add(g.pbLevelBackup, "pbLevelBackup" + s);
        if (c >= 2)
            add(g.pbLimitBackup, "pbLimitBackup" + s);
        else
            EXPECT_EQ(g.pbLimitBackup, nullptr);
        const QString mark = c < 2 ? QString(QChar(u'A' + c)) : QString::number(c - 1);
        add(gain->vrbShow[std::size_t(c)], "vrbShow" + mark + "Gain");
        const DelayPage::DelayChannel &d = delay->channels[std::size_t(c)];
        add(d.isDelay, "isDelay" + s);
        add(d.cvdDelay, "cvdDelay" + s);
        add(d.imDelay, "imDelay" + s);
        add(d.lbDelayLine, "lbDelayLine" + s);
        add(d.lbFftDelayTime, "lbFftDelayTime" + s);
        add(d.lbDelayShow, "lbDelayShow" + s);
    }
    for (int i = 0; i < 2; ++i) {
        const QString s = ChannelSuffix(i);
        const MatrixPage::InputRow &r = matrix->inputs[std::size_t(i)];
        add(r.plMatrixIn, "plMatrix" + s);
        add(r.lbMatrixNameIn, "lbMatrixName" + s);
        add(r.lbMatrixChNameIn, "lbMatrixChName" + s);
        add(r.spMatrixNameIn, "spMatrixName" + s);
        add(r.lbMatrixGainIn, "lbMatrixGain" + s);
        add(r.spMatrixGateIn, "spMatrixGate" + s);
        add(r.lbMatrixGeqIn, "lbMatrixGeq" + s);
        add(r.spMatrixPeqIn, "spMatrixPeq" + s);
        add(r.lbMatrixHpLpIn, "lbMatrixHpLp" + s);
        add(r.spMatrixDelayIn, "spMatrixDelay" + s);
    }
    for (int k = 0; k < 4; ++k) {
        const QString s = ChannelSuffix(k + 2);
        const MatrixPage::OutputRow &r = matrix->outputs[std::size_t(k)];
        add(r.plMatrixOut, "plMatrix" + s);
        add(r.lbMatrixXoverOut, "lbMatrixXover" + s);
        add(r.spMatrixPeqOut, "spMatrixPeq" + s);
        add(r.lbMatrixGainOut, "lbMatrixGain" + s);
        add(r.spMatrixCompOut, "spMatrixComp" + s);
        add(r.lbMatrixPhaseOut, "lbMatrixPhase" + s);
        add(r.spMatrixDelayOut, "spMatrixDelay" + s);
        add(r.lbMatrixMuteOut, "lbMatrixMute" + s);
        add(r.lbMatrixNameOut, "lbMatrixName" + s);
        add(r.lbMatrixChNameOut, "lbMatrixChName" + s);
        add(r.spMatrixNameOut, "spMatrixName" + s);
        const MatrixPage::MixGroup &m = matrix->mixes[std::size_t(k)];
        add(m.rzgMatrixOut, "rzgMatrix" + s);
        add(m.rzbAMatrix, "rzbAMatrix" + s);
        add(m.rzbBMatrix, "rzbBMatrix" + s);
        add(m.cvdAMatrix, "cvdAMatrix" + s);
        add(m.cvdBMatrix, "cvdBMatrix" + s);
        add(m.udMixGainA, "udMixGainA" + s);
        add(m.udMixGainB, "udMixGainB" + s);
    }
    add(gain->fftDrawGainIn, "fftDrawGainIn");
    add(gain->fftDrawGainOut, "fftDrawGainOut");
    add(gain->rzgFftShowChIn, "rzgFftShowChIn");
    add(gain->rzgFftShowChOut, "rzgFftShowChOut");
    add(delay->plFftDelayIn, "plFftDelayIn");
    add(delay->plFftDelayOut, "plFftDelayOut");
    for (int u = 0; u < 3; ++u)
        add(delay->rzbUnit[std::size_t(u)], "rzbUnit" + QString::number(u));
    add(matrix->pbMatrix, "pbMatrix");

    for (const auto &[member, name] : members) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->objectName(), name);
        // One control of that name on the three pages together.
        EXPECT_EQ(mainArea->findChildren<QObject *>(name).size(), 1);
    }
}

// ---------------------------------------------------------------------------
// What the editors' arithmetic assumes of the Delay page.

TEST_F(PagesFixture, DelayLinesMatchTheHandleArithmetic)
{
    auto *page = build<DelayPage>();
    const QFontMetricsF dashes(DelayPage::DashFont());
    // The dash row is cut at (handle Left - 40) / 6 dashes: every dash must
    // take six pixels so the row ends at the handle.
    for (int n : {1, 10, 64, 132})
        EXPECT_NEAR(dashes.horizontalAdvance(QString(n, QLatin1Char('-'))), n * DelayPage::DashPitch, 0.5) << n;

    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        const DelayPage::DelayChannel &ch = page->channels[std::size_t(c)];
        EXPECT_EQ(ch.lbDelayLine->font().letterSpacing(), DelayPage::DashFont().letterSpacing());
        EXPECT_EQ(ch.imDelay->parentWidget(), ch.lbDelayLine->parentWidget());
        EXPECT_EQ(ch.lbFftDelayTime->parentWidget(), ch.lbDelayLine->parentWidget());
        const QRect line = ch.lbDelayLine->geometry(), handle = ch.imDelay->geometry();
        // The drag starts within 15 pixels of (handle Left - 25, line Height
        // / 2) in line coordinates: that point lies on the handle.
        const QPoint hit = line.topLeft() + QPoint(handle.left() - 25, line.height() / 2);
        EXPECT_TRUE(handle.contains(hit)) << hit.x() << "," << hit.y();
        // A drag stops at line Width - 75, which is the fader's end; the
        // handle's far position (line Width - 90 + 40) is still on the line.
        EXPECT_LE(line.width() - 90 + 40 + handle.width(), line.right() + 1);
        EXPECT_EQ(ch.isDelay->Max(), 65280);
        EXPECT_EQ(ch.isDelay->Position(), 0);
        // A caption of n dashes reaches n x 6 pixels along the line, drawn at
        // the row the handle points at.
        const int dashCount = 20;
        ch.lbDelayLine->setText(QString(dashCount, QLatin1Char('-')));
        const QImage drawn = ch.lbDelayLine->grab().toImage();
        ch.lbDelayLine->clear();
        int right = -1, top = drawn.height(), bottom = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y).lightness() > 160) {
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_NEAR(right, dashCount * DelayPage::DashPitch, 4);
        const int pointRow = handle.bottom() - line.top();
        EXPECT_GE(top, pointRow - 2);
        EXPECT_LE(bottom, pointRow + 2);
        // A handle is drawn above its line, the time above both.
        const QObjectList &siblings = ch.lbDelayLine->parentWidget()->children();
        EXPECT_LT(siblings.indexOf(ch.lbDelayLine), siblings.indexOf(ch.imDelay));
        EXPECT_LT(siblings.indexOf(ch.imDelay), siblings.indexOf(ch.lbFftDelayTime));
    }
}

// ---------------------------------------------------------------------------
// The level replies write the Gain page's meters by name.

TEST_F(PagesFixture, TheGainPageCarriesEveryBackupMeterTheLevelRepliesWrite)
{
    auto *page = build<GainPage>();
    int found = 0;
    for (const QString &name : LevelMeterResetNames()) {
        if (!name.contains(QLatin1String("Backup")))
            continue;
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(named<LProgressBar>(page, name), nullptr);
        ++found;
    }
    EXPECT_EQ(found, 10); // six level meters, four compressor lamps
    for (int c = 0; c < 6; ++c) {
        const GainPage::GainStrip &strip = page->strips[std::size_t(c)];
        const int segments = c < 2 ? 9 : 8;
        EXPECT_EQ(strip.pbLevelBackup->GetMax(), segments) << c;
        if (strip.pbLimitBackup) {
            EXPECT_EQ(strip.pbLimitBackup->GetMax(), 1) << c;
        }
    }
}

// ---------------------------------------------------------------------------
// Captions in both languages.

TEST_F(PagesFixture, ApplyLanguageWritesEveryCaptionOfThePages)
{
    auto *gain = build<GainPage>();
    auto *delay = build<DelayPage>();
    auto *matrix = build<MatrixPage>();
    // One polarity button down: its caption follows its state.
    gain->strips[3].rzbPhaseBackup->SetDown(true);

    struct Case
    {
        const char *name;
        const char *key;
    };
    const Case cases[] = {
        {"lbFftGainIn", "SID_IN"},          {"lbFftGainOut", "SID_OUT"},
        {"lbGainInput", "SID_IN"},          {"lbGainOutput", "SID_OUT"},
        {"rzbMuteBackupInA", "SID_MUTE"},   {"rzbMuteBackupOut4", "SID_MUTE"},
        {"rzbPhaseBackupInB", "SID_PHASE_OFF"}, {"rzbPhaseBackupOut2", "SID_PHASE_ON"},
        {"rzbPhaseBackupOut3", "SID_PHASE_OFF"},
        {"lbDelayInput", "SID_IN"},         {"lbDelayOutput", "SID_OUT"},
        {"lbDelayUnit", "SID_DELAY_UNIT"},  {"lbFftDelayIn", "SID_IN_DELAY"},
        {"lbFftDelayOut", "SID_OUT_DELAY"}, {"rzbUnit0", "SID_UNIT_MS"},
        {"rzbUnit1", "SID_UNIT_M"},         {"rzbUnit2", "SID_UNIT_FT"},
    };
    // The block diagram's captions are the same in every language.
    const std::map<QString, QString> fixed = {
        {"lbMatrixPhaseOut2", "LIMIT"}, {"lbMatrixHpLpInB", "HP/LP"}, {"lbMatrixXoverOut4", "XOVER"},
        {"lbMatrixChNameInA", "Input1"}, {"lbMatrixChNameOut3", "Output3"}, {"lbMatrixNameOut1", "Out1"},
        {"rzbAMatrixOut2", "InA"}, {"rzbBMatrixOut2", "InB"},
    };
    for (const QString &language : Languages) {
        SCOPED_TRACE(language.toStdString());
        const TableLookup texts(language);
        for (Page *page : std::initializer_list<Page *>{gain, delay, matrix})
            page->ApplyLanguage(texts);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            QWidget *w = named<QWidget>(mainArea.get(), QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr);
            const QString shown = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                             : qobject_cast<QAbstractButton *>(w)->text();
            const QString expected = texts.GetLanguageText(QString::fromLatin1(c.key));
            EXPECT_FALSE(expected.startsWith(QLatin1String("//"))) << "key missing from the table";
            EXPECT_EQ(shown, expected);
        }
        for (const auto &[name, text] : fixed) {
            QWidget *w = named<QWidget>(mainArea.get(), name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            const QString shown = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                             : qobject_cast<QAbstractButton *>(w)->text();
            EXPECT_EQ(shown, text) << name.toStdString();
        }
    }
}

// ---------------------------------------------------------------------------
// The look at the design size, in both languages.

// Texts a control shows besides its start text: the widest the editors write.
std::vector<test::WidestTexts> widestTexts()
{
    const auto startingWith = [](const char *prefix) {
        return QRegularExpression(QLatin1Char('^') + QString::fromLatin1(prefix));
    };
    return {
        {startingWith("cvdGainBackup"), {"+12.0dB", "-60.0dB", "-20.5dB"}},
        {startingWith("cvdDelay"), {"680.000 ms", "233.580 m", "766.329 ft"}},
        {startingWith("lbFftDelayTime"), {"680.000 ms", "233.580 m", "766.329 ft"}},
        {startingWith("cvdAMatrix"), {"-60.0dB", "-20.5dB", "+0.0dB"}},
        {startingWith("cvdBMatrix"), {"-60.0dB", "-20.5dB", "+0.0dB"}},
        // The longest dash row at the design width: the handle at its far end.
        {startingWith("lbDelayLine"), {QString((475 - 90) / 6, QLatin1Char('-'))}},
        // The channel names the refresh writes at start.
        {startingWith("lbMatrixChName"), {"Input1", "Input2", "Output1", "Output4"}},
    };
}

// Siblings that stand on one another by design.
bool overlapAllowed(const QWidget &a, const QWidget &b)
{
    const QString x = a.objectName(), y = b.objectName();
    const auto pair = [&](const char *p, const char *q) {
        return (x.startsWith(QLatin1String(p)) && y.startsWith(QLatin1String(q))) ||
               (y.startsWith(QLatin1String(p)) && x.startsWith(QLatin1String(q)));
    };
    // A block's caption on its shape; the name cell's two lines on theirs.
    if (pair("lbMatrix", "spMatrix")) {
        const QString label = x.startsWith(QLatin1String("lb")) ? x : y;
        const QString shape = x.startsWith(QLatin1String("sp")) ? x : y;
        QString cell = label.mid(8);
        if (cell.startsWith(QLatin1String("ChName")))
            cell = cell.mid(2);
        return cell == shape.mid(8);
    }
    // The handle and its time on the delay line.
    if (pair("lbDelayLine", "imDelay") || pair("lbDelayLine", "lbFftDelayTime"))
        return Tag(&a) == Tag(&b);
    // The routing drawing spans x 465 to 562, the output rows start at 561.
    if (pair("pbMatrix", "plMatrixOut"))
        return a.geometry().intersected(b.geometry()).width() <= 1;
    return false;
}

void checkLook(Page *page, const QString &pageName, const QString &language)
{
    SCOPED_TRACE((pageName + " " + language).toStdString());
    const std::vector<test::WidestTexts> widest = widestTexts();
    EXPECT_EQ(test::ClippedCaptions(*page, widest), QStringList());
    EXPECT_EQ(test::MissingGlyphs(*page, widest), QStringList());
    EXPECT_EQ(test::OverlapsAndOverhangs(*page, overlapAllowed), QStringList());
    // The preset bar covers the main area from y 584 down.
    for (QWidget *group : {static_cast<QWidget *>(page->rzgFft()), static_cast<QWidget *>(page->rzgParam())})
        EXPECT_LE(group->geometry().bottom(), 580);
}

TEST_F(PagesFixture, EachPageLooksDeliberateInBothLanguages)
{
    const QString dir = QStringLiteral(MARLO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const std::vector<std::pair<QString, std::function<Page *()>>> pages = {
        {"Gain", [this] { return build<GainPage>(); }},
        {"Delay", [this] { return build<DelayPage>(); }},
        {"Matrix", [this] { return build<MatrixPage>(); }},
    };
    mainArea->show();
    for (const auto &[pageName, make] : pages) {
        Page *page = make();
        page->show();
        for (const QString &language : Languages) {
            page->ApplyLanguage(TableLookup(language));
            QApplication::processEvents();
            checkLook(page, pageName, language);
            const QImage shot = mainArea->grab().toImage();
            EXPECT_EQ(shot.size(), pagegeometry::MainArea.size());
            EXPECT_TRUE(shot.save(dir + "/page-" + pageName + "-" + language + ".png"));
        }
        delete page;
    }
}

} // namespace
