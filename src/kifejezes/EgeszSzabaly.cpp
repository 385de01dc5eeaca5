/*
 * Maps an integer fault to its message; the texts are converted once, on the first call, and
 * returned by lasting reference.
 */
#include "kifejezes/EgeszSzabaly.h"

#include "felulet/Kodolas.h"

const std::string& EgeszHibaUzenet(TEgeszHiba h) {
  static const std::string kNincs;
  static const std::string kTul = B("Egész szám túlcsordulás!");
  static const std::string kNulla = B("0-val való osztás!");
  switch (h) {
    case TEgeszHiba::Tulcsordulas: return kTul;
    case TEgeszHiba::NullaOsztas: return kNulla;
    case TEgeszHiba::Nincs: break;
  }
  return kNincs;
}
