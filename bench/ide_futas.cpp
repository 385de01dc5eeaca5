// A continuous run in the IDE against the same run the way brevio-cli makes
// it, on the benchmark programs: the whole run's wall time on both sides.
//
//   ide_futas [PROGRAM SIZE]...   (default: every program at its full size)
//
// Each program is opened in an offscreen main window and run with "Futtatás"
// (F9): the run goes in the window's time slices, with the watch pane shown,
// and its input comes through the input dialog's hook. The other side runs
// brevio-cli's own entry point in the same process. Prints per program the
// two times and their ratio (IDE/CLI); the goal is a ratio at or below 1.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "futtatas/Futtato.h"
#include "ide/Dialogusok.h"
#include "ide/FajlMuveletek.h"
#include "ide/FutasVezerlo.h"
#include "ide/Keret.h"
#include "cli/Parancssor.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kProgramok = {
    {"ciklusok", "2400"}, {"buborek", "100"},   {"fibonacci", "2400"},  {"valos", "1400000"},
    {"sztring", "300000"}, {"szita", "9000"},   {"parameterek", "35000"}, {"rekurzio", "1100"}};

QString Utvonal(const std::string& nev) {
  return QStringLiteral(BREVIO_BENCH_PROGRAMOK "/") + QString::fromStdString(nev) + QStringLiteral(".txt");
}

int gSzeletek = 0;

double IdeFutas(const std::string& nev, const std::string& meret) {
  std::deque<std::string> bemenet = {meret};
  TDialogusHorgok& h = DialogusHorgok();
  h.Uzenet = [](TUzenetFajta, const QString&) {};
  h.Adatbekeres = [&](int, const std::string&) -> std::optional<std::string> {
    if (bemenet.empty()) return std::nullopt;
    std::string s = bemenet.front();
    bemenet.pop_front();
    return s;
  };
  TKeretForm k;
  k.show();
  if (!ProjektMegnyitas(k, Utvonal(nev))) return -1;
  if (QAction* a = k.Parancs(QStringLiteral("mpWatch")); a && !a->isChecked()) a->trigger();
  k.Parancs(QStringLiteral("mpSzintaktikaiEllenorzes"))->trigger();
  // The window's first painting is not the run's.
  if (!QTest::qWaitForWindowExposed(&k)) return -1;
  QTest::qWait(200);
  QElapsedTimer t;
  t.start();
  k.Parancs(QStringLiteral("mpFuttatas"))->trigger();
  while (k.Futtato().Fut) QTest::qWait(0);
  const double mp = static_cast<double>(t.nsecsElapsed()) / 1e9;
  gSzeletek = k.Vezerlo().SzeletSzam();
  DialogusHorgok() = TDialogusHorgok();
  return mp;
}

double CliFutas(const std::string& nev, const std::string& meret) {
  // brevio-cli itself, its input from memory and its output discarded.
  std::string sor = meret + "\n";
  std::FILE* be = fmemopen(sor.data(), sor.size(), "r");
  std::FILE* ki = std::fopen("/dev/null", "w");
  QElapsedTimer t;
  t.start();
  const int kod = CliFo({"run", Utvonal(nev).toStdString()}, ki, ki, be);
  const double mp = static_cast<double>(t.nsecsElapsed()) / 1e9;
  std::fclose(be);
  std::fclose(ki);
  return kod == 0 ? mp : -1;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir otthon;
  qputenv("HOME", otthon.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  std::vector<std::pair<std::string, std::string>> programok;
  for (int i = 1; i + 1 < argc; i += 2) programok.emplace_back(argv[i], argv[i + 1]);
  if (programok.empty()) programok = kProgramok;
  std::printf("%-12s %10s %10s %10s %7s %7s\n", "program", "size", "IDE", "CLI", "ratio", "slices");
  for (const auto& [nev, meret] : programok) {
    const double cli = CliFutas(nev, meret);
    const double ide = IdeFutas(nev, meret);
    std::printf("%-12s %10s %9.3fs %9.3fs %7.3f %7d\n", nev.c_str(), meret.c_str(), ide, cli, cli > 0 ? ide / cli : 0.0,
                gSzeletek);
  }
  return 0;
}
