/*
 * Wraps a single-shot QTimer so that repeated enabling yields one timer() signal; fire() stops it
 * first, so Enabled() reads false inside handlers.
 */
#include "widgets/DeferredRedrawTimer.h"
namespace marlo {
DeferredRedrawTimer::DeferredRedrawTimer(QObject *parent, const QString &name) : QObject(parent)
{ setObjectName(name); m_timer.setInterval(1); m_timer.setSingleShot(true); connect(&m_timer, &QTimer::timeout, this, &DeferredRedrawTimer::fire); }
void DeferredRedrawTimer::SetEnabled(bool enabled) { if (!enabled) m_timer.stop(); else if (!m_timer.isActive()) m_timer.start(); }
void DeferredRedrawTimer::fire() { m_timer.stop(); emit timer(this); }
}
