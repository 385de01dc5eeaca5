#pragma once
// The keyboard request of BILLBE, JELBE and VARAKOZAS: the request record,
// the rules of the keyboard dialog (shared by every user interface) and the
// run-time part of the two keyboard functions.
#include <string>
#include <string_view>
#include <vector>

#include "felulet/TFelulet.h"
#include "adat/Halmaz.h"

class TFuttato;
class TLogikaiAdat;

struct TBillKezRec {
  int Fajta = 0;                        // 0 none, 1 BILLBE, 2 JELBE, 3 VARAKOZAS
  THalmaz JoJelNormal;                  // accepted characters
  THalmaz JoJelDupla;                   // accepted keys, by key code
  bool Duplae = false;                  // the answer was such a key
  TLogikaiAdat* DuplaeAdat = nullptr;   // BILLBE's logical variable (not owned)
  std::string EredmenyKarakter;         // the answer: "#" and the code
  bool VanEredmeny = false;
  int ss = 0;
};

// The dialog's rules. A key down with key code kod, or a typed character of
// internal code kod: true when it is accepted (the dialog closes with OK),
// with the answer in v.
bool BillKezBillentyuLenyomas(const TBillKerdes& k, int kod, TBillValasz& v);
bool BillKezKarakterLeutes(const TBillKerdes& k, int kod, TBillValasz& v);

// What the dialog shows: its caption, its visible labels (UTF-8) in order and
// how many pixels lower it sits than the BILLBE form.
struct TBillKezFeliratok {
  std::string Cim;
  std::vector<std::string> Cimkek;
  int Eltolas = 0;
};
TBillKezFeliratok BillKezFeliratok(const TBillKerdes& k);

// Shows the dialog for r (Fajta and the sets set) through f and applies the
// answer to r: EredmenyKarakter, Duplae and, for a BILLBE answer, DuplaeAdat.
// true when it closed with an accepted key; Fajta is 0 afterwards.
bool BillKezAblak(TFelulet& f, TBillKezRec& r);

// BILLBE(H1,H2,L) or JELBE(H) at run time, hivas being the whole call text
// (internal codes) as the analyser met it in module kodIndex. Returns the
// answer as a character literal ("#" and the code); on a closed dialog or an
// error in a parameter, empty with hiba set.
std::string BillKezFgvFuttatas(TFuttato& f, std::string_view hivas, int kodIndex, std::string& hiba);
