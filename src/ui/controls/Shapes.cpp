/*
 * Simple painted frames and widgets for named areas. Each fills its rect with a fixed colour, or
 * with a settable one for RoundedShape, and each setter calls update() so the next paint uses the
 * new value. PaintBox paints nothing itself; it hands its painter and rect to the callback given
 * to SetPainter.
 */
#include "Shapes.h"
#include "ControlTags.h"
#include <QPainter>
namespace marlo {
// Provisional: replaced by the full controls.
GroupBox::GroupBox(QWidget *parent, const QString &name, const QString &caption) : QFrame(parent), m_caption(caption) { setObjectName(name); }
void GroupBox::SetCaption(const QString &c) { m_caption = c; update(); }
void GroupBox::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), QColor(0x27, 0x32, 0x3a)); }
Panel::Panel(QWidget *parent, const QString &name, bool background) : QFrame(parent), m_background(background) { setObjectName(name); }
// The background fill has the same value as theme::Window; the other is a lighter grey.
void Panel::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), m_background ? QColor(0x1e, 0x27, 0x2e) : QColor(0x2c, 0x38, 0x40)); }
RoundedShape::RoundedShape(QWidget *parent, const QString &name, const QColor &fill) : QWidget(parent), m_fill(fill) { setObjectName(name); }
void RoundedShape::SetFill(const QColor &f) { m_fill = f; update(); }
// Pulling the right and bottom edges in by one pixel keeps the pen's outline inside the widget. A
// radius of 4 matches theme::Radius.
void RoundedShape::paintEvent(QPaintEvent *) { QPainter p(this); p.setBrush(m_fill); p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4); }
DelayHandle::DelayHandle(QWidget *parent, const QString &name, int tag) : QWidget(parent) { setObjectName(name); SetTag(this, tag); }
void DelayHandle::paintEvent(QPaintEvent *) { QPainter p(this); p.fillRect(rect(), Qt::gray); }
PaintBox::PaintBox(QWidget *parent, const QString &name) : QWidget(parent) { setObjectName(name); }
void PaintBox::SetPainter(Painter painter) { m_painter = std::move(painter); update(); }
// With no painter set, the widget draws nothing and no QPainter is opened.
void PaintBox::paintEvent(QPaintEvent *) { if (m_painter) { QPainter p(this); m_painter(p, rect()); } }
}
