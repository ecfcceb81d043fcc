#include "ControlTestSupport.h"
#include "widgets/ControlTags.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

QColor pixel(QWidget &widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

} // namespace

// The painted pieces in the theme's colours: the group box's fill inside,
// its 1-px border on the edge, rounded corners that leave the parent's
// colour in the very corner, and the caption in the top border.
TEST(Shapes, GroupBoxPanelsAndShapesPaintInTheThemeColours)
{
    QWidget window;
    window.resize(400, 300);
    QPalette backdrop = window.palette();
    backdrop.setColor(QPalette::Window, theme::Window);
    window.setPalette(backdrop);
    window.setAutoFillBackground(true);

    auto *plainGroup = new GroupBox(&window, QStringLiteral("rzgParamInA"));
    plainGroup->setGeometry(0, 0, 200, 100);
    auto *captioned = new GroupBox(&window, QStringLiteral("rzgFftShowChInA"), QStringLiteral("Show"));
    captioned->setGeometry(200, 0, 200, 100);
    auto *panel = new Panel(&window, QStringLiteral("plGainInA"));
    panel->setGeometry(0, 100, 200, 100);
    auto *background = new Panel(&window, QStringLiteral("imLeftUpBase"), true);
    background->setGeometry(200, 100, 200, 100);
    auto *shape = new RoundedShape(&window, QStringLiteral("spDiagramInA"), theme::TealDown);
    shape->setGeometry(0, 200, 200, 100);
    window.show();

    struct Probe
    {
        QWidget *widget;
        QPoint at;
        QColor expected;
        const char *what;
    };
    const QImage image = window.grab().toImage();
    const int captionMiddle = captioned->CaptionHeight() / 2;
    const Probe probes[] = {
        {plainGroup, {100, 50}, theme::GroupFill, "group fill"},
        {plainGroup, {100, 0}, theme::Border, "group top border"},
        {plainGroup, {0, 50}, theme::Border, "group left border"},
        {plainGroup, {199, 50}, theme::Border, "group right border"},
        {plainGroup, {0, 0}, theme::Window, "group corner rounded off"},
        {captioned, {150, captionMiddle}, theme::Border, "captioned group border right of the caption"},
        {captioned, {150, captionMiddle - 3}, theme::Window, "above the captioned border: the parent"},
        {captioned, {100, 60}, theme::GroupFill, "captioned group fill"},
        {panel, {100, 50}, theme::PanelFill, "panel fill"},
        {panel, {100, 0}, theme::Border, "panel border"},
        {background, {100, 50}, theme::BackgroundFill, "background panel fill"},
        {shape, {100, 50}, theme::TealDown, "shape fill"},
        {shape, {100, 99}, theme::Border, "shape border"},
    };
    for (const Probe &p : probes) {
        const QPoint at = p.widget->mapTo(&window, p.at);
        EXPECT_EQ(image.pixelColor(at), p.expected) << p.what;
    }
    // The caption is white text inside the gap of the top border.
    const QFontMetrics metrics(captioned->font());
    int white = 0;
    for (int x = 8; x < 8 + metrics.horizontalAdvance(QStringLiteral("Show")) + 6; ++x)
        for (int y = 0; y < captioned->CaptionHeight(); ++y)
            white += image.pixelColor(captioned->mapTo(&window, QPoint(x, y))).lightness() > 200;
    EXPECT_GT(white, 10);
    EXPECT_EQ(captioned->Caption(), QStringLiteral("Show"));
    EXPECT_EQ(plainGroup->CaptionHeight(), 0);

    shape->SetFill(theme::MuteDown);
    EXPECT_EQ(pixel(*shape, {100, 50}), theme::MuteDown);
}

// The delay handle: a 30 x 20 marker, filled at its centre, pointing down at
// its line (the bottom centre is drawn, the bottom corners are not), carrying
// the channel as its Tag.
TEST(Shapes, DelayHandleIsADownwardMarkerThatCarriesItsChannel)
{
    QWidget window;
    auto *handle = new DelayHandle(&window, QStringLiteral("imDelayOut2"), 3);
    EXPECT_EQ(handle->size(), QSize(30, 20));
    EXPECT_EQ(Tag(handle), 3);
    // Drawn onto a clear image: what the handle itself covers.
    QImage image(handle->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    handle->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(6, 8), theme::HandleFill);
    EXPECT_GT(image.pixelColor(15, 18).alpha(), 0) << "the point";
    EXPECT_EQ(image.pixelColor(1, 18).alpha(), 0) << "left of the point";
    EXPECT_EQ(image.pixelColor(28, 18).alpha(), 0) << "right of the point";
}

TEST(Shapes, PaintBoxPaintsThroughTheFunctionItIsGiven)
{
    QWidget window;
    auto *box = new PaintBox(&window, QStringLiteral("pbMatrix"));
    box->resize(50, 40);
    QRect given;
    box->SetPainter([&](QPainter &painter, const QRect &area) {
        given = area;
        painter.fillRect(area, Qt::red);
    });
    EXPECT_EQ(pixel(*box, {25, 20}), QColor(Qt::red));
    EXPECT_EQ(given, QRect(0, 0, 50, 40));
    box->SetPainter({}); // none: nothing is drawn, and nothing breaks
    box->grab();
}
