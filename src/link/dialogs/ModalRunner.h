#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;

namespace marlo {

// Every modal dialog of the editor is shown through here, so that a test can
// put its own runner in place and drive dialogs without a nested event loop.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result once it has closed.
    virtual int exec(QDialog &dialog) = 0;
};

// The runner in use: the platform's exec() unless a test installed another.
ModalRunner &modalRunner();
// Installs a runner (nullptr puts the platform's back); returns the previous one.
ModalRunner *setModalRunner(ModalRunner *runner);

// Shows a dialog modally through the runner in use.
int ShowModal(QDialog &dialog);

// The caption of plain message boxes and of the error box.
QString ApplicationTitle();

// A message box with one OK button, shown modally through the runner in use.
void ShowMessageBox(QWidget *parent, const QString &text,
                    QMessageBox::Icon icon = QMessageBox::NoIcon);

} // namespace marlo
