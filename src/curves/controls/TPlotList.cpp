/*
 * Keeps plots in a singly linked list of members, looked up by id, each owning its X and Y arrays.
 * Adding an id already present overwrites only its points and keeps its colour and style. The
 * arrays are reallocated only when the point count changes. New members and copies go on at the
 * head, so a copied list runs in reverse order.
 */
#include "curves/controls/TPlotList.h"

#include <algorithm>

namespace marlo {

namespace {
double *copyOf(const double *src, int n)
{
    // No points gives a null array, which FreePlotData's delete[] accepts.
    if (n <= 0)
        return nullptr;
    double *d = new double[std::size_t(n)];
    std::copy(src, src + n, d);
    return d;
}
} // namespace

TPlotListMember::TPlotListMember(const TPlotListMember &source)
    : X(copyOf(source.X, source.NumPoints)),
      Y(copyOf(source.Y, source.NumPoints)),
      PlotColor(source.PlotColor),
      PlotStyle(source.PlotStyle),
      NumPoints(source.NumPoints),
      PlotId(source.PlotId)
{
}

TPlotListMember::~TPlotListMember() { FreePlotData(); }

void TPlotListMember::FreePlotData()
{
    delete[] X;
    delete[] Y;
    X = nullptr;
    Y = nullptr;
}

TPlotList::TPlotList(const TPlotList &source)
{
    for (const TPlotListMember *m = source.Head; m; m = m->Next) {
        auto *c = new TPlotListMember(*m);
        c->Next = Head;
        Head = c;
    }
}

TPlotList::~TPlotList() { ClearPlots(); }

void TPlotList::ClearPlots()
{
    while (Head) {
        TPlotListMember *next = Head->Next;
        delete Head;
        Head = next;
    }
}

bool TPlotList::FindPlot(TPlotListMember *&out, int id) const
{
    for (TPlotListMember *m = Head; m; m = m->Next) {
        if (m->PlotId == id) {
            out = m;
            return true;
        }
    }
    out = nullptr;
    return false;
}

bool TPlotList::AddPlot(const double *x, const double *y, int n, int id, const QColor &colour, TMyPlotStyle style)
{
    if (n < 0)
        n = 0;
    TPlotListMember *m = nullptr;
    if (FindPlot(m, id)) {
        // With equal counts the arrays are reused: 512 points over 512 are copied in place, while
        // 256 over 512 frees the arrays and allocates 256.
        if (m->NumPoints == n && n > 0) {
            std::copy(x, x + n, m->X);
            std::copy(y, y + n, m->Y);
        } else {
            m->FreePlotData();
            m->X = copyOf(x, n);
            m->Y = copyOf(y, n);
            m->NumPoints = n;
        }
        // True means an existing plot was updated, and false that a new one was added.
        return true;
    }
    m = new TPlotListMember;
    m->X = copyOf(x, n);
    m->Y = copyOf(y, n);
    m->NumPoints = n;
    m->PlotId = id;
    m->PlotColor = colour;
    m->PlotStyle = style;
    m->Next = Head;
    Head = m;
    return false;
}

void TPlotList::AddPlots(const TPlotList &other)
{
    for (const TPlotListMember *m = other.Head; m; m = m->Next)
        AddPlot(m->X, m->Y, m->NumPoints, m->PlotId, m->PlotColor, m->PlotStyle);
}

bool TPlotList::RemovePlotById(int id)
{
    // Walking a pointer to the link lets the same code unlink the head and any inner member.
    TPlotListMember **link = &Head;
    while (*link) {
        if ((*link)->PlotId == id) {
            TPlotListMember *dead = *link;
            *link = dead->Next;
            delete dead;
            return true;
        }
        link = &(*link)->Next;
    }
    return false;
}

} // namespace marlo
