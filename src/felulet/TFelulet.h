#pragma once
// The one seam through which the core talks to a person. The Qt IDE, the
// command-line front end and the test fake implement it. Every text crossing
// this interface is UTF-8 and ready for display (the core converts its
// internal character codes and shows CHR(1) as a double quote before calling).
//
// Module felulet, the lowest layer: owns the seam to the user (this
// interface), the text encodings and code page 1250 files, the settings
// record and the debug log. It includes no other module; all of them may use it.
#include <bitset>
#include <optional>
#include <string>

enum TUzenetFajta { uzFigy, uzHiba, uzInf };

enum class TValasz { Igen, Nem, Megse };

// Which watch tree is due: the constants tree is rebuilt under "Saját" and
// the variables tree rebuilt after a check; the variables tree's texts are
// refreshed in place while a program runs.
// ValtFaVege: the run is ending and its variables are about to be cleared;
// the values shown now are the ones it ended with.
enum class TFaFrissites { KonstFaKeszit, ValtFaKeszit, ValtFaFrissit, ValtFaVege };

// How a code line is marked in its editor.
enum class TSorJeloles { Normal, Hiba, Nyomkovetes, Torespont };

// A keyboard request as the keyboard dialog needs it.
struct TBillKerdes {
  int Fajta = 0;                  // 1 BILLBE, 2 JELBE, 3 VARAKOZAS
  std::bitset<256> JoJelNormal;   // accepted characters (internal codes)
  std::bitset<256> JoJelDupla;    // accepted keys recognised by their key code
};

struct TBillValasz {
  bool Duplae = false;  // a function or cursor key was pressed
  int Kod = 0;          // its key code, or the internal code of the character
};

class TFelulet {
 public:
  virtual ~TFelulet() = default;

  // Message box of a kind; captions "Figyelmeztetés", "Hiba", "Információ".
  virtual void Uzenet(TUzenetFajta fajta, const std::string& szoveg) = 0;
  // The Igen / Nem / Mégse question.
  virtual TValasz Kerdes(const std::string& szoveg) = 0;

  // Input dialog for one value; nullopt when cancelled ("Mégse").
  virtual std::optional<std::string> Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
    (void)tipSsz; (void)tipusLeiras;
    return std::nullopt;
  }
  // Keyboard dialog; nullopt when it was closed without an accepted key.
  virtual std::optional<TBillValasz> Billentyuzet(const TBillKerdes& kerdes) {
    (void)kerdes;
    return std::nullopt;
  }
  // A stop of the run was asked for while it waited on a request (the
  // command line's time limit or a signal): the request gave nullopt, and the
  // run stops as "Futás leállítása" does instead of ending with an error.
  virtual bool LeallitasKerve() const { return false; }

  // Input/Output console.
  virtual void KonzolHozzafuz(const std::string& szoveg) { (void)szoveg; }
  virtual void KonzolUjSor() {}
  // The console's echo of what a console read accepted: shown as output, but
  // a front end that compares a program's output with an expected text (the
  // grading of assignments) can leave it out.
  virtual void KonzolVisszhang(const std::string& szoveg, bool sorEmeles) {
    KonzolHozzafuz(szoveg);
    if (sorEmeles) KonzolUjSor();
  }
  virtual void KonzolTorles() {}

  // Character screen: a run of cells starting at (sor, oszlop), 1-based,
  // in colour szin (0x00BBGGRR); and clearing it.
  virtual void KepernyoIras(int sor, int oszlop, const std::string& szoveg, unsigned szin) {
    (void)sor; (void)oszlop; (void)szoveg; (void)szin;
  }
  virtual void KepernyoTorles() {}
  // Brings the screen page to the front, focuses it and puts its caret
  // before cell (sor, oszlop); oszlop 81 is the end of the row.
  virtual void KepernyoFokusz(int sor, int oszlop) { (void)sor; (void)oszlop; }

  // Notifications the IDE needs while checking and running.
  virtual void AktualisUtasitas(int modul, int kodSor) { (void)modul; (void)kodSor; }
  virtual void SorJeloles(int modul, int kodSor, TSorJeloles jel) { (void)modul; (void)kodSor; (void)jel; }
  virtual void FigyeloFaFrissites(TFaFrissites mit) { (void)mit; }
  virtual void FolyamatKezdes(const std::string& cim, int max) { (void)cim; (void)max; }
  virtual void FolyamatLepes(int pozicio) { (void)pozicio; }
  virtual void FolyamatVege() {}
  // The project, check or run state changed (an edit, a check, a run started,
  // stopped or paused, a file opened or saved): the IDE recomputes its command
  // enabling and caption.
  virtual void AllapotValtozott() {}
  // The hint ("Tipp: ...", internal-coded) of the run-time error whose message
  // was just shown; the front end shows it where its hints go, or not at all.
  virtual void FutasiTipp(const std::string& tipp) { (void)tipp; }
};
