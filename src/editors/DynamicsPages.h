#pragma once
// What the Gate, Comp and Limit editors do alike: store one field of a
// channel's record, and show a channel on the page (its curve, title, meter
// heading and the page's own channel). Each editor keeps its own handlers,
// channel check and the moment it redraws; only the shared steps live here.
#include "editors/EditorHost.h"
#include "editors/HostLanguage.h"
#include "editors/TransferCurves.h"
#include "pages/Page.h"
#include "widgets/ControlIndex.h"
#include "widgets/TransferPlot.h"

#include <QLabel>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace marlo {

// A threshold travels as its step word: the fader position plus this.
constexpr int ThresholdWordOffset = 180;

// Field 0 of every dynamics record is its threshold; the others go in as
// they are. A field past the table leaves the record as it was, so the
// caller still sends it unchanged.
template <class Record, std::size_t N>
void StoreDynamicsField(Record &record, std::uint16_t Record::*const (&fields)[N], int field, int value)
{
    if (field < 0 || field >= int(N))
        return;
    record.*fields[field] = std::uint16_t(field == 0 ? value + ThresholdWordOffset : value);
}

// The page's channel, in the editor's state and on the page, whose level
// meter follows at once.
template <class PageType>
void SetDynamicsPageChannel(EditorHost &host, int pageIndex, int &stateChannel, int channel)
{
    stateChannel = channel;
    if (auto *page = host.Controls().Find<PageType>(QStringLiteral("page") + PageGroupSuffix(pageIndex)))
        page->SetPageChannel(channel);
}

// The controls that name the channel a dynamics page shows.
struct DynamicsPageControls
{
    const char *plot;
    const char *title;
    const char *head;
};

// `curve` on the plot, then the title and meter heading of `channel` and
// the page's channel, so the page never names two channels at once.
template <class PageType>
void ShowDynamicsChannel(EditorHost &host, const DynamicsPageControls &names, int pageIndex, int &stateChannel,
                         int channel, const TransferCurve &curve, const QString &headText)
{
    if (auto *plot = host.Controls().Find<TransferPlot>(QLatin1String(names.plot)))
        ShowTransferCurve(*plot, curve);
    if (auto *title = host.Controls().Find<QLabel>(QLatin1String(names.title)))
        title->setText(PageType::Title(channel, HostLanguage(host)));
    if (auto *head = host.Controls().Find<QLabel>(QLatin1String(names.head)))
        head->setText(headText);
    SetDynamicsPageChannel<PageType>(host, pageIndex, stateChannel, channel);
}

} // namespace marlo
