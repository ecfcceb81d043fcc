/*
 * Builds the Limit page from PageLimit and that page's group suffix.
 */
#include "LimitPage.h"


namespace marlo {

LimitPage::LimitPage(QWidget *parent) : Page(parent, PageLimit, PageGroupSuffix(PageLimit)) {}

} // namespace marlo
