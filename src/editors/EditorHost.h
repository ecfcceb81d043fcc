#pragma once
// What the channel editors need of the main window. The window implements it;
// the editors never see the window class itself, so each editor can be built
// and tested with the window's pages alone.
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
    // The layout's extra height over the design size (block-diagram lines).
    virtual int ExtraHeight() const = 0;

protected:
    ~EditorHost() = default;
};

} // namespace marlo
