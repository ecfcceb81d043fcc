#pragma once
// The link dialog: a matrix in which each channel picks the channel it
// follows, among the channels of its kind to its left. Set applies the
// matrix; Exit puts it back to the stored link masks.
#include <QDialog>

#include <array>

class QPushButton;

namespace marlo {

class BmpButton;
class ChannelLinking;
class EditorHost;

class TfmLinkSel : public QDialog
{
    Q_OBJECT
public:
    TfmLinkSel(EditorHost &editors, ChannelLinking &linking, QWidget *parent = nullptr);

    // The button of `member`'s row in `leader`'s column, or null where the
    // matrix has none (another kind, or a leader to the member's right).
    BmpButton *MatrixButton(int member, int leader) const;

    // Presses the buttons of the leader's column for the rows in `mask`, each
    // with its row's rule.
    void SetLinkButtons(int leader, int mask);
    // The channel's column from its mask as the edits read it (the model's
    // effective mask), so that the matrix shows what an edit does: a channel
    // in two groups shows in the first, one left without a group as
    // following nobody.
    void ShowLinkButtons(int channel, int linkMask);
    // Every row as the stored masks have it.
    void ShowStoredMasks();
    // Curve toggles and own captions of the channels that follow nobody.
    void ResetChannelCaptions();
    // "3=1" captions of the members.
    void ApplyLinkCaptions();

    // The rule of rows InB, Out2, Out3 and Out4: a channel that follows a
    // leader is offered to nobody as a leader.
    void rzbBLinkInAClick(BmpButton *sender);
    void rzb2LinkOut1Click(BmpButton *sender);
    void rzb3LinkOut1Click(BmpButton *sender);
    void rzb4LinkOut1Click(BmpButton *sender);
    void bnSetClick();
    void bnExitClick();
    void reject() override { bnExitClick(); }

    int MatrixChanged() const { return FMatrixChanged; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs the click of a matrix button as the user's would: the row's rule.
    void runClick(BmpButton *button);
    void rowRule(BmpButton *sender);

    EditorHost &m_editors;
    ChannelLinking &m_linking;
    int FMatrixChanged = 0;
    // [member][leader], by ChannelIndex.
    std::array<std::array<BmpButton *, 6>, 6> m_matrix{};
    QPushButton *m_bnSet;
    QPushButton *m_bnExit;
};

} // namespace marlo
