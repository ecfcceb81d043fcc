/*
 * Builds the Gate page from PageGate and that page's group suffix.
 */
#include "GatePage.h"


namespace marlo {

GatePage::GatePage(QWidget *parent) : Page(parent, PageGate, PageGroupSuffix(PageGate)) {}

} // namespace marlo
