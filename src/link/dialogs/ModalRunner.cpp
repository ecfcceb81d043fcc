/*
 * Holds the one global runner that every modal dialog goes through, starting as the platform's
 * exec(); a test swaps it with setModalRunner, and ShowModal and ShowMessageBox call whichever
 * runner is installed.
 */
#include "link/dialogs/ModalRunner.h"

#include <QDialog>

namespace marlo {

namespace {

class PlatformModalRunner final : public ModalRunner
{
public:
    int exec(QDialog &dialog) override { return dialog.exec(); }
};

PlatformModalRunner g_platformRunner;
ModalRunner *g_runner = &g_platformRunner;

} // namespace

ModalRunner &modalRunner()
{
    return *g_runner;
}

ModalRunner *setModalRunner(ModalRunner *runner)
{
    ModalRunner *previous = g_runner;
    // Null restores the platform runner, so g_runner is never null and ShowModal can dereference
    // it without a check.
    g_runner = runner ? runner : &g_platformRunner;
    return previous;
}

int ShowModal(QDialog &dialog)
{
    return g_runner->exec(dialog);
}

QString ApplicationTitle()
{
    return QStringLiteral("Marlo DSP Processor Editor V1.0");
}

void ShowMessageBox(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    ShowModal(box);
}

} // namespace marlo
