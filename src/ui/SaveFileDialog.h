#pragma once

#include <QFileDialog>

namespace marlo {

// A save dialog of the File menu whose overwrite question names the file that
// is written. Qt appends the default suffix only to a name without any, so
// "live.show" would be confirmed as it stands while the file written is
// "live.show.prs"; here the extension is appended first and the question, if
// that file exists, is about it.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    // `extension` with its point, e.g. ".prs".
    SaveFileDialog(QWidget *parent, const QString &extension);

    // The file to write: the chosen name with the extension, empty when no
    // file name is chosen.
    QString ChosenFile() const;
    // Empties the file-name box; selectFile(QString()) leaves it as it was.
    void ClearFileName();

protected:
    void accept() override;

private:
    QString m_extension;
};

} // namespace marlo
