/*
 * A radio button carrying a name and a Tag. SetChecked raises clickedRadio only when code turns it
 * on from off.
 */
#include "RadioButton.h"
#include "ControlTags.h"
namespace marlo {
// Provisional: replaced by the full control.
RadioButton::RadioButton(QWidget *parent, const QString &name, const QString &caption, int tag) : QRadioButton(caption, parent)
{ setObjectName(name); SetTag(this, tag); }
void RadioButton::SetChecked(bool checked) { const bool was = isChecked(); setChecked(checked); if (checked && !was) emit clickedRadio(this); }
}
