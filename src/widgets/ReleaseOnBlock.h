#pragma once
// A press whose release never comes: when a modal dialog takes the window
// while a mouse button is held on a widget, Qt hands that release to no one,
// and a widget that drags on press and move would go on dragging once the
// dialog has closed. Installed on a widget, this filter gives the widget the
// missing release itself, once per held button, at the pointer's last place,
// the moment the window is blocked.
#include <QObject>
#include <QPointF>

class QWidget;

namespace marlo {

class ReleaseOnBlock : public QObject
{
public:
    // Watches `widget` from now on and lives as long as it. Filters that
    // take the mouse events for themselves must be installed before, so
    // that this one still sees the presses.
    static void Install(QWidget &widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ReleaseOnBlock(QWidget &widget);

    QWidget &m_widget;
    Qt::MouseButtons m_held;
    QPointF m_at;
};

} // namespace marlo
