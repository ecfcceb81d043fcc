#include "editors/TfmLinkSel.h"

#include "editors/ChannelLinking.h"
#include "editors/EditorHost.h"
#include "editors/GeqEditor.h"
#include "model/LUnitControl.h"
#include "pages/Page.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/DialogButton.h"

#include <QGroupBox>
#include <QLabel>

namespace marlo {

namespace {

constexpr int Width = 392;
constexpr int Height = 344;
constexpr int ColumnLeft = 20;
constexpr int ColumnPitch = 86;
constexpr int RowPitch = 32;
constexpr int ButtonWidth = 78;
constexpr int ButtonHeight = 26;

int LastOfKind(int channel)
{
    return IsOutputChannel(channel) ? ChannelCount - 1 : InputCount - 1;
}

int OwnBit(int channel)
{
    return 1 << KindBit(channel);
}

QString ButtonName(int member, int leader)
{
    return QStringLiteral("rzb") + ChannelMark(member) + (IsInputChannel(member) ? QStringLiteral("LinkIn")
                                                                                 : QStringLiteral("LinkOut")) +
           ChannelMark(leader);
}

constexpr int Out2 = InputCount + 1;
constexpr int Out3 = InputCount + 2;

// The click handler of each row; rows InA and Out1 hold only their diagonal
// and have none.
using RowHandler = void (TfmLinkSel::*)(BmpButton *);
constexpr RowHandler RowHandlers[ChannelCount] = {nullptr, &TfmLinkSel::rzbBLinkInAClick, nullptr,
                                                  &TfmLinkSel::rzb2LinkOut1Click, &TfmLinkSel::rzb3LinkOut1Click,
                                                  &TfmLinkSel::rzb4LinkOut1Click};

} // namespace

TfmLinkSel::TfmLinkSel(EditorHost &editors, ChannelLinking &linking, QWidget *parent)
    : QDialog(parent, kSystemMenuDialogFlags), m_editors(editors), m_linking(linking)
{
    setObjectName(QStringLiteral("fmLinkSel"));
    setFixedSize(Width, Height);
    for (bool outputs : {false, true}) {
        auto *group = new QGroupBox(this);
        group->setObjectName(outputs ? QStringLiteral("gbLinkSelOut") : QStringLiteral("gbLinkSelIn"));
        const int rows = outputs ? OutputCount : InputCount;
        group->setGeometry(12, outputs ? 120 : 8, Width - 24, 36 + rows * RowPitch);
        const int first = outputs ? InputCount : 0;
        for (int column = first; column < first + rows; ++column) {
            auto *heading = new QLabel(ChannelSuffix(column), group);
            heading->setObjectName(QStringLiteral("lbLinkSel") + ChannelSuffix(column));
            heading->setAlignment(Qt::AlignCenter);
            heading->setGeometry(ColumnLeft + (column - first) * ColumnPitch, 8, ButtonWidth, 20);
        }
        for (int member = first; member < first + rows; ++member) {
            // One GroupIndex per row: exactly one leader is down in each.
            for (int leader = first; leader <= member; ++leader) {
                auto *button = new BmpButton(group, ButtonName(member, leader), ChannelSuffix(member),
                                             KindBit(leader), member + 1, false, BmpButton::Look::Teal);
                button->setGeometry(ColumnLeft + (leader - first) * ColumnPitch, 32 + (member - first) * RowPitch,
                                    ButtonWidth, ButtonHeight);
                m_matrix[std::size_t(member)][std::size_t(leader)] = button;
                if (RowHandlers[member])
                    connect(button, &BmpButton::clickedButton, this, RowHandlers[member]);
            }
            // Every channel starts following nobody, as in a new image.
            m_matrix[std::size_t(member)][std::size_t(member)]->SetDown(true);
        }
    }
    m_bnSet = MakeDialogButton(this, QStringLiteral("bnSet"), QRect(Width / 2 - 110, Height - 46, 100, 32));
    m_bnExit = MakeDialogButton(this, QStringLiteral("bnExit"), QRect(Width / 2 + 10, Height - 46, 100, 32));
    connect(m_bnSet, &QPushButton::clicked, this, &TfmLinkSel::bnSetClick);
    connect(m_bnExit, &QPushButton::clicked, this, &TfmLinkSel::bnExitClick);
    RouteEnterKeys(*this);
}

void TfmLinkSel::showEvent(QShowEvent *event)
{
    setWindowTitle(m_editors.GetLanguageText(QStringLiteral("SID_LINK_TITLE")));
    m_bnSet->setText(m_editors.GetLanguageText(QStringLiteral("SID_SET")));
    m_bnExit->setText(m_editors.GetLanguageText(QStringLiteral("SID_EXIT")));
    // The matrix is not reloaded: it keeps what the last refresh or Exit put there.
    FMatrixChanged = 0;
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

BmpButton *TfmLinkSel::MatrixButton(int member, int leader) const
{
    if (!IsValidChannel(member) || !IsValidChannel(leader))
        return nullptr;
    return m_matrix[std::size_t(member)][std::size_t(leader)];
}

void TfmLinkSel::runClick(BmpButton *button)
{
    for (int member = 0; member < ChannelCount; ++member) {
        for (int leader = 0; leader <= member; ++leader) {
            if (m_matrix[std::size_t(member)][std::size_t(leader)] == button) {
                if (RowHandlers[member])
                    (this->*RowHandlers[member])(button);
                return;
            }
        }
    }
}

void TfmLinkSel::rowRule(BmpButton *sender)
{
    if (!sender)
        return;
    FMatrixChanged = 1;
    int member = -1;
    for (int row = 0; row < ChannelCount && member < 0; ++row) {
        for (BmpButton *button : m_matrix[std::size_t(row)]) {
            if (button == sender)
                member = row;
        }
    }
    if (member != Out2 && member != Out3)
        return;
    const bool followsNobody = Tag(sender) == KindBit(member);
    // Column `member` in the rows below: offered as a leader only while this
    // channel follows nobody.
    for (int below = member + 1; below < ChannelCount; ++below) {
        BmpButton *button = MatrixButton(below, member);
        if (!button)
            return;
        if (followsNobody) {
            button->setEnabled(true);
            continue;
        }
        const bool wasDown = button->Down();
        button->setEnabled(false);
        if (wasDown) {
            BmpButton *diagonal = MatrixButton(below, below);
            if (!diagonal)
                return;
            diagonal->SetDown(true);
            runClick(diagonal);
        }
    }
}

void TfmLinkSel::rzbBLinkInAClick(BmpButton *sender) { rowRule(sender); }
void TfmLinkSel::rzb2LinkOut1Click(BmpButton *sender) { rowRule(sender); }
void TfmLinkSel::rzb3LinkOut1Click(BmpButton *sender) { rowRule(sender); }
void TfmLinkSel::rzb4LinkOut1Click(BmpButton *sender) { rowRule(sender); }

void TfmLinkSel::SetLinkButtons(int leader, int mask)
{
    if (!IsValidChannel(leader))
        return;
    for (int member = leader; member <= LastOfKind(leader); ++member) {
        if (!(mask & OwnBit(member)))
            continue;
        BmpButton *button = MatrixButton(member, leader);
        if (!button)
            return;
        button->SetDown(true);
        runClick(button);
    }
}

void TfmLinkSel::ShowLinkButtons(int channel, int linkMask)
{
    // With the masks as the edits read them every row is pressed once: by
    // its own column when the channel leads or stands alone, else by its
    // leader's; so no row keeps a leader that an earlier image left in it.
    SetLinkButtons(channel, linkMask);
}

void TfmLinkSel::ShowStoredMasks()
{
    for (int channel = 0; channel < ChannelCount; ++channel)
        ShowLinkButtons(channel, m_editors.Model().GetEffectiveLink(channel));
}

void TfmLinkSel::ResetChannelCaptions()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        BmpButton *diagonal = MatrixButton(channel, channel);
        if (!diagonal)
            return;
        const bool followsNobody = diagonal->Down();
        m_linking.UpdateShowCurveButtons(channel, followsNobody);
        if (followsNobody)
            m_linking.UpdateLinkCaption(channel, channel);
    }
}

