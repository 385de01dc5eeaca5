/*
 * Holds the analyser's texts in one table that is built on the first call of Uz and lives until
 * the program ends. Callers therefore get references to ready strings and pay for the conversion
 * only once.
 */
#include "kifejezes/KifKiertUzenetek.h"

#include <array>

#include "felulet/Kodolas.h"

namespace kifkiert {

// The enum value is the index, so the rows must stand in the order of TKaUz: kaFajlvaltozoEleje is
// 10 and picks the eleventh row. A row too many does not compile, but a missing one does: the
// later texts shift and the last string is empty. Some rows are only pieces, such as 10 and 11,
// which enclose what is put between them.
const std::string& Uz(TKaUz i) {
  // Messages of the analyser, converted once.
  static const std::array<std::string, kaUzDb> k = {
      B("Hiányzó kifejezés!"),                                                  // kaHianyzoKifejezes
      B("Nem egyetlen változóhivatkozás (%s)!"),                                // kaNemEgyValtozohivatkozas
      B("A konstanskifejezésben nem lehet változó!"),                           // kaKonstKifbenValtozo
      B("Nem megengedett karaktersorozat ("),                                   // kaNemMegengedettKarsor
      B("Szintaktikailag hibás "),                                              // kaSzintaktikailagHibas
      B("Egy hibás fejsorú függvény (%s) hívása nem értelmezhető!"),            // kaHibasFejsoruFgv
      B("A szubrutin (%s) nem függvény!"),                                      // kaNemFuggveny
      B("Ez a függvény (%s) itt nem használható!"),                             // kaFgvIttNemHasznalhato
      B("Nemlétező függvény (%s)!"),                                            // kaNemletezoFgv
      B("Definiálatlan értékű változó (%s)!"),                                  // kaDefinialatlanValtozo
      B("A fájlváltozó ("),                                                     // kaFajlvaltozoEleje
      B(") nem megfelelő használata!"),                                         // kaFajlvaltozoVege
      B("A kifejezésben tömb- vagy rekordtípusú változóhivatkozás szerepel!"),  // kaTombRekordHivatkozas
      B("Hiányoznak a függvényhívás zárójelei!"),                               // kaHianyzoHivasZarojel
      B("Nem megfelelő karakter (%s)!"),                                        // kaNemMegfeleloKarakter
      B("kifejezés"),                                                           // kaKifejezesSzo
      B("változóhivatkozás"),                                                   // kaValtozohivatkozasSzo
      B("A billentyűzet itt nem érhető el (%s)!"),                              // kaBillentyuzetNemErheto
      B("Szintaktikailag helyes "),                                             // kaSzintaktikailagHelyes
      B("ÁÉÍÓÖŐÚÜŰÕÛáéíóöőúüűõû"),                                              // kaEkezetesBetuk
      B("Eltérő típusok (%d, %d)!"),                                            // kaElteroTipusok
  };
  // No range check is made here: i must be from 0 to kaUzDb - 1, as kaUzDb is the count and not a
  // text.
  return k[i];
}

}  // namespace kifkiert
