// Page switching and the curve overlays of the channel and Gain pages.
//
// A channel's total curve is copied into the overlay slots of the other views
// lazily: MarkCurveDirty notes, per view, which channels changed, and a view
// takes its copy when it is shown.

#include "TfmMain.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/response/Plot.h"
#include "link/session/LinkSession.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "pages/ChannelPage.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Theme.h"
#include "widgets/VrButtons.h"

#include <QLabel>
#include <QStackedWidget>

#include <algorithm>

namespace marlo {

namespace {

// FPlots holds ten views in the order of plotNames: 0–5 are the six channel pages, 6 and 7 the
// Gain page's input and output views, and 8 and 9 the two GEQ inputs.
constexpr int GainInputView = 6;
constexpr int GainOutputView = 7;

bool isInput(int channel) { return channel < InputCount; }

// Block of a channel page's curve model that holds channel c's overlay.
int overlayBlock(int channel)
{
    // KindBit's result offsets the overlay area of the curve model, so a channel's overlay sits in
    // its own block after Plot::FirstOverlayBlock.
    return Plot::FirstOverlayBlock + KindBit(channel);
}

// Copies the source's total response over the destination block's response; the destination must
// have room for the whole total.
void copyTotal(const Plot &from, Plot &to, int block)
{
    const auto &total = from.Block(Plot::TotalBlock).Response();
    std::copy(total.begin(), total.end(), to.Block(block).WritableResponse());
}

void repaintPlot(Plot &plot)
{
    // A plot without a drawing canvas is skipped rather than repainted.
    if (PlotCanvas *canvas = plot.Draw())
        canvas->UpdateCurvePage();
}

} // namespace

// ---- curve models ------------------------------------------------------------

void TfmMain::createPlots()
{
    // The names must stay in FPlots' index order. A control that is not found still gets a Plot,
    // built on a null control.
    static const char *const plotNames[10] = {"fftDrawInA",   "fftDrawInB",   "fftDrawOut1",   "fftDrawOut2",
                                              "fftDrawOut3",  "fftDrawOut4",  "fftDrawGainIn", "fftDrawGainOut",
                                              "fftDrawGeqInA", "fftDrawGeqInB"};
    for (std::size_t i = 0; i < FPlots.size(); ++i) {
        auto *control = m_controls.Find<LMyFFTDrawHpLp6dB>(QString::fromLatin1(plotNames[i]));
        FPlots[i] = std::make_unique<Plot>(control);
        FPlots[i]->SetPhaseMode(0);
    }
}

void TfmMain::showStartCurves()
{
    // Gain copies are taken first so the curves shown next have data. Channel c goes to block c of
    // a Gain view, so block 2 of the output view is channel 2's curve.
    RefreshGainPageCurves();
    FPlots[GainInputView]->ShowBlockCurve(0, Plot::CurveColor(0));
    FPlots[GainOutputView]->ShowBlockCurve(2, Plot::CurveColor(2));
    FPlots[8]->ShowBlockCurve(Plot::TotalBlock, Plot::CurveColor(0));
    FPlots[9]->ShowBlockCurve(Plot::TotalBlock, Plot::CurveColor(1));
}

int TfmMain::GetLinkMask(int channel) const
{
    return FUnitControl->GetLink(channel);
}

void TfmMain::MarkCurveDirty(int channel)
{
    // Only channels 0–5 have views; any other number is ignored.
    if (channel < 0 || channel > 5)
        return;
    // For example, channel 3 gives bit 8, set in views 2, 3, 4, 5 and 7. The bit in a channel's
    // own view is set too, but RefreshChannelOverlays never clears it because it skips the page's
    // own channel.
    const int bit = 1 << channel;
    static constexpr int inputViews[] = {0, 1, GainInputView};
    static constexpr int outputViews[] = {2, 3, 4, 5, GainOutputView};
    if (isInput(channel)) {
        for (int view : inputViews)
            FCurveDirty[std::size_t(view)] |= bit;
    } else {
        for (int view : outputViews)
            FCurveDirty[std::size_t(view)] |= bit;
    }
}

// ---- page switch ---------------------------------------------------------------

void TfmMain::rzbMenuInAClick(BmpButton *sender)
{
    if (!sender)
        return;
    const int page = Tag(sender);
    // A click on the page already shown, or a tag outside 0..PageCount-1, changes nothing, not
    // even the resend count.
    if (page == FCurrentPage || page < 0 || page >= PageCount)
        return;
    // A serial link gets one silent resend more on every page change: the
    // repaint of a page can hold the message loop past a reply time-out.
    FSession->SetExtraResends(1);

    // The previous page's button loses its highlight before the new one gains it.
    if (BmpButton *current = PageButton(FCurrentPage))
        current->SetCaptionColor(theme::Caption);

    int shown = page;
    // Pages 0..PageOut4 double as channel numbers. For example, if Out2 follows Out1, shown
    // becomes Out1's page: Out1's total is redrawn in Out2's colour and the labels on that page
    // read Out2's name.
    if (page <= PageOut4) {
        // A linked member shows its leader's page (the leader its edits are
        // stored with) under its own name, its leader's curve drawn in the
        // member's colour; a channel that follows nobody shows its own.
        const int channel = page;
        shown = FUnitControl->GetLinkLeader(channel);
        Plot &plot = *FPlots[std::size_t(shown)];
        // The total is hidden and then shown again so that it redraws in the new channel's colour.
        plot.HideBlockCurve(Plot::TotalBlock);
        plot.ShowBlockCurve(Plot::TotalBlock, Plot::CurveColor(channel));
        repaintPlot(plot);
        const QString name = ChannelSuffix(channel);
        if (auto *label = m_controls.Find<QLabel>(QStringLiteral("lbFftChannel") + ChannelSuffix(shown)))
            label->setText(name);
        if (auto *label = m_controls.Find<QLabel>(QStringLiteral("lbGainName") + ChannelSuffix(shown)))
            label->setText(name);
    }

    sender->SetDown(true);
    sender->SetCaptionColor(theme::CaptionCurrent);
    // The stack shows the leader's page, while FCurrentPage below records the clicked page.
    m_pageStack->setCurrentIndex(shown);

    if (page == PageGain) {
        RefreshGainPageCurves();
    } else {
        RefreshChannelOverlays(page);
        // The page shown for a member is its leader's: bring that view's
        // overlays up to date too.
        if (shown != page)
            RefreshChannelOverlays(shown);
    }
    FCurrentPage = page;
}

// ---- overlays --------------------------------------------------------------------

void TfmMain::RefreshGainPageCurves()
{
    // All six totals are copied into the Gain views on every call. Only curves whose toggle is
    // active and whose dirty bit is set are (re)shown, and their bits are cleared.
    Plot &inputs = *FPlots[GainInputView];
    Plot &outputs = *FPlots[GainOutputView];
    for (int c = 0; c < 6; ++c)
        copyTotal(*FPlots[std::size_t(c)], isInput(c) ? inputs : outputs, c);

    for (int c = 0; c < 6; ++c) {
        const int view = isInput(c) ? GainInputView : GainOutputView;
        auto *toggle = m_controls.Find<ToggleButton>(OverlayToggleName(c, QStringLiteral("Gain")));
        // The first missing toggle ends the loop, so later channels are not shown.
        if (!toggle)
            break;
        int &dirty = FCurveDirty[std::size_t(view)];
        // An inactive toggle keeps its dirty bit. Its click handler shows the curve directly when
        // it is turned on.
        if (toggle->Active() && (dirty & (1 << c))) {
            dirty &= ~(1 << c);
            FPlots[std::size_t(view)]->ShowBlockCurve(c, Plot::CurveColor(c));
        }
    }
    repaintPlot(inputs);
    repaintPlot(outputs);
}

void TfmMain::RefreshChannelOverlays(int page)
{
    // The Gain and GEQ views have no per-channel overlays here.
    if (page < PageInA || page > PageOut4)
        return;
    const bool input = isInput(page);
    const int first = input ? 0 : InputCount;
    // Inputs compare with inputs and outputs with outputs: channels 0..InputCount-1 or
    // InputCount..5.
    const int last = input ? InputCount : 6;
    Plot &plot = *FPlots[std::size_t(page)];
    int &dirty = FCurveDirty[std::size_t(page)];
    for (int other = first; other < last; ++other) {
        if (other == page)
            continue;
        auto *toggle =
            m_controls.Find<ToggleButton>(OverlayToggleName(other, ChannelSuffix(page)));
        // A missing toggle ends the refresh before the repaint.
        if (!toggle)
            return;
        // Every dirty overlay is copied even when its toggle is off, so switching it on later
        // shows current data; only active toggles are drawn.
        if (dirty & (1 << other)) {
            dirty &= ~(1 << other);
            copyTotal(*FPlots[std::size_t(other)], plot, overlayBlock(other));
            if (toggle->Active())
                plot.ShowBlockCurve(overlayBlock(other), Plot::CurveColor(other));
        }
    }
    repaintPlot(plot);
}

void TfmMain::overlayToggleClick(ToggleButton *sender, int view)
{
    if (!sender)
        return;
    // The toggle's tag is the overlaid channel; tags outside 0–5 are ignored.
    const int channel = Tag(sender);
    if (channel < 0 || channel > 5)
        return;
    FCurveDirty[std::size_t(view)] &= ~(1 << channel);
    const bool gainView = view == GainInputView || view == GainOutputView;
    // Gain views keep channel c in block c, while channel pages use the overlay block.
    const int block = gainView ? channel : overlayBlock(channel);
    Plot &plot = *FPlots[std::size_t(view)];
    if (sender->Active())
        plot.ShowBlockCurve(block, Plot::CurveColor(channel));
    else
        plot.HideBlockCurve(block);
    repaintPlot(plot);
}

// Each wrapper binds its view number, so one handler serves every toggle of a view.
void TfmMain::vrbShowBInAClick(ToggleButton *sender) { overlayToggleClick(sender, PageInA); }
void TfmMain::vrbShowAInBClick(ToggleButton *sender) { overlayToggleClick(sender, PageInB); }
void TfmMain::vrbShow2Out1Click(ToggleButton *sender) { overlayToggleClick(sender, PageOut1); }
void TfmMain::vrbShow1Out2Click(ToggleButton *sender) { overlayToggleClick(sender, PageOut2); }
void TfmMain::vrbShow1Out3Click(ToggleButton *sender) { overlayToggleClick(sender, PageOut3); }
void TfmMain::vrbShow1Out4Click(ToggleButton *sender) { overlayToggleClick(sender, PageOut4); }
void TfmMain::vrbShowAGainClick(ToggleButton *sender) { overlayToggleClick(sender, GainInputView); }
void TfmMain::vrbShow1GainClick(ToggleButton *sender) { overlayToggleClick(sender, GainOutputView); }

// ---- wiring ------------------------------------------------------------------------

void TfmMain::connectPageControls()
{
    // Every page button shares one handler, which reads the page from the button's tag.
    for (BmpButton *button : m_pageButtons)
        connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbMenuInAClick);

