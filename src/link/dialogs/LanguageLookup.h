#pragma once

#include <QString>

namespace marlo {

// The main window's text lookup as the dialogs see it: a language key
// ("SID_...") gives its text in the current language.
class LanguageLookup
{
public:
    virtual ~LanguageLookup() = default;
    virtual QString GetLanguageText(const QString &key) const = 0;
};

} // namespace marlo
