#pragma once
// Every control of the window written again from the parameter image, after
// the image changed as a whole: at start-up, after a full read of the
// processor, after a preset file and after an offline copy or link change.
// The writes run under the update guard, so no control event stores or
// sends anything; the curves are rebuilt afterwards with the guard clear.
namespace marlo {

class EditorHost;

class RefreshEditor
{
public:
    explicit RefreshEditor(EditorHost &host) : m_host(host) {}

    void RefreshControlsFromImage();

private:
    // Each writes one block of one channel; false when a control is missing,
    // which ends the refresh there.
    bool writeControls();
    bool writePresetLabels();
    void markEveryViewChanged();
    bool writeName(int channel);
    bool writeGeq(int input);
    bool writePeqBands(int channel);
    bool writeGate(int input);
    bool writeCrossover(int channel, bool highPass);
    bool writeGain(int channel);
    bool writePolarity(int channel);
    bool writeDelay(int channel);
    bool writeMute(int channel);
    bool writePeqBypass(int channel);
    bool writeGeqBypass(int input);
    bool writeRouting(int output);
    bool writeMix(int output);
    bool writeComp(int output);
    bool writeLimit(int output);
    bool writeDelayUnit();
    // The Gate page on InA and the Comp and Limit pages on Out1, each whole:
    // curve, captions and the page's channel.
    void showDynamicsPages();
    void rebuildCurves();

    EditorHost &m_host;
};

} // namespace marlo
