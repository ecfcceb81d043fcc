#pragma once
// A value box (`cvd` controls): black, white centred text. Raises keyDown with
// the key codes the editors test (13 from both Enter keys, 16 Shift, 37..40
// arrows, 107/109 keypad + and -, 187/189 main-keyboard + and -; others as
// their code) and exit when it loses the focus to another control of the
// window (not on window deactivation or a popup). Text set by code raises
// nothing.
#include <QLineEdit>

namespace marlo {

class ValueBox : public QLineEdit
{
    Q_OBJECT
public:
    ValueBox(QWidget *parent, const QString &name, int tag = 0, bool readOnly = false);

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
    // The caret to the end of the text.
    void CaretToEnd();

    // The key code the editors use for a Qt key, 0 for none.
    static int KeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

signals:
    void keyDown(marlo::ValueBox *sender, int keyCode, Qt::KeyboardModifiers modifiers);
    void exit(marlo::ValueBox *sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace marlo
