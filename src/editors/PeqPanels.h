#pragma once
// The parametric-equaliser panel of each channel page: the band table, the
// band buttons, the three band faders with their value boxes and the plot.
// These operations choose and show the panel's selected band; the
// equaliser's own handlers and the refresh share them.
namespace marlo {

class EditorHost;

class PeqPanels
{
public:
    explicit PeqPanels(EditorHost &host) : m_host(host) {}

    // Every panel without a selected band: band button up, band faders
    // disabled on 19.7 Hz, 0 dB and Q 0.4, table at index 15, no selected
    // band drawn. `paintPlots` false leaves the plots to be painted by the
    // caller (the refresh paints each plot once, at its end).
    void ResetPeqDisplays(bool paintPlots = true);
    // Band 1 selected and shown on every panel, each plot painted.
    void ShowPeqBand();
    // One band's values on the channel's band faders and boxes. Does nothing
    // while the update guard is set (so it never clears somebody else's).
    void ShowPeqBandValues(int channel, bool enabled, double frequency, double gain, double q);
    // The keyboard focus to the channel's frequency box, where the arrow and
    // plus/minus keys act on the selected band.
    void FocusPeqFreqEdit(int channel);

private:
    EditorHost &m_host;
};

} // namespace marlo
