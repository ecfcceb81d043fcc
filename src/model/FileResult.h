#pragma once

#include <QString>

namespace marlo {

// Language keys of the file failures; the user interface turns them into
// texts.
inline const QString KeyErrorFile = QStringLiteral("SID_INFO_ERROR_FILE");
inline const QString KeyErrorSave = QStringLiteral("SID_INFO_ERROR_SAVE");
inline const QString KeyErrorDownload = QStringLiteral("SID_INFO_ERROR_DOWNLAOD"); // spelled as the table has it

// Outcome of a file operation: the path actually used, and an empty key on
// success or the language key of the failure, with finished text in Detail
// when the key alone does not say what to change.
struct FileResult {
    QString Path;
    QString ErrorKey;
    QString Detail{};
    bool Ok() const { return ErrorKey.isEmpty(); }
};

// Writes all bytes or nothing: an existing file survives a failed write.
FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes);
// The confirmed name with the extension appended when it does not end in it
// already (".prs", ".unt"); a name is never cut at a point.
QString WithExtension(const QString& path, const QString& extension);

} // namespace marlo
