/*
 * Holds the two text lists read from the program's resources and looks up a text as the line that
 * follows its key.
 */
#include "LanguageTable.h"

#include <QFile>

namespace marlo {

LanguageTable::LanguageTable(QStringList english, QStringList chinese)
    : m_english(std::move(english)), m_chinese(std::move(chinese))
{
}

static QStringList loadList(const QString &path)
{
    QFile file(path);
    // A list that cannot be opened becomes empty, so every lookup in it yields an empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return LanguageTable::splitLines(file.readAll());
}

LanguageTable LanguageTable::builtIn()
{
    return LanguageTable(loadList(QStringLiteral(":/lang/english.lng")),
                         loadList(QStringLiteral(":/lang/chinese_simplified.lng")));
}

QStringList LanguageTable::splitLines(const QByteArray &utf8)
{
    QString all = QString::fromUtf8(utf8);
    // Only a mark at the very start is removed; one further inside the text stays.
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    QStringList lines = all.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

const QStringList &LanguageTable::lines(const QString &language) const
{
    return language == English ? m_english : m_chinese;
}

QString LanguageTable::text(const QString &language, const QString &key) const
{
    const QStringList &list = lines(language);
    qsizetype found = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].compare(key, Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    const qsizetype next = found + 1;
    return next < list.size() ? list[next] : QString();
}

} // namespace marlo
