// Renders every control class in its states onto one sheet, offscreen, for
// a look at the theme: `marlo_widgets_gallery <output directory>`.
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/Fader.h"
#include "widgets/RadioButton.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/TransferPlot.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>

#include <cmath>

using namespace marlo;

namespace {

// The grab is scaled by a whole factor with FastTransformation, so every pixel becomes a sharp
// block (the 560 x 330 sheet is saved at 1120 x 660). QImage::save picks the file format from the
// name's suffix.
void save(QWidget &widget, const QDir &dir, const QString &name, int scale = 2)
{
    const QImage image = widget.grab().toImage();
    image.scaled(image.size() * scale, Qt::KeepAspectRatio, Qt::FastTransformation).save(dir.filePath(name));
}

} // namespace

int main(int argc, char **argv)
{
    // A platform the caller chose is kept; the default must be set before QApplication is built,
    // since the platform is chosen there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The font and style sheet are set application-wide before any control exists, so every
    // control below picks them up.
    app.setFont(theme::UiFont());
    app.setStyleSheet(theme::StyleSheet());
    // The first argument names the output directory, else the temp directory is used; mkpath(".")
    // creates that directory if it is missing.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());
    dir.mkpath(QStringLiteral("."));

    QWidget sheet;
    sheet.resize(560, 330);
    sheet.setObjectName(QStringLiteral("sheet"));
    // The object-name selector paints only the sheet itself, so its children do not inherit this
    // background rule.
    sheet.setStyleSheet(QStringLiteral("#sheet { background: %1; }").arg(theme::Window.name()));

    auto *group = new GroupBox(&sheet, QStringLiteral("rzgParamInA"), QStringLiteral("Parameter"));
    group->setGeometry(8, 8, 544, 314);

    // Faders at Min, middle and Max, one with the focus ring.
    int x = 16;
    // For the range -280..120 these are Min, 0 and Max. x also goes into the name (isGain16,
    // isGain50, isGain84) and steps 34 px: a 24 px fader plus a 10 px gap.
    for (int position : {-280, 0, 120}) {
        auto *fader = new Fader(group, QStringLiteral("isGain%1").arg(x), -280, 120, 0, 10);
        fader->setGeometry(x, 24, 24, 150);
        fader->SetPosition(position);
        x += 34;
    }
    auto *box = new ValueBox(group, QStringLiteral("cvdGainInA"));
    box->setGeometry(12, 182, 60, 18);
    box->SetText(QStringLiteral("+0.0dB"));
    auto *readOnly = new ValueBox(group, QStringLiteral("cvdEqGainInA"), 0, true);
    readOnly->setGeometry(76, 182, 44, 18);
    readOnly->SetText(QStringLiteral("-12.5"));
    auto *upDown = new UpDown(group, QStringLiteral("udCompRatioOut1"), 0, 15);
    upDown->setGeometry(124, 180, 17, 22);

    // Buttons: each look up and down.
    const std::pair<BmpButton::Look, const char *> looks[] = {{BmpButton::Look::Mute, "Mute"},
                                                              {BmpButton::Look::Amber, "Phase"},
                                                              {BmpButton::Look::Teal, "A"},
                                                              {BmpButton::Look::Page, "Out1"},
                                                              {BmpButton::Look::Plain, "ms"}};
    // Rows start at y 24 and step 28 px: a 22 px button plus a 6 px gap.
    int y = 24;
    // Incremented once per button, so the ten buttons get 1 to 10 as their fifth constructor
    // argument.
    int group_ = 1;
    for (const auto &[look, caption] : looks) {
        for (int down = 0; down < 2; ++down) {
            // Names such as "rzbMute0" and "rzbMute1" keep each of the ten buttons distinct; the
            // up button stands at x 160 and the down one at x 224.
            auto *button = new BmpButton(group, QStringLiteral("rzb%1%2").arg(caption).arg(down), QString::fromLatin1(caption),
                                         0, group_++, true, look);
            button->setGeometry(160 + down * 64, y, 58, 22);
            button->SetDown(down == 1);
            // Only the down Page button gets the CaptionCurrent caption colour.
            if (look == BmpButton::Look::Page && down == 1)
                button->SetCaptionColor(theme::CaptionCurrent);
        }
        y += 28;
    }
    // After the five look rows y is 24 + 5 * 28 = 164; the second button here is disabled to show
    // that state.
    auto *plain = new BmpButton(group, QStringLiteral("bStore"), QStringLiteral("Store"));
    plain->setGeometry(160, y, 58, 22);
    auto *disabled = new BmpButton(group, QStringLiteral("bRecall"), QStringLiteral("Recall"));
    disabled->setGeometry(224, y, 58, 22);
    disabled->setEnabled(false);
    y += 28;

    // One toggle is left inactive and the other is activated, so both states are drawn.
    auto *toggleOff = new ToggleButton(group, QStringLiteral("vrbShowAInA"), QStringLiteral("Show B"));
    toggleOff->setGeometry(160, y, 58, 22);
    auto *toggleOn = new ToggleButton(group, QStringLiteral("vrbShowBInA"), QStringLiteral("Show All"));
    toggleOn->setGeometry(224, y, 64, 22);
    toggleOn->SetActive(true);
    y += 28;
    auto *push = new PushButton(group, QStringLiteral("vrbEqResetInA"), QStringLiteral("RESET"));
    push->setGeometry(160, y, 58, 22);
    auto *combo = new ComboBox(group, QStringLiteral("rzcLowCutSlopInA"),
                               {QStringLiteral("BW 6dB"), QStringLiteral("BW 12dB"), QStringLiteral("LR 24dB")}, 1);
    combo->setGeometry(224, y, 80, 22);
    y += 28;
    auto *gain = new RadioButton(group, QStringLiteral("rbShowGainInA"), QStringLiteral("Gain"));
    gain->setGeometry(160, y, 60, 20);
    gain->SetChecked(true);
    auto *phase = new RadioButton(group, QStringLiteral("rbShowPhaseInA"), QStringLiteral("Phase 相位"));
    phase->setGeometry(224, y, 90, 20);

    auto *label = new QLabel(QStringLiteral("Threshold 阈值"), group);
    label->setGeometry(16, 210, 120, 16);
    auto *panel = new Panel(group, QStringLiteral("plMeter"));
    panel->setGeometry(16, 232, 60, 40);
    auto *background = new Panel(group, QStringLiteral("imLeftUpBase"), true);
    background->setGeometry(84, 232, 60, 40);
    auto *shape = new RoundedShape(group, QStringLiteral("spDiagram"), theme::TealDown.darker(160));
    shape->setGeometry(16, 278, 80, 26);
    auto *diagramText = new QLabel(QStringLiteral("EQ 均衡"), shape);
    diagramText->setFont(theme::DiagramFont());
    diagramText->setAlignment(Qt::AlignCenter);
    diagramText->setGeometry(0, 0, 80, 26);
    auto *handle = new DelayHandle(group, QStringLiteral("imDelayInA"), 0);
    handle->move(110, 280);
    auto *paintBox = new PaintBox(group, QStringLiteral("pbMatrix"));
    paintBox->setGeometry(320, 24, 210, 60);
    paintBox->SetPainter([](QPainter &painter, const QRect &area) {
        painter.setPen(QPen(theme::TealDown, 2));
        painter.drawLine(area.topLeft() + QPoint(10, 10), area.bottomRight() - QPoint(10, 10));
    });

    // A one-item box, disabled, for the disabled combo look.
    auto *disabledCombo = new ComboBox(group, QStringLiteral("rzcHighCutSlopInA"), {QStringLiteral("LR 48dB")}, 0);
    disabledCombo->setGeometry(320, 96, 80, 22);
    disabledCombo->setEnabled(false);
    auto *disabledFader = new Fader(group, QStringLiteral("isOff"), 0, 10);
    disabledFader->setGeometry(420, 96, 24, 120);
    disabledFader->SetPosition(4);
    disabledFader->setEnabled(false);
    auto *focusFader = new Fader(group, QStringLiteral("isFocus"), 0, 10);
    focusFader->setGeometry(460, 96, 24, 120);
    focusFader->SetPosition(7);

    // Focus is set and pending events are processed after show, so the focus and all painting are
    // in place before the grab.
    sheet.show();
    box->setFocus();
    QApplication::processEvents();
    save(sheet, dir, QStringLiteral("controls.png"));

    // The second image differs from the first only in which control has the focus.
    focusFader->setFocus();
    QApplication::processEvents();
    save(sheet, dir, QStringLiteral("controls-focus.png"));

    // The plots have no parent and are saved at scale 1, each onto its own image.
    TransferPlot comp(nullptr, QStringLiteral("ipComp"));
    comp.resize(720, 230);
    // Below -40 the output equals the input; above it the slope is 1/4. For example, 0 gives -40 +
    // 40 / 4 = -30 and 20 gives -25; the step of 2 makes 61 points.
    for (int level = -100; level <= 20; level += 2) {
        const double out = level < -40 ? level : -40 + (level + 40) / 4.0;
        comp.AddXY(0, level, out);
    }
    comp.AddXY(1, -20, -35);
    save(comp, dir, QStringLiteral("ipComp.png"), 1);

    TransferPlot gate(nullptr, QStringLiteral("ipGate"));
    gate.resize(904, 230);
    for (int level = -100; level <= 20; ++level)
        gate.AddXY(0, level, level < -60 ? level - 30 * std::min(1.0, (-60 - level) / 10.0) : level);
    gate.AddXY(1, -60, -60);
    save(gate, dir, QStringLiteral("ipGate.png"), 1);
    // No event loop is started: both images are already written, so the program ends here.
    return 0;
}
