/*
 * A centred line edit with a name and a Tag. It reports key presses with a simplified key code and
 * signals exit once focus is lost.
 */
#include "ValueBox.h"
#include "ControlTags.h"
#include <QKeyEvent>
namespace marlo {
// Provisional: replaced by the full control.
ValueBox::ValueBox(QWidget *parent, const QString &name, int tag, bool readOnly) : QLineEdit(parent)
{ setObjectName(name); SetTag(this, tag); setReadOnly(readOnly); setAlignment(Qt::AlignCenter); }
void ValueBox::CaretToEnd() { end(false); }
// Return and Enter both map to 13; every other key maps to 0.
int ValueBox::KeyCode(int qtKey, Qt::KeyboardModifiers) { return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? 13 : 0; }
// keyDown fires before QLineEdit handles the key, so handlers still see the text as it was before
// the key.
void ValueBox::keyPressEvent(QKeyEvent *e) { emit keyDown(this, KeyCode(e->key(), e->modifiers()), e->modifiers()); QLineEdit::keyPressEvent(e); }
void ValueBox::focusOutEvent(QFocusEvent *e) { QLineEdit::focusOutEvent(e); emit exit(this); }
}
