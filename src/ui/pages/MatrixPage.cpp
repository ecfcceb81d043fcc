/*
 * Builds the Matrix page from PageMatrix and that page's group suffix.
 */
#include "MatrixPage.h"


namespace marlo {

MatrixPage::MatrixPage(QWidget *parent) : Page(parent, PageMatrix, PageGroupSuffix(PageMatrix)) {}

} // namespace marlo
