#pragma once
// Lookups and small steps the equaliser editors share: a channel's control
// by prefix, a band button by band, whether a band index names a band the
// table has, and the page update of a curve model's plot.
#include "editors/EditorHost.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "curves/controls/PeqTableBase.h"
#include "curves/response/Plot.h"
#include "curves/response/PlotCanvas.h"

#include <QString>

namespace marlo {

class BmpButton;

namespace eq {

// `prefix` followed by the channel's suffix; null when missing or of
// another class.
template <class T>
T *Find(EditorHost &host, const char *prefix, int channel)
{
    return host.Controls().Find<T>(QLatin1String(prefix) + ChannelSuffix(channel));
}

// The band button `rzbEq` + (band + 1) of the channel.
inline QString BandButtonName(int band, int channel)
{
    return QStringLiteral("rzbEq%1").arg(band + 1) + ChannelSuffix(channel);
}

// A table's current band may be "none" (15 after the panels were reset):
// only an index below the table's band count names a band.
inline bool IsBand(const PeqTableBase &table, int band)
{
    return band >= 0 && band < table.GetChannelNumber();
}

// The curve model's overlays painted and the page copied to the screen.
inline void UpdateCurvePage(Plot &plot)
{
    if (PlotCanvas *canvas = plot.Draw())
        canvas->UpdateCurvePage();
}

} // namespace eq
} // namespace marlo
