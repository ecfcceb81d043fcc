#include "SaveFileDialog.h"

#include "link/dialogs/ModalRunner.h"
#include "model/FileResult.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace marlo {

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &extension)
    : QFileDialog(parent), m_extension(extension)
{
    // Qt's own dialog: it runs through the modal runner like every other.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Asked below, about the name with its extension.
    setOption(QFileDialog::DontConfirmOverwrite);
}

QString SaveFileDialog::ChosenFile() const
{
    const QString typed = selectedFiles().value(0);
    // With the name box empty the dialog reports its folder.
    if (typed.isEmpty() || QFileInfo(typed).isDir())
        return {};
    return WithExtension(typed, m_extension);
}

void SaveFileDialog::ClearFileName()
{
    if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->clear();
}

void SaveFileDialog::accept()
{
    const QFileInfo target(ChosenFile());
    // A folder typed in is entered, a new name taken: the dialog does both.
    if (target.filePath().isEmpty() || !target.exists()) {
        QFileDialog::accept();
        return;
    }
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("overwriteQuestion"));
    question.setDefaultButton(QMessageBox::No);
    if (ShowModal(question) == QMessageBox::Yes)
        QFileDialog::accept();
}

} // namespace marlo
