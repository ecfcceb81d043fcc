/*
 * Declares the Delay page: a Page built from only its parent.
 */
#pragma once
#include "Page.h"

namespace marlo {

class DelayPage : public Page
{
    Q_OBJECT
public:
    explicit DelayPage(QWidget *parent);
};

} // namespace marlo
