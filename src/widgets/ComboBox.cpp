#include "widgets/ComboBox.h"

#include "widgets/ControlTags.h"
#include "widgets/Theme.h"

#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace marlo {

ComboBox::ComboBox(QWidget *parent, const QString &name, const QStringList &items, int itemIndex, int tag)
    : ArrowComboBox(parent)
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

QColor ComboBox::arrowColor() const
{
    return isEnabled() ? theme::Caption : theme::CaptionDisabled;
}

} // namespace marlo
