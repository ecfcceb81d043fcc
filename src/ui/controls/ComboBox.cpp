#include "ComboBox.h"
#include "ControlTags.h"
#include <QWheelEvent>
namespace marlo {
// Provisional: replaced by the full control.
ComboBox::ComboBox(QWidget *parent, const QString &name, const QStringList &items, int itemIndex, int tag) : QComboBox(parent)
{ setObjectName(name); SetTag(this, tag); addItems(items); setCurrentIndex(itemIndex); }
void ComboBox::wheelEvent(QWheelEvent *e) { e->ignore(); }
}
