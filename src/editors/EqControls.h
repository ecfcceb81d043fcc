#pragma once
// Lookups and small steps the equaliser editors share: a channel's control
// by prefix, a band button by band, whether a band index names a band the
// table has, the type byte a band's edit goes out with, and the page update
// of a curve model's plot.
#include "curves/controls/PeqTableBase.h"
#include "curves/response/Plot.h"
#include "curves/response/PlotCanvas.h"
#include "editors/EditorHost.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"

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

// Whether a type byte is one of the band types the table lists.
inline bool IsListedPeqType(int type)
{
    return type >= 0 && type < PeqTypeCount;
}

// The type byte an edit of a band goes out with: the table's type, or, when
// the table lists none (a processor can hold a type beyond the list), the
// byte stored for the band as the processor sent it. An edit of frequency,
// gain or Q thus never changes what the processor holds as the type.
inline int BandTypeToSend(EditorHost &host, const PeqTableBase &table, int channel, int band)
{
    const int shown = table.GetTypeValue(band);
    return IsListedPeqType(shown) ? shown : host.Model().GetPeqBand(channel, band).BandType;
}

// The curve model's overlays painted and the page copied to the screen.
inline void UpdateCurvePage(Plot &plot)
{
    if (PlotCanvas *canvas = plot.Draw())
        canvas->UpdateCurvePage();
}

} // namespace eq
} // namespace marlo
