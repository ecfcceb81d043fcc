/*
 * Builds the Comp page from PageComp and that page's group suffix.
 */
#include "CompPage.h"


namespace marlo {

CompPage::CompPage(QWidget *parent) : Page(parent, PageComp, PageGroupSuffix(PageComp)) {}

} // namespace marlo
