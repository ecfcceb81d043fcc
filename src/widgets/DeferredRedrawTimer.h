#pragma once
// A one-shot 1 ms timer that defers a redraw to the next turn of the message
// loop. Enabling it while it is enabled does not restart it, so any number
// of changes within one loop turn lead to one redraw. Its handler stops it
// first (fire() does that before raising timer()).
#include <QObject>
#include <QTimer>

namespace marlo {

class DeferredRedrawTimer : public QObject
{
    Q_OBJECT
public:
    DeferredRedrawTimer(QObject *parent, const QString &name);

    bool Enabled() const { return m_timer.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return m_timer.interval(); }

signals:
    void timer(marlo::DeferredRedrawTimer *sender);

private:
    void fire();
    QTimer m_timer;
};

} // namespace marlo
