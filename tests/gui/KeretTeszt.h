#pragma once
// What the main-window tests share: modal boxes answered by hooks and recorded,
// a project filled in place, the commands triggered by their item names.
#include <QAction>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "felulet/Kodolas.h"
#include "futtatas/Futtato.h"
#include "ide/Dialogusok.h"
#include "ide/FajlMuveletek.h"
#include "ide/Keret.h"
#include "ide/MegadKozos.h"
#include "ide/Szerkeszto.h"
#include "projekt/Projekt.h"

struct TUzenetNaplo {
  std::vector<std::pair<TUzenetFajta, QString>> Uzenetek;
  std::deque<std::string> Bemenetek;  // answers of the input dialog, in order
  TValasz KerdesValasz = TValasz::Nem;

  TUzenetNaplo() {
    TDialogusHorgok& h = DialogusHorgok();
    h.Uzenet = [this](TUzenetFajta f, const QString& s) { Uzenetek.emplace_back(f, s); };
    h.Kerdes = [this](const QString&) { return KerdesValasz; };
    h.Adatbekeres = [this](int, const std::string&) -> std::optional<std::string> {
      if (Bemenetek.empty()) return std::nullopt;
      std::string s = Bemenetek.front();
      Bemenetek.pop_front();
      return s;
    };
  }
  ~TUzenetNaplo() { DialogusHorgok() = TDialogusHorgok(); }
  bool Volt(const QString& s) const {
    for (const auto& u : Uzenetek)
      if (u.second == s) return true;
    return false;
  }
  QString Utolso() const { return Uzenetek.empty() ? QString() : Uzenetek.back().second; }
};

inline void TesztKornyezet() {
  // Settings and the debug log go to a throw-away location of this test
  // program's own: the window names the application "Brevio" in every test
  // program, and programs run side by side must not read each other's saved
  // settings.
  static QTemporaryDir otthon;
  qputenv("HOME", otthon.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
}

inline QAction* Pa(TKeretForm& k, const char* nev) {
  QAction* a = k.Parancs(QString::fromLatin1(nev));
  if (!a) qFatal("no command %s", nev);
  return a;
}
inline void Indit(TKeretForm& k, const char* nev) { Pa(k, nev)->trigger(); }
inline bool Eng(TKeretForm& k, const char* nev) { return Pa(k, nev)->isEnabled(); }

// The main program: its variables (Funkció, Azonosító, Típus, Jelleg) and code.
inline void Foprogram(TKeretForm& k, const std::vector<std::array<std::string, 4>>& valtozok,
                      const std::vector<std::string>& kod) {
  TProjekt& p = k.P();
  p.ProjektKezdes();
  TTablazat& t = p.Forras.Fo().Tablazat;
  for (const auto& v : valtozok) t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{v[0], v[1], v[2], v[3], ""});
  p.Forras.Fo().Kod = kod;
  k.NezetFelepites();
}

// The colour of the first character of an editor line.
// The recursive factorial beside the main program Ki:F(3): the function F
// with its input N and output ER, an if with an else, and the return.
inline void Faktorialis(TKeretForm& k) {
  Foprogram(k, {}, {"Ki:F(3)"});
  TProjekt& p = k.P();
  p.UjSzubrutin(B("F"));
  TTablazat& t = p.Forras.Modulok[1].Tablazat;
  t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{"be", "N", "Egész", "I", ""});
  t.Sorok.insert(t.Sorok.end() - 1, TTablazat::TSor{"eredmény", "ER", "Egész", "O", ""});
  p.Forras.Modulok[1].Kod = {"F(N)", "if N > 1", "  ER <- N * F(N - 1)", "else", "  ER <- 1", "return ER"};
  k.NezetFelepites();
}

inline QColor SorSzine(QTextEdit* e, int sor) {
  QTextBlock b = e->document()->findBlockByNumber(sor);
  QTextCursor c(b);
  c.setPosition(b.position() + 1);
  return c.charFormat().foreground().color();
}

// A project of tests/programs (found beside this header).
inline QString Fixture(const char* nev) {
  // A relative __FILE__ is relative to the build folder, the parent of bin/.
  QString fajl = QStringLiteral(__FILE__);
  if (QFileInfo(fajl).isRelative()) fajl = QCoreApplication::applicationDirPath() + QStringLiteral("/../") + fajl;
  return QFileInfo(fajl).absoluteDir().absoluteFilePath(QStringLiteral("../programs/") + QLatin1String(nev));
}
