/*
 * Reads and writes a control's Tag and GroupIndex as dynamic properties. Plot and band-table
 * controls also keep their Tag in their own member. It also builds the channel name parts used in
 * per-channel control names.
 */
#include "widgets/ControlTags.h"

#include "curves/controls/FFTDrawControl.h"
#include "curves/controls/PeqTableBase.h"

#include <QObject>
#include <QVariant>

namespace marlo {

namespace {
constexpr char TagProperty[] = "Tag";
constexpr char GroupProperty[] = "GroupIndex";
} // namespace

int Tag(const QObject *control)
{
    // A null control reads as Tag 0.
    if (!control)
        return 0;
    // The plot and band-table controls keep their Tag as a member of their
    // own; every other control carries it as a property.
    if (auto *plot = qobject_cast<const FFTDrawControl *>(control))
        return plot->GetTag();
    if (auto *table = qobject_cast<const PeqTableBase *>(control))
        return table->GetTag();
    // A control without the property gives an invalid QVariant, which toInt() turns into 0.
    return control->property(TagProperty).toInt();
}

void SetTag(QObject *control, int tag)
{
    if (!control)
        return;
    if (auto *plot = qobject_cast<FFTDrawControl *>(control))
        plot->SetTag(tag);
    else if (auto *table = qobject_cast<PeqTableBase *>(control))
        table->SetTag(tag);
    // The property is set for plot and table controls too, so the member and the property hold the
    // same value.
    control->setProperty(TagProperty, tag);
}

int GroupIndex(const QObject *control)
{
    return control ? control->property(GroupProperty).toInt() : 0;
}

void SetGroupIndex(QObject *control, int group)
{
    if (control)
        control->setProperty(GroupProperty, group);
}

QString ChannelSuffix(int channel)
{
    // Channel 0 gives "InA" and channel 1 gives "InB".
    if (channel == 0 || channel == 1)
        return QStringLiteral("In") + QChar(u'A' + channel);
    // Channel 2 gives "Out1" and channel 5 gives "Out4". Any other channel gives an empty suffix.
    if (channel >= 2 && channel <= 5)
        return QStringLiteral("Out") + QChar(u'1' + (channel - 2));
    return {};
}

QString ChannelMark(int channel)
{
    if (channel == 0 || channel == 1)
        return QString(QChar(u'A' + channel));
    // Channel 2 gives "1" and channel 5 gives "4". Any channel outside 0..5 gives an empty string.
    if (channel >= 2 && channel <= 5)
        return QString::number(channel - 1);
    return {};
}

} // namespace marlo
