#include "adat/KiterjesztettMuvelet.h"

#include <cfloat>
#include <cmath>

bool KiterjesztettMuvelet(TValosMuv op, double x, double y, double& z) {
  const long double a = x, b = y;
  long double r = 0;
  switch (op) {
    case TValosMuv::Szor: r = a * b; break;
    case TValosMuv::Plusz: r = a + b; break;
    case TValosMuv::Minusz: r = a - b; break;
    case TValosMuv::Per: r = a / b; break;
  }
  if (!(std::fabs(r) <= static_cast<long double>(DBL_MAX))) return false;
  z = static_cast<double>(r);
  return true;
}
