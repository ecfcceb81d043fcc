#pragma once
// The second band table of the component set: seven band types. No page of
// the editor holds one.
#include "curves/controls/PeqTableBase.h"

namespace marlo {

class TMyPEQAllpass : public PeqTableBase
{
    Q_OBJECT

public:
    explicit TMyPEQAllpass(QWidget *parent = nullptr);
};

} // namespace marlo
