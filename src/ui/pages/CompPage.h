/*
 * Declares the Comp page: a Page built from only its parent.
 */
#pragma once
#include "Page.h"

namespace marlo {

class CompPage : public Page
{
    Q_OBJECT
public:
    explicit CompPage(QWidget *parent);
};

} // namespace marlo
