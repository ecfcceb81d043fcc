/*
 * Runs the pure layout pass on live widgets: CollectLayoutInput copies the geometry of each
 * required name the index holds and the six delay faders' state, ComputeWindowLayout works on that
 * copy, and ApplyWindowLayout writes back each returned rect.
 */
#include "layout/WindowLayoutWidgets.h"

#include "layout/LayoutRules.h"
#include "widgets/ControlIndex.h"
#include "widgets/Fader.h"

#include <QWidget>

namespace marlo {

LayoutInput CollectLayoutInput(const ControlIndex &controls, QSize window)
{
    LayoutInput input;
    input.window = window;
    // A name the index lacks stays absent from the input, so the pass leaves that control alone.
    for (const QString &name : RequiredLayoutNames()) {
        if (const QWidget *widget = controls.Find<QWidget>(name))
            input.geometry.insert(name, widget->geometry());
    }
    for (int c = 0; c < layoutrules::DelayRowCount; ++c) {
        // Without a fader the slot stays empty and its handle keeps its place.
        if (const Fader *fader = controls.Find<Fader>(layoutrules::DelayRow(c).fader))
            input.delayFaders[c] = DelayFaderState{fader->Position(), fader->Max()};
    }
    return input;
}

void ApplyWindowLayout(const LayoutResult &layout, const ControlIndex &controls)
{
    for (auto it = layout.geometry.cbegin(); it != layout.geometry.cend(); ++it) {
        if (QWidget *widget = controls.Find<QWidget>(it.key()))
            widget->setGeometry(it.value());
    }
}

LayoutResult RunWindowLayout(const ControlIndex &controls, QSize window)
{
    LayoutResult layout = ComputeWindowLayout(CollectLayoutInput(controls, window));
    ApplyWindowLayout(layout, controls);
    return layout;
}

} // namespace marlo
