#include "model/FileResult.h"

#include <QSaveFile>

namespace marlo {

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    FileResult result{path, {}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        result.ErrorKey = KeyErrorSave;
    }
    return result;
}

QString WithExtension(const QString& path, const QString& extension)
{
    if (path.endsWith(extension, Qt::CaseInsensitive))
        return path;
    return path + extension;
}

} // namespace marlo
