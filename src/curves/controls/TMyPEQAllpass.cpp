/*
 * Supplies the base table with seven type captions and a bypass caption; the base keeps them in
 * one list, types first and bypass last.
 */
#include "curves/controls/TMyPEQAllpass.h"

namespace marlo {

TMyPEQAllpass::TMyPEQAllpass(QWidget *parent)
    : PeqTableBase({QStringLiteral(" Peak       "), QStringLiteral(" Low Shelf  "), QStringLiteral(" High Shelf "),
                    QStringLiteral(" Low Cut    "), QStringLiteral(" High Cut   "), QStringLiteral(" Allpass 1  "),
                    QStringLiteral(" Allpass 2  ")},
                   QStringLiteral("   BYPASS   "), parent)
{
}

} // namespace marlo
