/*
 * Builds the Delay page from PageDelay and that page's group suffix.
 */
#include "DelayPage.h"


namespace marlo {

DelayPage::DelayPage(QWidget *parent) : Page(parent, PageDelay, PageGroupSuffix(PageDelay)) {}

} // namespace marlo
