/*
 * Declares the Matrix page: a Page built from only its parent.
 */
#pragma once
#include "Page.h"

namespace marlo {

class MatrixPage : public Page
{
    Q_OBJECT
public:
    explicit MatrixPage(QWidget *parent);
};

} // namespace marlo
