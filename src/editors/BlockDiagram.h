#pragma once
// The block diagram of the Matrix page as a way around the editor: each
// block opens the page where it is edited, and every label of the diagram
// shows the hand while the mouse is over it.
#include <span>

class QObject;

namespace marlo {

class BmpButton;
class EditorHost;

class BlockDiagram
{
public:
    // Where a block's label leads.
    enum class Leads {
        ChannelPage, // the label's own channel page ("GAIN" and "MUTE" too)
        GatePage,
        GeqPage,     // with the label's input chosen on it
        DelayPage,
        CompPage,
        LimitPage,
        NameDialog,  // the channel-name labels (their click is the name dialog's)
    };
    struct Label
    {
        const char *prefix; // the label's name without its channel suffix
        bool inputs;        // carried by the input rows
        bool outputs;       // carried by the output rows
        Leads leads;
    };
    // The 46 labels of the diagram, by name prefix.
    static std::span<const Label> Labels();

    explicit BlockDiagram(EditorHost &host) : m_host(host) {}

    void lbMatrixHpLpInAClick(QObject *sender);
    void lbMatrixGateInAClick(QObject *sender);
    void lbMatrixGeqInAClick(QObject *sender);
    void lbMatrixDelayInAClick(QObject *sender);
    void lbMatrixCompOut1Click(QObject *sender);
    void lbMatrixPhaseOut1Click(QObject *sender);

    void lbMatrixChNameInAMouseMove(QObject *sender);
    void lbMatrixChNameInAMouseLeave(QObject *sender);

private:
    // Runs the page switch for `pageButton` as its click would and leaves the
    // Matrix page's button up.
    bool open(BmpButton *pageButton);

    EditorHost &m_host;
};

} // namespace marlo
