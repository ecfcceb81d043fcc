/*
 * Declares the Limit page: a Page built from only its parent.
 */
#pragma once
#include "Page.h"

namespace marlo {

class LimitPage : public Page
{
    Q_OBJECT
public:
    explicit LimitPage(QWidget *parent);
};

} // namespace marlo
