/*
 * Runs the editor behind one guard. An exception thrown in any event handler is caught in notify,
 * kept, and ends the message loop. run throws it again once exec returns, and RunGuarded turns it
 * into an error box and exit code 1. RunEditor builds the application first, then the
 * single-instance check, the transport environment and the main window.
 */
#include "EditorApplication.h"

#include "LanguageTable.h"
#include "SingleInstance.h"
#include "TfmMain.h"
#include "link/dialogs/ModalRunner.h"
#include "link/transport/TransportEnvironment.h"
#include "widgets/Theme.h"

#include <QMessageBox>

namespace marlo {

EditorApplication::EditorApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Every window and dialog starts from the editor's font, also those a
    // style sheet rule dresses.
    setFont(theme::UiFont());
}

bool EditorApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Only the first exception is kept; any thrown while the loop winds down are dropped.
        if (!m_pending)
            m_pending = std::current_exception();
        quit();
        return false;
    }
}

int EditorApplication::run()
{
    const int code = exec();
    if (m_pending)
        std::rethrow_exception(std::exchange(m_pending, nullptr));
    return code;
}

int RunEditor(int &argc, char **argv)
{
    EditorApplication app(argc, argv);

    SingleInstance instance(QString::fromLatin1(SingleInstanceKey));
    // A copy that does not become the first exits with code 0 and shows no window.
    if (!instance.tryBecomePrimary())
        return 0;

    // machine is declared before main, so it is destroyed after the window.
    const std::unique_ptr<TransportEnvironment> machine = MakeSystemTransportEnvironment();
    TfmMain main(LanguageTable::builtIn(), *machine, TfmMain::StartOptions{});
    main.CreateDialogs();
    QObject::connect(&instance, &SingleInstance::raiseRequested, &main, &TfmMain::RestoreAndRaise);
    QObject::connect(&main, &TfmMain::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    main.show();
    return app.run();
}

int RunGuarded(const std::function<int()> &body)
{
    QString message;
    try {
        return body();
    } catch (const std::exception &error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
    }
    if (QApplication::instance())
        ShowMessageBox(nullptr, message, QMessageBox::Critical);
    else
        qCritical("%s", qPrintable(message.isEmpty() ? QStringLiteral("Unhandled exception") : message));
    return 1;
}

} // namespace marlo
