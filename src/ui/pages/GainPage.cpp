/*
 * Builds the Gain page from PageGain and that page's group suffix.
 */
#include "GainPage.h"


namespace marlo {

GainPage::GainPage(QWidget *parent) : Page(parent, PageGain, PageGroupSuffix(PageGain)) {}

} // namespace marlo