    using Handler = void (TfmMain::*)(ToggleButton *);
    // Indexed by page number, so the toggles on page p go to pageHandlers[p].
    static constexpr Handler pageHandlers[6] = {&TfmMain::vrbShowBInAClick,  &TfmMain::vrbShowAInBClick,
                                                &TfmMain::vrbShow2Out1Click, &TfmMain::vrbShow1Out2Click,
                                                &TfmMain::vrbShow1Out3Click, &TfmMain::vrbShow1Out4Click};
    for (int page = 0; page < 6; ++page) {
        // Uses the same same-kind range as RefreshChannelOverlays, skipping the page's own
        // channel, so every toggle found there has a handler.
        for (int other = isInput(page) ? 0 : InputCount; other < (isInput(page) ? InputCount : 6); ++other) {
            if (other == page)
                continue;
            if (auto *toggle =
                    m_controls.Find<ToggleButton>(OverlayToggleName(other, ChannelSuffix(page))))
                connect(toggle, &ToggleButton::clickedToggle, this, pageHandlers[page]);
        }
    }
    // Gain toggles of input channels go to the Gain input view and those of outputs to the Gain
    // output view.
    for (int c = 0; c < 6; ++c) {
        if (auto *toggle = m_controls.Find<ToggleButton>(OverlayToggleName(c, QStringLiteral("Gain"))))
            connect(toggle, &ToggleButton::clickedToggle, this,
                    isInput(c) ? &TfmMain::vrbShowAGainClick : &TfmMain::vrbShow1GainClick);
    }
    // The link button is handled by the session rather than by the window.
    connect(m_rzbMenuLink, &BmpButton::clickedButton, this, [this] { FSession->rzbMenuLinkClick(); });
    connect(m_bStore, &BmpButton::clickedButton, this, &TfmMain::bStoreClick);
    connect(m_bRecall, &BmpButton::clickedButton, this, &TfmMain::bRecallClick);
}

} // namespace marlo
