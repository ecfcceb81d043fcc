#pragma once
#include "Page.h"

namespace marlo {

class ChannelPage : public Page
{
    Q_OBJECT
public:
    // channel 0..5: InA, InB, Out1..Out4
    ChannelPage(QWidget *parent, int channel);
};

} // namespace marlo
