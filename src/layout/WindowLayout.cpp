#include "layout/WindowLayout.h"

#include "layout/LayoutRules.h"

#include <QSet>

namespace marlo {

namespace {

using namespace layoutrules;

struct Extras
{
    qint64 height = 0; // d
    qint64 width = 0;  // w
    qint64 column = 0; // W3
};

int Evaluate(const Formula &f, const Extras &extras, int row)
{
    const qint64 e = f.extra == Extra::Height ? extras.height
                     : f.extra == Extra::Width ? extras.width
                                               : extras.column;
    // 64 bits: the products come before the division and must not wrap on
    // a very large window.
    qint64 value = (f.num * e) / f.den;
    if (f.spread)
        value *= row + 1;
    value += qint64(f.stride) * row + f.base;
    return int(value);
}

void SetEdge(QRect &rect, Edge edge, int value)
{
    // Left and Top move the control; Width and Height keep its other edges.
    switch (edge) {
    case Edge::Left:
        rect.moveLeft(value);
        break;
    case Edge::Top:
        rect.moveTop(value);
        break;
    case Edge::Width:
        rect.setWidth(value);
        break;
    case Edge::Height:
        rect.setHeight(value);
        break;
    }
}

// Working geometry: the input's, overlaid with what the pass has set so far,
// so later steps see the new width of a line or the new top of a row.
class Canvas
{
public:
    explicit Canvas(const QHash<QString, QRect> &current) : m_current(current) {}

    std::optional<QRect> Get(const QString &name) const
    {
        if (auto it = m_result.geometry.constFind(name); it != m_result.geometry.cend())
            return *it;
        if (auto it = m_current.constFind(name); it != m_current.cend())
            return *it;
        return std::nullopt;
    }
    void Set(const QString &name, const QRect &rect) { m_result.geometry.insert(name, rect); }
    LayoutResult &Result() { return m_result; }

private:
    const QHash<QString, QRect> &m_current;
    LayoutResult m_result;
};

void RunRules(Canvas &canvas, const std::vector<Rule> &rules, const Extras &extras)
{
    for (const Rule &rule : rules) {
        for (const Member &member : MembersOf(rule.stem, rule.members)) {
            std::optional<QRect> rect = canvas.Get(member.name);
            if (!rect)
                continue; // not built: nothing to lay out
            SetEdge(*rect, rule.edge, Evaluate(rule.value, extras, member.row));
            canvas.Set(member.name, *rect);
        }
    }
}

// The handle sits on its line at the fader's share of the line's length,
// 40 px in from the line's left end and 50 px from its right end; the time
// label rides beside it.
void PlaceDelayHandles(Canvas &canvas, const LayoutInput &input)
{
    for (int c = 0; c < DelayRowCount; ++c) {
        const std::optional<DelayFaderState> &fader = input.delayFaders[c];
        // A fader without a range has no share to show; leave its handle.
        if (!fader || fader->max <= 0)
            continue;
        const DelayRowNames names = DelayRow(c);
        const std::optional<QRect> line = canvas.Get(names.line);
        std::optional<QRect> handle = canvas.Get(names.handle);
        if (!line || !handle)
            continue;
        const qint64 travel = line->width() - 90;
        handle->moveLeft(int(qint64(fader->position) * travel / fader->max + 40));
        canvas.Set(names.handle, *handle);
        if (std::optional<QRect> label = canvas.Get(names.timeLabel)) {
            label->moveTo(handle->left() + 30, handle->top() + handle->height() / 4);
            canvas.Set(names.timeLabel, *label);
        }
    }
}

} // namespace

LayoutResult ComputeWindowLayout(const LayoutInput &input)
{
    const int width = input.window.width();
    const int height = input.window.height();
    Canvas canvas(input.geometry);
    LayoutResult &result = canvas.Result();
    result.scroll = width < LayoutMinWidth || height < LayoutMinHeight;

    Extras extras;
    extras.height = height - LayoutMinHeight;
    extras.width = width - LayoutMinWidth;
    extras.column = extras.width / 3;
    if (height >= LayoutMinHeight) {
        result.extraHeight = int(extras.height);
        RunRules(canvas, VerticalRules(), extras);
    }
    if (width >= LayoutMinWidth)
        RunRules(canvas, HorizontalRules(), extras);
    PlaceDelayHandles(canvas, input);
    return std::move(result);
}

const QStringList &RequiredLayoutNames()
{
    static const QStringList names = [] {
        QStringList list;
        QSet<QString> seen;
        auto add = [&](const QString &name) {
            if (!seen.contains(name)) {
                seen.insert(name);
                list.append(name);
            }
        };
        for (const auto *rules : {&VerticalRules(), &HorizontalRules()})
            for (const Rule &rule : *rules)
                for (const Member &member : MembersOf(rule.stem, rule.members))
                    add(member.name);
        for (int c = 0; c < DelayRowCount; ++c) {
            const DelayRowNames row = DelayRow(c);
            for (const QString &name : {row.fader, row.line, row.handle, row.timeLabel})
                add(name);
        }
        return list;
    }();
    return names;
}

} // namespace marlo
