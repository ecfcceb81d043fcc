/*
 * Declares the Geq page: a Page built from only its parent.
 */
#pragma once
#include "Page.h"

namespace marlo {

class GeqPage : public Page
{
    Q_OBJECT
public:
    explicit GeqPage(QWidget *parent);
};

} // namespace marlo
