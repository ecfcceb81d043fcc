#include "ComboBox.h"

#include "ControlTags.h"
#include "Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace marlo {

ComboBox::ComboBox(QWidget *parent, const QString &name, const QStringList &items, int itemIndex, int tag)
    : QComboBox(parent)
{
    setObjectName(name);
    SetTag(this, tag);
    setFont(theme::UiFont());
    // No wheel focus: a wheel turned over the page scrolls the page, it must
    // not walk through the items of a combo under the pointer.
    setFocusPolicy(Qt::StrongFocus);
    addItems(items);
    setCurrentIndex(itemIndex);
    // activated() is Qt's "the user picked", from the list, the keyboard or
    // an accessibility action; setCurrentIndex() from code does not raise it.
    connect(this, &QComboBox::activated, this, [this](int index) { emit picked(this, index); });
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void ComboBox::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRectF arrowBox = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    if (arrowBox.width() < 5 || arrowBox.height() < 4)
        return;
    const QPointF c = arrowBox.center();
    QPainterPath arrow;
    arrow.moveTo(c.x() - 3.5, c.y() - 2);
    arrow.lineTo(c.x() + 3.5, c.y() - 2);
    arrow.lineTo(c.x(), c.y() + 2.5);
    arrow.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? theme::Caption : theme::CaptionDisabled);
    painter.drawPath(arrow);
}

} // namespace marlo
