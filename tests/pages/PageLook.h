#pragma once
// What a page test needs to show a page as the application does: a host
// the size of the main area dressed like the application, the two language
// tables behind the lookup the pages use, and the folder for a PNG of the
// page for a person to look at. The look itself is judged by
// support/LookChecks.h.
#include "LanguageTable.h"
#include "TableLookup.h"
#include "link/dialogs/LanguageLookup.h"
#include "pages/PageGeometry.h"
#include "widgets/Theme.h"

#include <QDir>
#include <QWidget>

#include <memory>

namespace marlo::pagelook {

using TableLookup = test::TableLookup;

// The main area at the design size, with the application's font and style
// sheet, so captions are measured as they are shown.
inline std::unique_ptr<QWidget> MakeHost()
{
    auto host = std::make_unique<QWidget>();
    host->setObjectName(QStringLiteral("rzgMain"));
    host->setFont(theme::UiFont());
    host->setStyleSheet(theme::StyleSheet());
    host->resize(pagegeometry::MainArea.size());
    host->setAttribute(Qt::WA_DontShowOnScreen);
    return host;
}

// Where the PNGs go: $MARLO_SCREENSHOT_DIR, else the build's screenshot
// folder.
inline QString ScreenshotDir()
{
    const QString dir = qEnvironmentVariable("MARLO_SCREENSHOT_DIR", QStringLiteral(MARLO_SCREENSHOT_DIR));
    QDir().mkpath(dir);
    return dir;
}

} // namespace marlo::pagelook
