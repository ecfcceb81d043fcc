#pragma once
// Texts looked up in the built-in language table, as the window does once a
// language is chosen; the pages' tests pass one to ApplyLanguage.

#include "LanguageTable.h"
#include "link/dialogs/LanguageLookup.h"

#include <QString>

namespace marlo::test {

class TableLookup : public LanguageLookup
{
public:
    explicit TableLookup(QString language) : m_language(std::move(language)) {}
    QString GetLanguageText(const QString &key) const override { return table().text(m_language, key); }

private:
    // Built once: every lookup of every test reads the same table.
    static const LanguageTable &table()
    {
        static const LanguageTable builtIn = LanguageTable::builtIn();
        return builtIn;
    }

    QString m_language;
};

} // namespace marlo::test
