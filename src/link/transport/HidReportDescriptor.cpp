#include "link/transport/HidReportDescriptor.h"

#include <map>
#include <vector>

namespace marlo {

namespace {
// hidraw moves at most this many bytes in one report; a descriptor that declares more is corrupt.
constexpr long MaxReportBytes = 4096;
constexpr long MaxReportBits = MaxReportBytes * 8;

struct Globals {
  long reportSize = 0;
  long reportCount = 0;
  int reportId = 0;
};
}  // namespace

int OutputReportLengthFromDescriptor(const QByteArray& d) {
  std::map<int, long> bitsById;  // output bits per report ID
  std::vector<Globals> stack;
  Globals g;
  int i = 0;
  const int n = static_cast<int>(d.size());
  while (i < n) {
    const auto prefix = static_cast<quint8>(d[i]);
    if (prefix == 0xFE) {  // long item: size in the next byte
      if (i + 1 >= n) break;
      i += 3 + static_cast<quint8>(d[i + 1]);
      continue;
    }
    const int size = (prefix & 3) == 3 ? 4 : (prefix & 3);
    if (i + 1 + size > n) break;  // truncated item
    unsigned long value = 0;
    for (int k = 0; k < size; ++k) value |= static_cast<unsigned long>(static_cast<quint8>(d[i + 1 + k])) << (8 * k);
    const int type = (prefix >> 2) & 3;
    const int tag = prefix >> 4;
    if (type == 1) {  // global
      switch (tag) {
        case 7: g.reportSize = static_cast<long>(value); break;
        case 8: g.reportId = static_cast<int>(value); break;
        case 9: g.reportCount = static_cast<long>(value); break;
        case 10: stack.push_back(g); break;
        case 11:
          if (!stack.empty()) {
            g = stack.back();
            stack.pop_back();
          }
          break;
        default: break;
      }
    } else if (type == 0 && tag == 9) {  // main: output
      // Sizes and counts come from the device: a product beyond any real report is not trusted.
      long& bits = bitsById[g.reportId];
      if (g.reportSize != 0 && g.reportCount > (MaxReportBits - bits) / g.reportSize) {
        bits = MaxReportBits + 1;
      } else {
        bits += g.reportSize * g.reportCount;
      }
    }
    i += 1 + size;
  }
  long best = 0;
  for (const auto& [id, bits] : bitsById) best = bits > best ? bits : best;
  if (best <= 0 || best > MaxReportBits) return 0;
  return 1 + static_cast<int>((best + 7) / 8);
}

}  // namespace marlo
