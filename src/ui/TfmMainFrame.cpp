// The main window's frame: the canvas in its scroll area, the function bar
// with the page buttons and the link button, the main area with the thirteen
// pages over the background panels, and the preset bar.

#include "TfmMain.h"

#include "layout/WindowLayout.h"
#include "link/session/LinkSession.h"
#include "pages/ChannelPage.h"
#include "pages/CompPage.h"
#include "pages/DelayPage.h"
#include "pages/GainPage.h"
#include "pages/GatePage.h"
#include "pages/GeqPage.h"
#include "pages/LimitPage.h"
#include "pages/MatrixPage.h"
#include "pages/PageGeometry.h"
#include "widgets/BmpButton.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

namespace marlo {

namespace {

// The page buttons in the order they stand in the function bar, with their
// fixed captions; the channel pages take their channel's name.
struct PageButtonSpec
{
    int page;
    const char *caption;
};
constexpr PageButtonSpec PageButtonOrder[] = {
    {PageInA, "InA"},     {PageInB, "InB"},       {PageOut1, "Out1"},     {PageOut2, "Out2"},
    {PageOut3, "Out3"},   {PageOut4, "Out4"},     {PageGain, "GAIN"},     {PageDelay, "DELAY"},
    {PageMatrix, "MATRIX"}, {PageGeq, "GEQ"},     {PageGate, "GATE"},     {PageComp, "COMP"},
    {PageLimit, "LIMIT"},
};
// The page buttons form one radio group in the function bar.
constexpr int PageButtonGroup = 1;
constexpr int LinkButtonGroup = 4;
constexpr int PageButtonLeft = 6, PageButtonTop = 5, PageButtonWidth = 60, PageButtonHeight = 28;
constexpr int PageButtonGap = 2;

// The four background panels of the main area at the design size: the wide
// ones on the left, the narrow strip at the right edge; upper and lower band.
struct BackgroundSpec
{
    const char *name;
    QRect geometry;
};
constexpr BackgroundSpec Backgrounds[] = {
    {"imLeftUpBase", {0, 0, 1082, 256}},
    {"imRightUpBase", {1077, 0, 35, 256}},
    {"imLeftDownBase", {0, 256, 1082, 373}},
    {"imRightDownBase", {1077, 256, 35, 373}},
};

QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

void TfmMain::buildFrame()
{
    // Below the design size the window does not shrink its contents: the
    // canvas keeps its last size and the frameless scroll area scrolls.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(false);
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_canvas->resize(LayoutMinWidth, pagegeometry::MainArea.bottom() + 1);
    m_scrollArea->setWidget(m_canvas);
    setCentralWidget(m_scrollArea);

    buildFunctionBar(m_canvas);
    buildMainArea(m_canvas);
    buildPresetBar(m_canvas);
    // The one-shot timers that defer curve redraws after fader movements to
    // the next turn of the message loop.
    for (const char *name : {"tmEqCurve", "tmHpLpCurve", "tmMouseEqCurve", "tmGeqCurve", "tmCompDisp", "tmLimitDisp"})
        new DeferredRedrawTimer(this, QString::fromLatin1(name));
    m_controls.Rebuild(this);
}

void TfmMain::buildFunctionBar(QWidget *canvas)
{
    m_rzgFunction = new GroupBox(canvas, QStringLiteral("rzgFunction"));
    m_rzgFunction->setGeometry(pagegeometry::FunctionBar);

    int left = PageButtonLeft;
    for (const PageButtonSpec &spec : PageButtonOrder) {
        const QString name = QStringLiteral("rzbMenu") + PageGroupSuffix(spec.page);
        auto *button = new BmpButton(m_rzgFunction, name, QString::fromLatin1(spec.caption), spec.page,
                                     PageButtonGroup, false, BmpButton::Look::Page);
        button->setGeometry(left, PageButtonTop, PageButtonWidth, PageButtonHeight);
        button->SetCaptionColor(theme::Caption);
        m_pageButtons[std::size_t(spec.page)] = button;
        left += PageButtonWidth + PageButtonGap;
    }

    m_lbStatus = makeLabel(m_rzgFunction, QStringLiteral("lbStatus"), QRect(left + 6, 9, 96, 20));
    m_lbConInterface = makeLabel(m_rzgFunction, QStringLiteral("lbConInterface"), QRect(918, 9, 116, 20));
    m_lbConInterface->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rzbMenuLink = new BmpButton(m_rzgFunction, QStringLiteral("rzbMenuLink"), QString(), 0, LinkButtonGroup, true,
                                  BmpButton::Look::Teal);
    m_rzbMenuLink->setGeometry(1040, PageButtonTop, 70, PageButtonHeight);
}

void TfmMain::buildMainArea(QWidget *canvas)
{
    m_rzgMain = new GroupBox(canvas, QStringLiteral("rzgMain"));
    m_rzgMain->setGeometry(pagegeometry::MainArea);
    for (std::size_t i = 0; i < m_backgrounds.size(); ++i) {
        m_backgrounds[i] = new Panel(m_rzgMain, QString::fromLatin1(Backgrounds[i].name), true);
        m_backgrounds[i]->setGeometry(Backgrounds[i].geometry);
    }

    // The pages lie over the backgrounds, which show between their groups.
    m_pageStack = new QStackedWidget(m_rzgMain);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    m_pageStack->setGeometry(0, 0, pagegeometry::MainArea.width(), pagegeometry::MainArea.height());
    for (int c = 0; c < 6; ++c)
        m_channelPages[std::size_t(c)] = new ChannelPage(m_pageStack, c);
    m_compPage = new CompPage(m_pageStack);
    m_delayPage = new DelayPage(m_pageStack);
    m_gainPage = new GainPage(m_pageStack);
    m_matrixPage = new MatrixPage(m_pageStack);
    m_gatePage = new GatePage(m_pageStack);
    m_limitPage = new LimitPage(m_pageStack);
    m_geqPage = new GeqPage(m_pageStack);
    for (int c = 0; c < 6; ++c)
        m_pageWidgets[std::size_t(c)] = m_channelPages[std::size_t(c)];
    m_pageWidgets[PageComp] = m_compPage;
    m_pageWidgets[PageDelay] = m_delayPage;
    m_pageWidgets[PageGain] = m_gainPage;
    m_pageWidgets[PageMatrix] = m_matrixPage;
    m_pageWidgets[PageGate] = m_gatePage;
    m_pageWidgets[PageLimit] = m_limitPage;
    m_pageWidgets[PageGeq] = m_geqPage;
    // The stack's index of a page is its PageIndex.
    for (Page *page : m_pageWidgets)
        m_pageStack->addWidget(page);
}

void TfmMain::buildPresetBar(QWidget *canvas)
{
    m_rzgPreset = new GroupBox(canvas, QStringLiteral("rzgPreset"));
    m_rzgPreset->setGeometry(pagegeometry::PresetBar);
    m_lPreset = makeLabel(m_rzgPreset, QStringLiteral("lPreset"), QRect(12, 10, 64, 20));
    m_lbPstNum = makeLabel(m_rzgPreset, QStringLiteral("lbPstNum"), QRect(80, 10, 40, 20));
    m_lbPstName = makeLabel(m_rzgPreset, QStringLiteral("lbPstName"), QRect(124, 10, 170, 20));
    m_bStore = new BmpButton(m_rzgPreset, QStringLiteral("bStore"));
    m_bStore->setGeometry(310, 6, 84, 28);
    m_bRecall = new BmpButton(m_rzgPreset, QStringLiteral("bRecall"));
    m_bRecall->setGeometry(402, 6, 84, 28);
    m_lAddress = makeLabel(m_rzgPreset, QStringLiteral("lAddress"), QRect(700, 10, 80, 20));
    m_lbShowIdNumber = makeLabel(m_rzgPreset, QStringLiteral("lbShowIdNumber"), QRect(784, 10, 80, 20));
    m_lbShowIp = makeLabel(m_rzgPreset, QStringLiteral("lbShowIp"), QRect(870, 10, 200, 20));
    m_rzgPreset->raise();
}

Page *TfmMain::ShownPage() const
{
    return qobject_cast<Page *>(m_pageStack->currentWidget());
}

} // namespace marlo
