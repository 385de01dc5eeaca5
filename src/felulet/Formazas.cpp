#include "felulet/Formazas.h"

namespace formazas_detail {

// Copies fmt up to the next placeholder and consumes it.
void Kovetkezo(std::string& out, std::string_view& fmt) {
  while (!fmt.empty()) {
    size_t p = fmt.find('%');
    if (p == std::string_view::npos || p + 1 >= fmt.size()) {
      out += fmt;
      fmt = {};
      return;
    }
    out += fmt.substr(0, p);
    char k = fmt[p + 1];
    fmt.remove_prefix(p + 2);
    if (k == 's' || k == 'd') return;
    out.push_back('%');
    if (k != '%') out.push_back(k);
  }
}

}  // namespace formazas_detail
