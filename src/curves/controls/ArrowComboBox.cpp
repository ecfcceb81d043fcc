#include "curves/controls/ArrowComboBox.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>

namespace marlo {

void ArrowComboBox::paintEvent(QPaintEvent *event)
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
    painter.setBrush(arrowColor());
    painter.drawPath(arrow);
}

QColor ArrowComboBox::arrowColor() const
{
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
}

} // namespace marlo
