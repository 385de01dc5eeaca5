// Array elements kept natively: elements handed out as objects, values taken
// over with their texts, copies and byte images across the two forms.
#include "adat/ElemTar.h"

#include <gtest/gtest.h>

#include "FakeFelulet.h"
#include "adat/UType.h"
#include "felulet/Kodolas.h"
#include "projekt/Projekt.h"

namespace {

// An element is in one of three states: undefined (kUres), a native value (kErtek) or an object
// (kObjektum). Asking for an element as an object changes its state, so the tests read Allapot
// before they call Elem where the state matters.
class ElemTarTest : public ::testing::Test, public TFakeKornyezet {
 protected:
  // The comma in the size chooses the kind of array: "[4]" makes a one-dimensional description and
  // "[3,5]" a two-dimensional one.
  std::unique_ptr<TAdat> Tomb(const std::string& elemTipus, const std::string& meret = "[4]") {
    const std::string dim = meret.find(',') == std::string::npos ? "Egydimenziós " : "Kétdimenziós ";
    return AdatLetrehozas(p.Program, {}, B(dim + elemTipus + " típusú adatokból álló tömb" + meret));
  }
  // The two array classes have separate Adat members. Whatever is not one-dimensional is cast to
  // the two-dimensional class unchecked, so pass arrays alone; the reference is valid as long as
  // the array lives.
  static TElemTar& Elemek(TAdat& a) {
    return a.Fajta() == TAdatFajta::Egydimtomb ? static_cast<TEgydimtombAdat&>(a).Adat
                                               : static_cast<TKetdimtombAdat&>(a).Adat;
  }
  size_t Jelentesek() const { return Felulet.BelsoHibak().size(); }

  TProjekt p{Felulet};
};

TEST_F(ElemTarTest, SimpleElementsAreNativeOthersAreObjects) {
  const struct {
    const char* Tipus;
    bool Nativ;
  } esetek[] = {{"Egész", true}, {"Valós", true}, {"Karakter", true}, {"Logikai", true},
                {"Sztring", false}, {"Egészhalmaz", false}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.Tipus);
    auto t = Tomb(e.Tipus);
    ASSERT_NE(t, nullptr);
    TElemTar& el = Elemek(*t);
    ASSERT_EQ(el.size(), 4u);
    EXPECT_EQ(el.Nativ(), e.Nativ);
    // Read before Elem(2) below, which would turn the native element into an object. An undefined
    // native element is kUres, while a string or set element is an object from the start.
    EXPECT_EQ(el.Allapot(2), e.Nativ ? TElemTar::kUres : TElemTar::kObjektum);
    EXPECT_FALSE(el.Elem(2)->Definialt);
  }
  EXPECT_EQ(Jelentesek(), 0u);
}

TEST_F(ElemTarTest, AnElementHandedOutAsAnObjectKeepsItsValueAndStaysOne) {
  auto t = Tomb("Egész", "[3,5]");
  auto& k = static_cast<TKetdimtombAdat&>(*t);
  // The elements are stored row by row with indexes from 0: in a [3,5] array Elem(1, 2) is 1 * 5 +
  // 2 = 7.
  k.Adat.EgeszBeallit(7, 42);  // (2,3)
  TAdat* e = k.Elem(1, 2);
  ASSERT_EQ(e->Fajta(), TAdatFajta::Egesz);
  EXPECT_TRUE(e->Definialt);
  EXPECT_EQ(e->AdatSt(), "42");
  EXPECT_EQ(k.Adat.Allapot(7), TElemTar::kObjektum);
  EXPECT_EQ(k.Adat.Allapot(8), TElemTar::kUres);
  // Written through the object, read as the array's element.
  e->AdatBeallitas("0x1F");
  EXPECT_EQ(k.Elem(1, 2), e);
  EXPECT_EQ(k.Adat.Objektum(7), e);
  // The array is printed with evaluated values, so 0x1F shows as 31, and undefined elements leave
  // an empty place between the commas.
  EXPECT_EQ(AdatToStr(t.get(), 1), "((,,,,),(,,31,,),(,,,,))");
}

