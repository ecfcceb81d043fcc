#include "curves/controls/ArrowComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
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

bool ArrowComboBox::popupBuilt() const
{
    // The list view lives inside the drop-down, which is the combo box's child.
    return findChild<QAbstractItemView *>() != nullptr;
}

void ArrowComboBox::changeEvent(QEvent *event)
{
    // Before the first showing and before the list exists, a font or style
    // change is held for the list: what it does to the box itself (its size
    // hint) is redone by the first showing anyway, and the list gets the same
    // font and style when it is first opened.
    const bool holdable = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    if (holdable && !m_shownOnce && !popupBuilt()) {
        (event->type() == QEvent::FontChange ? m_heldFontChange : m_heldStyleChange) = true;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void ArrowComboBox::applyHeldChanges()
{
    const bool fontHeld = m_heldFontChange;
    if (m_heldStyleChange) {
        m_heldStyleChange = false;
        QEvent change(QEvent::StyleChange);
        QComboBox::changeEvent(&change);
    }
    if (fontHeld) {
        m_heldFontChange = false;
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
        // A list built at the change itself took the font into its view
        // before anything of it was polished; one built now, inside a
        // polished box under a style sheet, would keep the view's own.
        view()->setFont(font());
    }
}

void ArrowComboBox::showEvent(QShowEvent *event)
{
    m_shownOnce = true;
    QComboBox::showEvent(event);
}

void ArrowComboBox::showPopup()
{
    applyHeldChanges();
    QComboBox::showPopup();
}

} // namespace marlo
