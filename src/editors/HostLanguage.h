#pragma once
// The window's language table as the pages' title rules read it.
#include "editors/EditorHost.h"
#include "link/dialogs/LanguageLookup.h"

namespace marlo {

class HostLanguage : public LanguageLookup
{
public:
    explicit HostLanguage(const EditorHost &host) : m_host(host) {}
    QString GetLanguageText(const QString &key) const override { return m_host.GetLanguageText(key); }

private:
    const EditorHost &m_host;
};

} // namespace marlo
