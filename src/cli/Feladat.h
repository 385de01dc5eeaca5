#pragma once
// An assignment for grading: a folder with the test cases NN.be (standard
// input) and NN.ki (the expected standard output), optional data files of a
// test in NN/, and feladat.json:
//   {"cim": "Két szám összege",      title
//    "pont": 1,                       points of each test
//    "osszevetes": "szokoz",          pontos | szokoz | valos
//    "tures": 1e-6,                   tolerance of valos
//    "idokorlat": 5,                  seconds per test
//    "tesztek": {"03": {"pont": 2, "rejtett": true, "osszevetes": "valos", "tures": 0.01}}}
// Every field may be left out; without feladat.json every test is worth 1
// point and compared whitespace-tolerantly.
#include <optional>
#include <string>
#include <vector>

#include "ertekeles/KimenetOsszevetes.h"

struct TFeladatTeszt {
  std::string Nev;         // "01": the name of NN.be without its extension
  std::string Bemenet;     // path of NN.be
  std::string Elvart;      // the contents of NN.ki
  std::string AdatMappa;   // path of NN/, empty when there is none
  double Pont = 1;
  bool Rejtett = false;    // not run by "Feladat tesztelése" (students do not see it)
  TOsszevetes Osszevetes;
};

struct TFeladat {
  std::string Mappa;       // with trailing '/'
  std::string Cim;         // the folder's name when feladat.json gives none
  std::optional<double> IdoKorlat;
  std::vector<TFeladatTeszt> Tesztek;  // in the order of their names (numbers by value)

  double MaxPont() const;
};

// The expected output is read up to this size.
inline constexpr long long kElvartKorlat = 16 * 1024 * 1024;

// Reads the assignment in mappa. Returns the reason (UTF-8) when it cannot be
// used: no tests, NN.be without NN.ki, an unreadable file, feladat.json
// that is not JSON or has an unknown field or a wrong value.
std::string FeladatBeolvasas(const std::string& mappa, TFeladat& f);
