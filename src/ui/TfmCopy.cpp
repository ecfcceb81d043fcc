/*
 * Copies one channel's processing onto another channel of the same kind. CopyGroup builds two
 * groups, one over the inputs and one over the outputs. Each group has a source list, an arrow, a
 * destination list and a copy button tagged 0 or 1. Both buttons call bnInChCopyClick, which reads
 * the tag to choose the pair of lists and passes the channel numbers to the host. The widgets live
 * as long as the dialog, so the picks in the lists survive between showings.
 */
#include "TfmCopy.h"

#include "DialogHost.h"
#include "model/ParameterRecords.h"
#include "widgets/ComboBox.h"
#include "widgets/ControlTags.h"
#include "widgets/DialogButton.h"

#include <QGroupBox>
#include <QLabel>

namespace marlo {

namespace {

constexpr int Width = 345;
constexpr int Height = 257;

// One group: source, an arrow, destination and its copy button.
QGroupBox *CopyGroup(QWidget *parent, const QString &name, int top, int first, int count, QComboBox *&source,
                     QComboBox *&destination, QPushButton *&copy, const QString &kind, int tag)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(name);
    // The group width leaves a 14-pixel margin on each side of the 345-pixel dialog.
    group->setGeometry(14, top, Width - 28, 86);
    QStringList items;
    // The items list channels first to first + count - 1 by suffix, so a list index equals the
    // channel number minus first.
    for (int c = first; c < first + count; ++c)
        items << ChannelSuffix(c);
    auto combo = [&](const QString &comboName, int left, int index) {
        // The window's own list: the window's style sheet takes the
        // platform's drop-down arrow away, this one paints it back.
        auto *box = new ComboBox(group, comboName, items, index);
        box->setGeometry(left, 30, 80, 26);
        return box;
    };
    // The source list opens on the group's first channel and the destination on its second, so the
    // starting picks never name the same channel.
    source = combo(QStringLiteral("cb") + kind + QStringLiteral("Source"), 14, 0);
    auto *arrow = new QLabel(QStringLiteral("\u2192"), group);
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setGeometry(96, 30, 30, 26);
    destination = combo(QStringLiteral("cb") + kind + QStringLiteral("Destination"), 128, 1);
    copy = MakeDialogButton(group, QStringLiteral("bn") + kind + QStringLiteral("ChCopy"), QRect(222, 28, 80, 30));
    // The tag tells bnInChCopyClick which group's lists to read.
    SetTag(copy, tag);
    return group;
}

} // namespace

TfmCopy::TfmCopy(DialogHost &host, QWidget *parent) : QDialog(parent, kSystemMenuDialogFlags), m_host(host)
{
    setObjectName(QStringLiteral("fmCopy"));
    setFixedSize(Width, Height);
    CopyGroup(this, QStringLiteral("gbInCopy"), 12, 0, InputCount, m_cbInSource, m_cbInDestination, m_bnInChCopy,
              QStringLiteral("In"), 0);
    CopyGroup(this, QStringLiteral("gbOutCopy"), 108, InputCount, OutputCount, m_cbOutSource, m_cbOutDestination,
              m_bnOutChCopy, QStringLiteral("Out"), 1);
    m_bnExit = MakeDialogButton(this, QStringLiteral("bnExit"), QRect((Width - 100) / 2, Height - 46, 100, 32));
    for (QPushButton *copy : {m_bnInChCopy, m_bnOutChCopy})
        connect(copy, &QPushButton::clicked, this, [this, copy] { bnInChCopyClick(copy); });
    connect(m_bnExit, &QPushButton::clicked, this, &TfmCopy::bnExitClick);
    RouteEnterKeys(*this);
}

void TfmCopy::showEvent(QShowEvent *event)
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_COPY_TITLE")));
    m_bnInChCopy->setText(m_host.GetLanguageText(QStringLiteral("SID_COPY")));
    m_bnOutChCopy->setText(m_host.GetLanguageText(QStringLiteral("SID_COPY")));
    m_bnExit->setText(m_host.GetLanguageText(QStringLiteral("SID_EXIT")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmCopy::bnInChCopyClick(QObject *sender)
{
    // Any sender that is not a push button is ignored.
    if (!qobject_cast<QPushButton *>(sender))
        return;
    // Level polling stops only when a copy really goes out (the copy itself
    // sees to that): a copy onto itself or without a processor must leave
    // the meters running.
    if (Tag(sender) == 1)
        m_host.CopyChannel(m_cbOutSource->currentIndex() + InputCount,
                           m_cbOutDestination->currentIndex() + InputCount, true);
    else if (Tag(sender) == 0)
        m_host.CopyChannel(m_cbInSource->currentIndex(), m_cbInDestination->currentIndex(), true);
}

} // namespace marlo
