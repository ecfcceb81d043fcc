#pragma once
// A control's Tag (its channel, band, source, unit or page number) and its
// GroupIndex, read and written through one pair of functions for every class
// of the window, the plot and band-table controls included.
#include <QString>

class QObject;

namespace marlo {

int Tag(const QObject *control);
void SetTag(QObject *control, int tag);

// 0 means "no group".
int GroupIndex(const QObject *control);
void SetGroupIndex(QObject *control, int group);

// The text that ends the name of every per-channel control: "InA", "InB",
// "Out1".."Out4" for channels 0..5.
QString ChannelSuffix(int channel);

// The letter or digit that names a channel inside other names: A, B, 1..4.
QString ChannelMark(int channel);

// The toggle that overlays channel `shown`'s curve on a view: "vrbShow", the
// channel's mark, and the view's suffix ("InA".."Out4", or "Gain").
inline QString OverlayToggleName(int shown, const QString &viewSuffix)
{
    return QStringLiteral("vrbShow") + ChannelMark(shown) + viewSuffix;
}

// The name of a per-channel control: its prefix (with any inner part) and
// the channel's suffix ("isGainOut2").
inline QString ControlName(const char *prefix, int channel)
{
    return QLatin1String(prefix) + ChannelSuffix(channel);
}

} // namespace marlo
