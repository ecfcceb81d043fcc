#pragma once
// The parametric-equaliser band table of the channel pages: nine band types.
#include "curves/controls/PeqTableBase.h"

namespace marlo {

class TMyPEQType8 : public PeqTableBase
{
    Q_OBJECT

public:
    explicit TMyPEQType8(QWidget *parent = nullptr);
};

} // namespace marlo
