// A continuous run in the IDE against the same run the way brevio-cli makes
// it, on the benchmark programs: the whole run's wall time on both sides.
//
//   ide_futas [--runs N] [PROGRAM SIZE]...   (default: every program at its
//                                              full size, 3 runs)
//
// Each program is opened in an offscreen main window and run with "Futtatás"
// (F9): the run goes in the window's time slices, with the watch pane shown,
// and its input comes through the input dialog's hook. The other side runs
// brevio-cli's own entry point in the same process. Each side runs N times,
// the two taking turns, and keeps its fastest time (as bench/run_bench.sh
// does): a single run's time moves by several percent on a busy machine.
// Prints per program the two times, their ratio (IDE/CLI), and the ratio per
// statement: the same with each side's time at size 1 taken off, which
// leaves out what a run costs whatever its length (the window's start and end
// of a run, brevio-cli's loading and checking of the project). The goal is
// a ratio per statement at or below 1.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Each program at its full size, and at a small one for the cost of a run
// whatever its length (a size of 1 would end valos with an error).
struct TProgram {
  std::string Nev, Meret, Kicsi;
};
const std::vector<TProgram> kProgramok = {
    {"ciklusok", "2400", "1"},       {"buborek", "100", "1"},    {"fibonacci", "2400", "1"},
    {"valos", "1400000", "4"},       {"sztring", "300000", "1"}, {"szita", "9000", "1"},
    {"parameterek", "35000", "1"},   {"rekurzio", "1100", "1"},
    // The window's own: a line printed every 500 iterations of a real loop,
    // a character drawn on the 40x80 screen every 50.
    {"kiiro", "1000000", "1"},       {"kepernyo", "2000000", "1"}};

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

struct TIdok {
  double Ide = 0, Cli = 0;  // -1: the run failed
  int Szeletek = 0;
};

// Each side runs n times, the two taking turns; each keeps its fastest time.
TIdok Legjobb(const std::string& nev, const std::string& meret, int n) {
  auto legjobb = [](double eddig, double uj) { return eddig < 0 || uj < 0 ? -1 : std::min(eddig, uj); };
  TIdok t;
  t.Cli = CliFutas(nev, meret);
  t.Ide = IdeFutas(nev, meret);
  for (int r = 1; r < n; ++r) {
    t.Cli = legjobb(t.Cli, CliFutas(nev, meret));
    t.Ide = legjobb(t.Ide, IdeFutas(nev, meret));
  }
  t.Szeletek = gSzeletek;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir otthon;
  qputenv("HOME", otthon.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  std::vector<TProgram> programok;
  int futasok = 3;
  int i = 1;
  if (i + 1 < argc && std::string(argv[i]) == "--runs") {
    futasok = std::max(1, std::atoi(argv[i + 1]));
    i += 2;
  }
  for (; i + 1 < argc; i += 2) {
    TProgram p{argv[i], argv[i + 1], "1"};
    for (const TProgram& ismert : kProgramok)
      if (ismert.Nev == p.Nev) p.Kicsi = ismert.Kicsi;
    programok.push_back(p);
  }
  if (programok.empty()) programok = kProgramok;
  std::printf("%-12s %10s %10s %10s %7s %9s %7s\n", "program", "size", "IDE", "CLI", "ratio", "per stmt", "slices");
  for (const auto& [nev, meret, kicsiMeret] : programok) {
    const TIdok teljes = Legjobb(nev, meret, futasok);
    const TIdok kicsi = Legjobb(nev, kicsiMeret, futasok);
    const bool jo = teljes.Cli > 0 && teljes.Ide > 0 && kicsi.Cli >= 0 && kicsi.Ide >= 0;
    std::printf("%-12s %10s %9.3fs %9.3fs %7.3f %9.3f %7d\n", nev.c_str(), meret.c_str(), teljes.Ide, teljes.Cli,
                jo ? teljes.Ide / teljes.Cli : 0.0, jo ? (teljes.Ide - kicsi.Ide) / (teljes.Cli - kicsi.Cli) : 0.0,
                teljes.Szeletek);
  }
  return 0;
}
