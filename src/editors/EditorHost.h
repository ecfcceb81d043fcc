#pragma once
// What the channel editors need of the main window. The window implements it;
// the editors never see the window class itself, so each editor can be built
// and tested with the window's pages alone.
#include "model/LCmd.h"

#include <QString>

#include <array>

namespace marlo {

class BmpButton;
class ControlIndex;
class LUnitControl;
class Plot;
struct EditorState;

class EditorHost
{
public:
    // The text of a language key in the current language.
    virtual QString GetLanguageText(const QString &key) const = 0;

    // The parameter model; its setters store into the link group and send.
    virtual LUnitControl &Model() = 0;

    // The update guard: while set, change handlers return at once and the
    // model's setters store without sending.
    virtual bool IsUpdating() const = 0;
    virtual void SetUpdating(bool updating) = 0;

    // Every control of the window by name (letter case ignored, class checked).
    virtual const ControlIndex &Controls() const = 0;
    // Curve model 0..9: the six channel plots, the Gain page's input and
    // output plots, the two graphic-equaliser plots.
    virtual Plot &Plots(int index) = 0;
    virtual void MarkCurveDirty(int channel) = 0;
    virtual std::array<int, 8> &CurveDirtyBits() = 0;
    virtual void RefreshGainPageCurves() = 0;
    virtual void RefreshChannelOverlays(int page) = 0;

    // The page shown, and the page switch as the page buttons run it.
    virtual int CurrentPage() const = 0;
    virtual void SwitchPage(BmpButton *pageButton) = 0;
    virtual BmpButton *PageButton(int page) const = 0;

    virtual EditorState &State() = 0;

    // The preset the processor runs: 0 the factory preset, 1..20 the user
    // presets.
    virtual int CurrentPreset() const = 0;

    // What the refresh asks of blocks that other editors and the dialogs
    // draw. Each does nothing until its owner fills it in.
    // The transfer curve of a channel on the Gate, Comp or Limit page, with
    // the page's captions; the page then shows that channel.
    virtual void DrawGateCurve(int /*input*/) {}
    virtual void DrawCompCurve(int /*output*/) {}
    virtual void DrawLimitCurve(int /*output*/) {}
    // The link dialog, while it exists: a channel's row of link buttons from
    // its mask, and the channel captions from every mask.
    virtual void ShowLinkDialogButtons(int /*channel*/, int /*linkMask*/) {}
    virtual void RefreshLinkDialogCaptions() {}
    // The test-signal dialog, while it exists: the signal and sine frequency.
    virtual void ShowTestSignal(int /*workMode*/, int /*sineFrequency*/) {}
    // The GEQ page's input selector clicked from code, its Down state left as
    // it is: the GEQ page then shows that input.
    virtual void ClickGeqSelector(BmpButton * /*selector*/) {}

    // Records that no model setter sends (the equaliser bypass words, the
    // resets' default records) go straight to the link, with the device ID
    // every record carries.
    virtual int GetDeviceId() const = 0;
    virtual void SendCommand(const LCmd &cmd, bool noCoalesce, FrameMode mode) = 0;
    // The equaliser-reset confirmation with its code (0..5 a channel's
    // parametric equaliser, 6 and 7 an input's graphic equaliser), shown
    // modally; its OK runs the reset.
    virtual void ShowPeqResetDialog(int /*code*/) {}

protected:
    ~EditorHost() = default;
};

} // namespace marlo
