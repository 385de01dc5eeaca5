#include "futtatas/Billentyu.h"

// Placeholder bodies; the keyboard request comes next.
bool BillKezBillentyuLenyomas(const TBillKerdes&, int, TBillValasz&) { return false; }
bool BillKezKarakterLeutes(const TBillKerdes&, int, TBillValasz&) { return false; }
TBillKezFeliratok BillKezFeliratok(const TBillKerdes&) { return {}; }
bool BillKezAblak(TFelulet&, TBillKezRec&) { return false; }
std::string BillKezFgvFuttatas(TFuttato&, std::string_view, int, std::string& hiba) {
  hiba.clear();
  return {};
}
