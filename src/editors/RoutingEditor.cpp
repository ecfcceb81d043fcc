/*
 * Handles the Matrix page's routing toggles, mix up-downs and mix value boxes, and paints the
 * routing lines between the block diagram's rows. Each per-output handler binds its output index
 * and forwards to routingClick, mixChange or mixEntry. These take the input from the sender's Tag,
 * write the model, then ask the pbMatrix paint box to repaint. PaintMatrixRouting reads each
 * output's routing word from the model and draws the lines that RoutingLines yields. The row
 * positions come from RoutingRowsOf, which reads the current layout.
 */
#include "editors/RoutingEditor.h"

#include "editors/EditorHost.h"
#include "editors/MatrixRouting.h"
#include "editors/TypedEntry.h"
#include "editors/TypedValues.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QPainter>

namespace marlo {

namespace {

// Outputs are numbered right after the inputs.
constexpr int Out1 = InputCount, Out2 = Out1 + 1, Out3 = Out1 + 2, Out4 = Out1 + 3;
constexpr int RoutingPenWidth = 2;

// Tags other than 0 (InA) and 1 (InB) are ignored by every handler.
bool isSource(int tag) { return tag == 0 || tag == 1; }

// "rzbAMatrixOut1", "cvdBMatrixOut3", "udMixGainAOut2": the source's letter
// sits inside the name.
QString sourceNamed(const char *prefix, int source, const char *inner, int output)
{
    // The source index becomes a letter: 0 gives 'A' and 1 gives 'B'.
    return QLatin1String(prefix) + QChar(u'A' + source) + QLatin1String(inner) + ChannelSuffix(output);
}

} // namespace

// The source comes from the sender's Tag, not from the A in the handler's name.
void RoutingEditor::rzbAMatrixOut1Click(BmpButton *sender) { routingClick(sender, Out1); }
void RoutingEditor::rzbAMatrixOut2Click(BmpButton *sender) { routingClick(sender, Out2); }
void RoutingEditor::rzbAMatrixOut3Click(BmpButton *sender) { routingClick(sender, Out3); }
void RoutingEditor::rzbAMatrixOut4Click(BmpButton *sender) { routingClick(sender, Out4); }

void RoutingEditor::udMixGainAOut1ChangingEx(UpDown *sender, int newValue) { mixChange(sender, newValue, Out1); }
void RoutingEditor::udMixGainAOut2ChangingEx(UpDown *sender, int newValue) { mixChange(sender, newValue, Out2); }
void RoutingEditor::udMixGainAOut3ChangingEx(UpDown *sender, int newValue) { mixChange(sender, newValue, Out3); }
void RoutingEditor::udMixGainAOut4ChangingEx(UpDown *sender, int newValue) { mixChange(sender, newValue, Out4); }

// Pressing Enter and leaving the box both commit the typed level.
void RoutingEditor::cvdAMatrixOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        mixEntry(sender, Out1);
}
void RoutingEditor::cvdAMatrixOut1Exit(ValueBox *sender) { mixEntry(sender, Out1); }
void RoutingEditor::cvdAMatrixOut2KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        mixEntry(sender, Out2);
}
void RoutingEditor::cvdAMatrixOut2Exit(ValueBox *sender) { mixEntry(sender, Out2); }
void RoutingEditor::cvdAMatrixOut3KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        mixEntry(sender, Out3);
}
void RoutingEditor::cvdAMatrixOut3Exit(ValueBox *sender) { mixEntry(sender, Out3); }
void RoutingEditor::cvdAMatrixOut4KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        mixEntry(sender, Out4);
}
void RoutingEditor::cvdAMatrixOut4Exit(ValueBox *sender) { mixEntry(sender, Out4); }

void RoutingEditor::routingClick(BmpButton *sender, int output)
{
    if (!sender || !isSource(Tag(sender)))
        return;
    // The toggle has flipped before its click arrives: its state is the
    // route. The setter sends unless the update guard is set.
    m_host.Model().SetMatrix(output, Tag(sender), sender->Down());
    repaintRouting();
}

