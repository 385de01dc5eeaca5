#include "ide/IdeFelulet.h"

#include "ide/IdeBeallitas.h"
#include "ide/Keret.h"
#include "ide/Kepernyo4080.h"
#include "ide/Konzol.h"

TIdeFelulet::TIdeFelulet(TKeretForm& keret) : TDialogusFelulet(&keret), keret_(keret) {}

void TIdeFelulet::Uzenet(TUzenetFajta fajta, const std::string& szoveg) {
  keret_.ModalisElott();
  if (fajta == uzInf && SikerUzenetAllapotsorban() && SikerUzenet(QString::fromStdString(szoveg))) {
    keret_.AllapotUzenetMutatas(QString::fromStdString(szoveg));
    return;
  }
  TDialogusFelulet::Uzenet(fajta, szoveg);
}

TValasz TIdeFelulet::Kerdes(const std::string& szoveg) {
  keret_.ModalisElott();
  return TDialogusFelulet::Kerdes(szoveg);
}

std::optional<std::string> TIdeFelulet::Adatbekeres(int tipSsz, const std::string& tipusLeiras) {
  keret_.ModalisElott();
  return TDialogusFelulet::Adatbekeres(tipSsz, tipusLeiras);
}

std::optional<TBillValasz> TIdeFelulet::Billentyuzet(const TBillKerdes& kerdes) {
  keret_.ModalisElott();
  return TDialogusFelulet::Billentyuzet(kerdes);
}

void TIdeFelulet::KonzolHozzafuz(const std::string& szoveg) {
  keret_.KonzolMutatas();
  keret_.InpOut->Hozzafuz(QString::fromStdString(szoveg));
}

void TIdeFelulet::KonzolUjSor() { keret_.InpOut->UjSor(); }

void TIdeFelulet::KonzolTorles() { keret_.InpOut->Torles(); }

void TIdeFelulet::KepernyoIras(int sor, int oszlop, const std::string& szoveg, unsigned szin) {
  keret_.Output4080->Iras(sor, oszlop, QString::fromStdString(szoveg), szin);
}

void TIdeFelulet::KepernyoTorles() { keret_.Output4080->Torles(); }

void TIdeFelulet::KepernyoFokusz(int sor, int oszlop) { keret_.KepernyoMutatas(sor, oszlop); }

void TIdeFelulet::AktualisUtasitas(int modul, int kodSor) { keret_.AktualisUtasitas(modul, kodSor); }

void TIdeFelulet::SorJeloles(int modul, int kodSor, TSorJeloles jel) { keret_.SorJeloles(modul, kodSor, jel); }

void TIdeFelulet::FigyeloFaFrissites(TFaFrissites mit) { keret_.FigyeloFaFrissites(mit); }

void TIdeFelulet::AllapotValtozott() { keret_.AllapotValtozas(); }
