#include "kifejezes/StandardFgv.h"

std::string StandardFuggvenyKiertekeles(const TFgvKornyezet&, std::string_view, std::string_view, int, int,
                                        std::string& ert, int& tip) {
  ert.clear();
  tip = 0;
  return "?";
}

std::string BillKezParameterEll(const TFgvKornyezet&, int, const std::vector<std::string>&) { return {}; }

std::string JobbraTolt(std::string_view s, char c, int hossz) {
  std::string r(s);
  if (static_cast<int>(r.size()) < hossz) r.append(static_cast<size_t>(hossz) - r.size(), c);
  return r;
}

std::string BalraTolt(std::string_view s, char c, int hossz) {
  std::string r;
  if (static_cast<int>(s.size()) < hossz) r.assign(static_cast<size_t>(hossz) - s.size(), c);
  r.append(s);
  return r;
}