void RoutingEditor::mixChange(UpDown *sender, int newValue, int output)
{
    if (!sender)
        return;
    // An arrow step past either end changes nothing.
    if (newValue < sender->Min() || newValue > sender->Max())
        return;
    const int source = Tag(sender);
    if (!isSource(source))
        return;
    auto *toggle = m_host.Controls().Find<BmpButton>(sourceNamed("rzb", source, "Matrix", output));
    auto *box = m_host.Controls().Find<ValueBox>(sourceNamed("cvd", source, "Matrix", output));
    if (!toggle || !box)
        return;
    // The refresh sets the position under the guard and relies on this text.
    box->SetText(MixGainToText(newValue));
    // Under the update guard, nothing is stored or repainted.
    if (m_host.IsUpdating())
        return;
    // The model keeps the level as an offset from Min, so with Min at -40, position -40 is stored
    // as 0. The source passed is the Tag of the toggle found under the sender's letter.
    m_host.Model().SetMix(output, Tag(toggle), newValue - sender->Min());
    repaintRouting();
}

void RoutingEditor::mixEntry(ValueBox *sender, int output)
{
    if (!sender)
        return;
    const int source = Tag(sender);
    if (!isSource(source))
        return;
    auto *upDown = m_host.Controls().Find<UpDown>(sourceNamed("udMixGain", source, "", output));
    if (!upDown)
        return;
    // The level shown typed again is nothing to change.
    EnterTypedValue(*sender, MixTextToPosition, UpDownTarget(*upDown, MixGainToText), UnchangedEntry::Refused);
}

void RoutingEditor::PaintMatrixRouting(QPainter &painter, int width)
{
    const std::optional<RoutingRows> rows = RoutingRowsOf(m_host.Controls());
    if (!rows)
        return;
    // One routing word per output, Out1 first.
    std::array<int, OutputCount> matrix{};
    for (int k = 0; k < OutputCount; ++k)
        matrix[std::size_t(k)] = m_host.Model().GetMatrix(Out1 + k);
    // Save and restore keep the antialiasing and pens from carrying over into the paint box's
    // other drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const RoutingLine &routing : RoutingLines(matrix, width, *rows)) {
        // Lines from input A and input B take different theme colours.
        painter.setPen(QPen(routing.source == 0 ? theme::RoutingFromA : theme::RoutingFromB, RoutingPenWidth));
        painter.drawLine(routing.line);
    }
    painter.restore();
}

void RoutingEditor::repaintRouting()
{
    if (auto *box = m_host.Controls().Find<PaintBox>(QStringLiteral("pbMatrix")))
        box->update();
}

std::optional<RoutingRows> RoutingRowsOf(const ControlIndex &controls)
{
    // The layout moves the paint box and the rows at different rates as the
    // window grows: only the rows' own geometry says where the lines end.
    auto *drawing = controls.Find<PaintBox>(QStringLiteral("pbMatrix"));
    if (!drawing)
        return std::nullopt;
    const auto topOf = [&](int channel) -> std::optional<int> {
        auto *row = controls.Find<Panel>(QStringLiteral("plMatrix") + ChannelSuffix(channel));
        // A row in another window cannot be mapped into the paint box.
        if (!row || row->window() != drawing->window())
            return std::nullopt;
        // The row's origin goes to window coordinates and from there into the paint box: a row at
        // window y 300, with the box at window y 250, gives 50.
        return drawing->mapFrom(drawing->window(), row->mapTo(row->window(), QPoint(0, 0))).y();
    };
    std::array<int, ChannelCount> tops{};
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const std::optional<int> top = topOf(channel);
        // One missing row makes the whole result empty, so no line is drawn.
        if (!top)
            return std::nullopt;
        tops[std::size_t(channel)] = *top;
    }
    // Inputs A and B are channels 0 and 1; the four outputs follow.
    return RoutingRows{{tops[0], tops[1]}, {tops[Out1], tops[Out2], tops[Out3], tops[Out4]}};
}

} // namespace marlo
