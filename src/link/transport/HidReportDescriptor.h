#pragma once

#include <QByteArray>

namespace marlo {

// Bytes of the largest output report a HID report descriptor declares, including the report ID
// byte (which hidraw expects even for unnumbered reports); 0 when it declares no output, or more than
// one report can carry.
int OutputReportLengthFromDescriptor(const QByteArray& descriptor);

}  // namespace marlo
