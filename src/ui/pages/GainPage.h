/*
 * Declares the Gain page: a Page built from only its parent.
 */
#pragma once
#include "Page.h"

namespace marlo {

class GainPage : public Page
{
    Q_OBJECT
public:
    explicit GainPage(QWidget *parent);
};

} // namespace marlo
