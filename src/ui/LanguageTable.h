#pragma once

#include <QString>
#include <QStringList>

namespace marlo {

// The editor's two text lists, English and Simplified Chinese.  Each list is
// made of a key line ("SID_...") followed by its text line; "//" lines name
// sections.  Texts are kept exactly as stored: leading blanks are part of them.
class LanguageTable
{
public:
    static inline const QString English = QStringLiteral("English");
    static inline const QString ChineseGB = QStringLiteral("ChineseGB");

    LanguageTable() = default;
    LanguageTable(QStringList english, QStringList chinese);

    // The tables compiled into the program.
    static LanguageTable builtIn();

    // Splits a stored list into its lines: a UTF-8 byte order mark and the CR of
    // a CR LF line end are dropped, nothing else is trimmed.
    static QStringList splitLines(const QByteArray &utf8);

    // The line after the first line equal to the key (letter case ignored) in the
    // list named by language ("English", any other name the Chinese list).  A key
    // the list lacks yields the list's first line; past the end, an empty text.
    QString text(const QString &language, const QString &key) const;

    const QStringList &lines(const QString &language) const;

private:
    QStringList m_english;
    QStringList m_chinese;
};

} // namespace marlo
