#pragma once
// The browser's side of TFelulet: everything the core shows goes to the page
// through the Web Worker that runs the core (the functions of BrevioWorker in
// web/src/worker.ts). The requests that wait for the person (the input
// dialog, the keyboard, the Igen/Nem/Mégse question) suspend the WebAssembly
// run until the page answers, so no cross-origin isolation is needed.
//
// Module web, a front end beside cli and ide: the core in WebAssembly for the
// browser version. Built only with emscripten.
#include "felulet/TFelulet.h"

class TWebFelulet final : public TFelulet {
 public:
  void Uzenet(TUzenetFajta fajta, const std::string& szoveg) override;
  TValasz Kerdes(const std::string& szoveg) override;
  std::optional<std::string> Adatbekeres(int tipSsz, const std::string& tipusLeiras) override;
  std::optional<TBillValasz> Billentyuzet(const TBillKerdes& kerdes) override;
  bool LeallitasKerve() const override;

  void KonzolHozzafuz(const std::string& szoveg) override;
  void KonzolUjSor() override;
  void KonzolTorles() override;
  void KepernyoIras(int sor, int oszlop, const std::string& szoveg, unsigned szin) override;
  void KepernyoTorles() override;
  void KepernyoFokusz(int sor, int oszlop) override;
  void AktualisUtasitas(int modul, int kodSor) override;
  void SorJeloles(int modul, int kodSor, TSorJeloles jel) override;
  void AllapotValtozott() override;

  // The page asked the run to stop (read between the slices).
  bool Leallitas = false;
};
