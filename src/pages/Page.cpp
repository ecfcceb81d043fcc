/*
 * Gives each page an object name and its upper and lower group boxes, all named with the suffix
 * passed in, which PageGroupSuffix derives from the page index.
 */
#include "pages/Page.h"

#include "pages/PageGeometry.h"
#include "widgets/ControlTags.h"
#include "widgets/Shapes.h"

namespace marlo {

QString PageGroupSuffix(int pageIndex)
{
    static const char *const fixed[] = {"Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};
    if (pageIndex >= PageInA && pageIndex <= PageOut4)
        return ChannelSuffix(pageIndex);
    // Pages from PageComp onward index the table in enum order, so PageMatrix (9) reads fixed[3],
    // "Matrix". An index outside both ranges gives an empty suffix.
    if (pageIndex >= PageComp && pageIndex < PageCount)
        return QString::fromLatin1(fixed[pageIndex - PageComp]);
    return {};
}

Page::Page(QWidget *parent, int pageIndex, const QString &groupSuffix)
    : QWidget(parent), m_index(pageIndex)
{
    setObjectName(QStringLiteral("page") + groupSuffix);
    m_rzgFft = new GroupBox(this, QStringLiteral("rzgFft") + groupSuffix);
    m_rzgFft->setGeometry(pagegeometry::UpperGroup);
    m_rzgParam = new GroupBox(this, QStringLiteral("rzgParam") + groupSuffix);
    m_rzgParam->setGeometry(pagegeometry::LowerGroup);
}

// The base page has no captions to write; pages with language-dependent text override this.
void Page::ApplyLanguage(const LanguageLookup &)
{
}

} // namespace marlo
