#include "nyelv/SorElokeszites.h"
TElokeszitettSor ForrasKodSorElokeszites(std::string_view sor, bool, bool, bool, int) {
  return {std::string(sor), -1, {}};
}
