#pragma once
// Shared by the grid and dialog tests: a project on a recording interface,
// declarations put through the core's stages, and a way to answer the modal
// dialogs a command opens.
#include <QDialog>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/FakeFelulet.h"
#include "felulet/Kodolas.h"
#include "ide/MegadKozos.h"
#include "ellenorzes/Deklaracio.h"
#include "projekt/Projekt.h"

struct TMegadKornyezet {
  TFakeFelulet Felulet;
  TBelsoHibaCel Cel{Felulet};
  TProjekt P{Felulet};

  // Constants and types as the user would write them, checked by the core.
  void Deklaraciok(std::vector<std::string> konstansok, std::vector<std::string> tipusok) {
    P.Forras.KonstansSzoveg = std::move(konstansok);
    P.Forras.TipusSzoveg = std::move(tipusok);
    TSzintEllJelzok j;
    KonstansokEllenorzese(P, j);
    TipusokEllenorzese(P, j);
    QVERIFY2(!j.Hiba, "the test's declarations must be correct");
  }
  std::string UtolsoUzenet() const { return Felulet.Utolso(); }
  int UzenetDb() const { return static_cast<int>(Felulet.Uzenetek.size()); }
};

// While alive, every dialog run through DialogusFuttatas is answered by the
// next function of the queue (called with the dialog); an unexpected dialog
// is rejected and counted.
class TDialogValaszolo {
 public:
  using TValasz = std::function<void(QDialog*)>;
  explicit TDialogValaszolo(std::vector<TValasz> valaszok) : valaszok_(std::move(valaszok)) {
    DialogusHorog() = [this](QDialog* d) {
      Megnyitott.push_back(d->objectName());
      Feliratok.push_back(d->windowTitle());
      if (i_ < valaszok_.size()) valaszok_[i_++](d);
      else d->reject();
      return true;
    };
  }
  ~TDialogValaszolo() { DialogusHorog() = nullptr; }
  TDialogValaszolo(const TDialogValaszolo&) = delete;
  TDialogValaszolo& operator=(const TDialogValaszolo&) = delete;

  bool MindValaszolt() const { return i_ == valaszok_.size(); }
  QStringList Megnyitott;  // object names of the dialogs run, in order
  QStringList Feliratok;

 private:
  std::vector<TValasz> valaszok_;
  size_t i_ = 0;
};

// A typed answer: f fills dialog T; then "OK" is pressed (a refusal leaves it rejected).
template <class T>
TDialogValaszolo::TValasz Kitolt(std::function<void(T&)> f, bool ok = true) {
  return [f, ok](QDialog* d) {
    auto* t = qobject_cast<T*>(d);
    QVERIFY2(t, qPrintable("unexpected dialog " + d->objectName()));
    f(*t);
    if (ok) t->OkKattintas();
    else t->reject();
  };
}

// Chooses the entry with this text in a combo box (fails the test when missing).
inline void Valaszt(QComboBox* cb, const QString& szoveg) {
  int i = cb->findText(szoveg);
  QVERIFY2(i >= 0, qPrintable("no entry " + szoveg));
  cb->setCurrentIndex(i);
}
