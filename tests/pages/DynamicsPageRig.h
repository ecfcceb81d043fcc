#pragma once
// Builds the Gate, Comp, Limit and GEQ pages the way the main window holds
// them: each page covering a main area of the design size, under the
// window's font, with the language table as the window looks texts up.

#include "LanguageTable.h"
#include "TableLookup.h"
#include "link/dialogs/LanguageLookup.h"
#include "pages/CompPage.h"
#include "pages/GatePage.h"
#include "pages/GeqPage.h"
#include "pages/LimitPage.h"
#include "pages/PageGeometry.h"
#include "widgets/ControlIndex.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace marlo::test {

// The window's font and style for as long as the rig lives.
class WindowLook
{
public:
    WindowLook() : m_font(QApplication::font()), m_styleSheet(qApp->styleSheet())
    {
        QApplication::setFont(theme::UiFont());
        qApp->setStyleSheet(theme::StyleSheet());
    }
    ~WindowLook()
    {
        qApp->setStyleSheet(m_styleSheet);
        QApplication::setFont(m_font);
    }

private:
    QFont m_font;
    QString m_styleSheet;
};

struct DynamicsPages
{
    WindowLook look;
    QWidget area;
    GatePage *gate = new GatePage(&area);
    CompPage *comp = new CompPage(&area);
    LimitPage *limit = new LimitPage(&area);
    GeqPage *geq = new GeqPage(&area);
    ControlIndex index;

    DynamicsPages()
    {
        area.setObjectName(QStringLiteral("rzgMain"));
        area.resize(pagegeometry::MainArea.size());
        area.setAutoFillBackground(true);
        QPalette palette = area.palette();
        palette.setColor(QPalette::Window, theme::Window);
        area.setPalette(palette);
        for (Page *page : pages()) {
            page->setGeometry(area.rect());
            page->hide();
        }
        index.Rebuild(&area);
    }

    std::array<Page *, 4> pages() const { return {gate, comp, limit, geq}; }

    void applyLanguage(const LanguageLookup &texts)
    {
        for (Page *page : pages())
            page->ApplyLanguage(texts);
    }

    template <class T>
    T *find(const QString &name) const
    {
        return index.Find<T>(name);
    }
};

} // namespace marlo::test
