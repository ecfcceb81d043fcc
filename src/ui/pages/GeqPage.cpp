/*
 * Builds the Geq page from PageGeq and that page's group suffix.
 */
#include "GeqPage.h"


namespace marlo {

GeqPage::GeqPage(QWidget *parent) : Page(parent, PageGeq, PageGroupSuffix(PageGeq)) {}

} // namespace marlo
