/*
 * Sends clicks on the Matrix page's block-diagram labels to the pages where each block is edited,
 * and gives the labels a hand cursor while the mouse is over them. Each click handler checks or
 * ignores its sender and picks a page button: by the label's channel tag for HP/LP, or a fixed
 * page for Gate, Delay, Comp and Limit. It then passes that button to open, which switches the
 * page, presses that button and releases the Matrix button. The GEQ handler opens its page first
 * and picks the input's selector only after that succeeds.
 */
#include "editors/BlockDiagram.h"

#include "editors/EditorHost.h"
#include "model/ParameterRecords.h"
#include "pages/Page.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"

#include <QLabel>

namespace marlo {

namespace {

// Each row holds a name prefix, whether input rows carry it, whether output rows carry it, and
// where it leads. Seven prefixes are set for the input rows and eight for the output rows.
constexpr BlockDiagram::Label DiagramLabels[] = {
    {"lbMatrixChName", true, true, BlockDiagram::Leads::NameDialog},
    {"lbMatrixGain", true, true, BlockDiagram::Leads::ChannelPage},
    {"lbMatrixPeq", true, true, BlockDiagram::Leads::ChannelPage},
    {"lbMatrixHpLp", true, false, BlockDiagram::Leads::ChannelPage},
    {"lbMatrixXover", false, true, BlockDiagram::Leads::ChannelPage},
    {"lbMatrixMute", false, true, BlockDiagram::Leads::ChannelPage},
    {"lbMatrixGate", true, false, BlockDiagram::Leads::GatePage},
    {"lbMatrixGeq", true, false, BlockDiagram::Leads::GeqPage},
    {"lbMatrixDelay", true, true, BlockDiagram::Leads::DelayPage},
    {"lbMatrixComp", false, true, BlockDiagram::Leads::CompPage},
    {"lbMatrixPhase", false, true, BlockDiagram::Leads::LimitPage},
};

} // namespace

std::span<const BlockDiagram::Label> BlockDiagram::Labels()
{
    // The span views a static array, so it stays valid for the whole run.
    return DiagramLabels;
}

bool BlockDiagram::open(BmpButton *pageButton)
{
    // A missing button, for example one Find could not locate, returns false so that a caller can
    // stop.
    if (!pageButton)
        return false;
    // The switch runs first. The button is pressed and the Matrix button released afterwards, so
    // the two buttons end in the right state.
    m_host.SwitchPage(pageButton);
    pageButton->SetDown(true);
    if (BmpButton *matrix = m_host.PageButton(PageMatrix))
        matrix->SetDown(false);
    return true;
}

void BlockDiagram::lbMatrixHpLpInAClick(QObject *sender)
{
    // Only a QLabel sender is taken. Its Tag is the channel, and each channel has a page button
    // named "rzbMenu" plus its suffix.
    if (!qobject_cast<QLabel *>(sender))
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    open(m_host.Controls().Find<BmpButton>(QStringLiteral("rzbMenu") + ChannelSuffix(channel)));
}

// The Gate, Delay, Comp and Limit pages show every channel: their labels
// open the page as it stands, whichever row they sit in.
void BlockDiagram::lbMatrixGateInAClick(QObject *) { open(m_host.PageButton(PageGate)); }
void BlockDiagram::lbMatrixDelayInAClick(QObject *) { open(m_host.PageButton(PageDelay)); }
void BlockDiagram::lbMatrixCompOut1Click(QObject *) { open(m_host.PageButton(PageComp)); }
void BlockDiagram::lbMatrixPhaseOut1Click(QObject *) { open(m_host.PageButton(PageLimit)); }

void BlockDiagram::lbMatrixGeqInAClick(QObject *sender)
{
    if (!qobject_cast<QLabel *>(sender))
        return;
    // If the GEQ page button is missing, the input's selector is never touched.
    if (!open(m_host.Controls().Find<BmpButton>(QStringLiteral("rzbMenuGeq"))))
        return;
    const int input = Tag(sender);
    // Only an input tag picks a selector; the table gives GEQ labels to the input rows alone.
    if (!IsInputChannel(input))
        return;
    if (auto *selector = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbGeqSel") + ChannelSuffix(input))) {
        // The selector's click runs as a real click would, and then the selector is shown pressed.
        m_host.ClickGeqSelector(selector);
        selector->SetDown(true);
    }
}

void BlockDiagram::lbMatrixChNameInAMouseMove(QObject *sender)
{
    // The cursor is set on every move, so it does not depend on an enter event.
    if (auto *label = qobject_cast<QLabel *>(sender))
        label->setCursor(Qt::PointingHandCursor);
}

void BlockDiagram::lbMatrixChNameInAMouseLeave(QObject *sender)
{
    // unsetCursor returns the label to the cursor it inherits instead of forcing an arrow.
    if (auto *label = qobject_cast<QLabel *>(sender))
        label->unsetCursor();
}

} // namespace marlo
