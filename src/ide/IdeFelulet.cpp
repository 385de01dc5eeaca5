/*
 * Passes interface requests on: the modal ones to the TDialogusFelulet base after
 * keret_.ModalisElott, the others to the main window or its InpOut and Output4080 panes. Texts for
 * the panes are converted from UTF-8 to QString on the way. Every override creates a
 * TVektorTisztito as its first local, so it is destroyed last, after the window's work and on an
 * early return too.
 */
#include "ide/IdeFelulet.h"

#include "ide/IdeBeallitas.h"
#include "ide/Keret.h"
#include "ide/Kepernyo4080.h"
#include "ide/Konzol.h"
#include "ide/VektorAllapot.h"

TIdeFelulet::TIdeFelulet(TKeretForm& keret) : TDialogusFelulet(&keret), keret_(keret) {}

// Every call leaves the vector registers as the interpreter needs them
// (VektorAllapot.h): the window's work may have marked them.

void TIdeFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) {
  TVektorTisztito t;
  keret_.ModalisElott();
  // The kind is tested first, so the preference is read from the ini file only for uzInf messages.
  // When all three conditions hold the call ends here: no box opens and the caller goes on at
  // once.
  if (fajta == uzInf && SikerUzenetAllapotsorban() && SikerUzenet(QString::fromStdString(szoveg))) {
    keret_.AllapotUzenetMutatas(QString::fromStdString(szoveg));
    return;
  }
  TDialogusFelulet::Uzenet(fajta, szoveg);
}

TValasz TIdeFelulet::Kerdes(const std::string& szoveg) {
  TVektorTisztito t;
  keret_.ModalisElott();
  return TDialogusFelulet::Kerdes(szoveg);
}

std::optional<std::string> TIdeFelulet::Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
  TVektorTisztito t;
  keret_.ModalisElott();
  return TDialogusFelulet::Adatbekeres(tipSsz, tipusLeiras);
}

std::optional<TBillValasz> TIdeFelulet::Billentyuzet(const TBillKerdes& kerdes) {
  TVektorTisztito t;
  keret_.ModalisElott();
  return TDialogusFelulet::Billentyuzet(kerdes);
}

void TIdeFelulet::KonzolHozzafuz(const std::string& szoveg) {
  TVektorTisztito t;
  // Appending text calls KonzolMutatas first; a new line or a clearing does not.
  keret_.KonzolMutatas();
  keret_.InpOut->HozzafuzKesve(QString::fromStdString(szoveg));
}

void TIdeFelulet::KonzolUjSor() {
  TVektorTisztito t;
  keret_.InpOut->UjSorKesve();
}

void TIdeFelulet::KonzolTorles() {
  TVektorTisztito t;
  keret_.InpOut->Torles();
}

void TIdeFelulet::KepernyoIras(int sor, int oszlop, const std::string& szoveg, unsigned szin) {
  TVektorTisztito t;
  keret_.Output4080->Iras(sor, oszlop, QString::fromStdString(szoveg), szin);
}

void TIdeFelulet::KepernyoTorles() {
  TVektorTisztito t;
  keret_.Output4080->Torles();
}

void TIdeFelulet::KepernyoFokusz(int sor, int oszlop) {
  TVektorTisztito t;
  keret_.KepernyoMutatas(sor, oszlop);
}

void TIdeFelulet::AktualisUtasitas(int modul, int kodSor) {
  TVektorTisztito t;
  keret_.AktualisUtasitas(modul, kodSor);
}

void TIdeFelulet::SorJeloles(int modul, int kodSor, TSorJeloles jel) {
  TVektorTisztito t;
  keret_.SorJeloles(modul, kodSor, jel);
}

void TIdeFelulet::FigyeloFaFrissites(TFaFrissites mit) {
  TVektorTisztito t;
  keret_.FigyeloFaFrissites(mit);
}

void TIdeFelulet::AllapotValtozott() {
  TVektorTisztito t;
  keret_.AllapotValtozas();
}
