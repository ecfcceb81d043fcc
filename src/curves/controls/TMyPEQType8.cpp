#include "curves/controls/TMyPEQType8.h"

namespace marlo {

// The caption order is the index a band's type list reports, so it is the type number the table
// stores for each band.
TMyPEQType8::TMyPEQType8(QWidget *parent)
    : PeqTableBase({QStringLiteral(" Peak       "), QStringLiteral(" Low Shelf  "), QStringLiteral(" High Shelf "),
                    QStringLiteral(" HPF -6dB   "), QStringLiteral(" HPF -12dB  "), QStringLiteral(" LPF -6dB   "),
                    QStringLiteral(" LPF -12dB  "), QStringLiteral(" Allpass 1  "), QStringLiteral(" Allpass 2  ")},
                   QStringLiteral("   BYPASS   "), parent)
{
}

} // namespace marlo