// A native element holds just the value and its text is made from that. "0x1F" would come back as
// "31", so it has to remain an object to keep its own text.
TEST_F(ElemTarTest, ATakenValueStaysNativeOnlyWhenItsTextWouldNotChange) {
  const struct {
    int Tip;
    const char* Tipus;
    const char* St;
    TElemTar::TAllapot Allapot;
  } esetek[] = {
      {1, "Egész", "42", TElemTar::kErtek},
      {1, "Egész", "0x1F", TElemTar::kObjektum},
      {2, "Valós", "1.5", TElemTar::kErtek},  // the analyser's form is made on setting
      {3, "Karakter", "#65", TElemTar::kErtek},
      {3, "Karakter", "'''", TElemTar::kObjektum},
      {4, "Logikai", "igaz", TElemTar::kErtek},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.St);
    auto t = Tomb(e.Tipus);
    TElemTar& el = Elemek(*t);
    auto v = EgyszeruAdatLetrehozas(e.St, e.Tip);
    // The text is saved first because v is null after the move into Atvetel.
    const std::string szoveg = v->AdatSt();
    el.Atvetel(1, std::move(v));
    EXPECT_EQ(el.Allapot(1), e.Allapot);
    // Declared outside the call so that whatever Nezet puts into it is still alive while the text
    // is read from the returned pointer.
    std::unique_ptr<TAdat> ideiglenes;
    EXPECT_EQ(el.Nezet(1, ideiglenes)->AdatSt(), szoveg);
  }
  auto t = Tomb("Egész");
  Elemek(*t).EgeszBeallit(0, 5);
  // Taking over an undefined value is not a no-op: it clears the 5 that was there.
  Elemek(*t).Atvetel(0, std::make_unique<TEgeszAdat>());
  EXPECT_EQ(Elemek(*t).Allapot(0), TElemTar::kUres);
}

TEST_F(ElemTarTest, CopiesKeepEveryElementsTextAcrossTheTwoForms) {
  auto f = Tomb("Egész");
  TElemTar& fe = Elemek(*f);
  fe.EgeszBeallit(0, 1);
  fe.Elem(1)->AdatBeallitas("0x1F");  // an object whose text is its own
  fe.EgeszBeallit(3, -4);
  auto c = Tomb("Egész");
  Elemek(*c).EgeszBeallit(2, 99);  // an undefined source element clears it
  AdatAtrak(f.get(), c.get());
  EXPECT_EQ(AdatToStr(c.get(), 1), AdatToStr(f.get(), 1));
  EXPECT_EQ(Elemek(*c).Elem(1)->AdatSt(), "0x1F");
  EXPECT_EQ(Elemek(*c).Allapot(0), TElemTar::kErtek);
  EXPECT_EQ(Elemek(*c).Allapot(2), TElemTar::kUres);

  // Into an array whose elements are all objects, and back.
  auto o = Tomb("Egész");
  // Setting the whole array from one text leaves its elements as objects. The fatal check below
  // confirms it, since otherwise the two copies would not cross from one form to the other.
  o->AdatBeallitas("(7,8,9,10)");
  ASSERT_FALSE(Elemek(*o).Nativ());
  AdatAtrak(c.get(), o.get());
  EXPECT_EQ(AdatToStr(o.get(), 1), "(1,31,,-4)");
  AdatAtrak(o.get(), f.get());
  EXPECT_EQ(AdatToStr(f.get(), 1), "(1,31,,-4)");
  EXPECT_EQ(Jelentesek(), 0u);
}

// Positions in the buffer count from 1: four reals of 8 bytes fill 32 bytes, so reading ends at
// 33. The image carries values and no texts, therefore the element written as "1E3" through an
// object comes back as a native value.
TEST_F(ElemTarTest, TheByteImageRoundTripsThroughNativeElements) {
  auto f = Tomb("Valós", "[2,2]");
  TElemTar& fe = Elemek(*f);
  fe.ValosBeallit(0, 0.5);
  fe.ValosBeallit(1, -2);
  fe.Elem(2)->AdatBeallitas("1E3");
  fe.ValosBeallit(3, 3.25);
  std::vector<uint8_t> puffer(static_cast<size_t>(AdatBajtDb(f.get())));
  ASSERT_EQ(puffer.size(), 32u);
  int poz = 1;
  AdatBajtokba(f.get(), puffer, poz);
  auto c = Tomb("Valós", "[2,2]");
  poz = 1;
  AdatBajtokbol(puffer, c.get(), poz);
  EXPECT_EQ(poz, 33);
  EXPECT_EQ(AdatToStr(c.get(), 1), AdatToStr(f.get(), 1));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Elemek(*c).Allapot(i), TElemTar::kErtek) << i;
  EXPECT_EQ(Jelentesek(), 0u);
}

// Element 0 is native and element 1 an object, so one call of DefinialtTorles has to clear both
// forms. Elem(1) hands out an object in either case, which is why its Definialt is checked instead
// of its state.
TEST_F(ElemTarTest, ClearingMakesNativeAndObjectElementsUndefined) {
  auto t = Tomb("Logikai");
  TElemTar& el = Elemek(*t);
  el.BajtBeallit(0, 1);
  el.Elem(1)->AdatBeallitas("hamis");
  DefinialtTorles(t.get());
  EXPECT_EQ(el.Allapot(0), TElemTar::kUres);
  EXPECT_FALSE(el.Elem(1)->Definialt);
  EXPECT_EQ(AdatToStr(t.get(), 1), "(,,,)");
}

}  // namespace
