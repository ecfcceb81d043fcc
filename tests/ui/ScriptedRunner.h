#pragma once

#include "QtPrinters.h"
#include "link/dialogs/ModalRunner.h"

#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QStringList>

#include <functional>

namespace marlo::test {

// Stands in for exec(): records every dialog shown modally (message boxes by
// their text) and runs the action scripted for that dialog's object name, so a
// test never enters a nested event loop.
class ScriptedRunner : public ModalRunner
{
public:
    using Action = std::function<int(QDialog &)>;

    ScriptedRunner() { m_previous = setModalRunner(this); }
    ~ScriptedRunner() override { setModalRunner(m_previous); }

    void script(const QString &objectName, Action action) { m_actions.insert(objectName, std::move(action)); }

    int exec(QDialog &dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            shown << QStringLiteral("box:") + box->text();
        else
            shown << dialog.objectName();
        const auto action = m_actions.find(dialog.objectName());
        return action == m_actions.end() ? int(QDialog::Rejected) : (*action)(dialog);
    }

    QStringList shown;

private:
    ModalRunner *m_previous = nullptr;
    QHash<QString, Action> m_actions;
};

} // namespace marlo::test
