/*
 * Declares the Gate page: a Page built from only its parent.
 */
#pragma once
#include "Page.h"

namespace marlo {

class GatePage : public Page
{
    Q_OBJECT
public:
    explicit GatePage(QWidget *parent);
};

} // namespace marlo