void TfmLinkSel::ApplyLinkCaptions()
{
    for (int leader = 0; leader < ChannelCount; ++leader) {
        for (int member = leader; member <= LastOfKind(leader); ++member) {
            BmpButton *button = MatrixButton(member, leader);
            if (button && button->Down())
                m_linking.UpdateLinkCaption(leader, member);
        }
    }
}

void TfmLinkSel::bnSetClick()
{
    LUnitControl &model = m_editors.Model();
    // A member is new where the masks as shown before Set did not hold it;
    // a mask is stored where the image's own word differs from the column,
    // so Set also stores the reading of masks that came in malformed.
    std::array<int, ChannelCount> shown{};
    for (int channel = 0; channel < ChannelCount; ++channel)
        shown[std::size_t(channel)] = model.GetEffectiveLink(channel);
    bool changed = false;
    // Inputs, then outputs; column by column, each column top to bottom. A
    // new member gets its leader's settings before the leader's mask is
    // stored, so an offline copy still finds the member's old group.
    for (int leader = 0; leader < ChannelCount; ++leader) {
        int mask = 0;
        for (int member = leader; member <= LastOfKind(leader); ++member) {
            BmpButton *button = MatrixButton(member, leader);
            if (!button)
                return;
            if (!button->Down())
                continue;
            mask |= OwnBit(member);
            if (!(shown[std::size_t(leader)] & OwnBit(member))) {
                m_linking.UpdateLinkCaption(leader, member);
                m_linking.CopyChannel(leader, member, false);
                changed = true;
            }
        }
        if (mask != model.GetLink(leader)) {
            m_linking.SetLinkMask(leader, mask);
            changed = true;
        }
    }
    if (changed) {
        // The GEQ page shows the bank of the new groups at once: while
        // connected, the read-back and its refresh come later.
        GeqEditor(m_editors).ReselectGeqInput();
        m_linking.ResyncAfterLink();
        ResetChannelCaptions();
        if (BmpButton *gain = m_editors.PageButton(PageGain)) {
            m_editors.SwitchPage(gain);
            gain->SetDown(true);
        }
    }
    done(QDialog::Accepted);
}

void TfmLinkSel::bnExitClick()
{
    if (FMatrixChanged)
        ShowStoredMasks();
    done(QDialog::Rejected);
}

} // namespace marlo
