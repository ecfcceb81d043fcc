#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace marlo {

// The application object.  An exception that escapes an event handler is kept
// and ends the message loop, so that it reaches the entry point instead of
// crossing Qt's event dispatch.
class EditorApplication : public QApplication
{
public:
    EditorApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs the message loop; an exception kept by notify() is thrown again here.
    int run();

private:
    std::exception_ptr m_pending;
};

// The name of the per-user lock and socket that keep one running copy.
inline constexpr const char *SingleInstanceKey = "marlo-editor";

// Starts the editor: one copy per user, the main window and its dialogs, the
// message loop.  Returns the process's exit code.
int RunEditor(int &argc, char **argv);

// Runs body; an exception that escapes it is shown in the error box and gives
// exit code 1.
int RunGuarded(const std::function<int()> &body);

} // namespace marlo
