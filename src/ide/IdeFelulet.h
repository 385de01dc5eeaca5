#pragma once
// The IDE's side of the core's user-interface seam: messages, questions, the
// input and keyboard dialogs come from the dialog interface; the console, the
// screen and the notifications go to the main window's panes.
#include "ide/Dialogusok.h"

class TKeretForm;

class TIdeFelulet : public TDialogusFelulet {
 public:
  explicit TIdeFelulet(TKeretForm& keret);

  // The modal requests first bring the watch tree up to date.
  void Uzenet(TUzenetFajta fajta, const std::string& szoveg) override;
  TValasz Kerdes(const std::string& szoveg) override;
  std::optional<std::string> Adatbekeres(int tipSsz, const std::string& tipusLeiras) override;
  std::optional<TBillValasz> Billentyuzet(const TBillKerdes& kerdes) override;

  void KonzolHozzafuz(const std::string& szoveg) override;
  void KonzolUjSor() override;
  void KonzolTorles() override;

  void KepernyoIras(int sor, int oszlop, const std::string& szoveg, unsigned szin) override;
  void KepernyoTorles() override;
  void KepernyoFokusz(int sor, int oszlop) override;

  void AktualisUtasitas(int modul, int kodSor) override;
  void SorJeloles(int modul, int kodSor, TSorJeloles jel) override;
  void FigyeloFaFrissites(TFaFrissites mit) override;
  void AllapotValtozott() override;

 private:
  TKeretForm& keret_;
};
