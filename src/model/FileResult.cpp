#include "model/FileResult.h"

#include <QSaveFile>

namespace marlo {

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    FileResult result{path, {}};
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full, size limit) shows in the
    // count written: flushed from a buffer at commit, the missing tail is
    // dropped without an error and the cut file replaces the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit()) {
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
