#pragma once
// The curves of a plot control: a singly linked list keyed by id, newest
// first. Members own their point arrays.
#include "curves/controls/PlotEnums.h"

#include <QColor>

namespace marlo {

class TPlotListMember
{
public:
    TPlotListMember() = default;
    TPlotListMember(const TPlotListMember &source);
    TPlotListMember &operator=(const TPlotListMember &) = delete;
    ~TPlotListMember();
    void FreePlotData();

    double *X = nullptr;
    double *Y = nullptr;
    QColor PlotColor;
    TMyPlotStyle PlotStyle = TMyPlotStyle::Line;
    int NumPoints = 0;
    int PlotId = 0;
    TPlotListMember *Next = nullptr;
};

class TPlotList
{
public:
    TPlotList() = default;
    // The copy holds the members in reverse order.
    TPlotList(const TPlotList &source);
    TPlotList &operator=(const TPlotList &) = delete;
    ~TPlotList();

    void ClearPlots();
    bool FindPlot(TPlotListMember *&out, int id) const;
    // True when the id existed: its points were replaced, colour and style kept.
    bool AddPlot(const double *x, const double *y, int n, int id, const QColor &colour, TMyPlotStyle style);
    void AddPlots(const TPlotList &other);
    bool RemovePlotById(int id);

    TPlotListMember *Head = nullptr;
};

} // namespace marlo
