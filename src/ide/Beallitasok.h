#pragma once
// Where the settings file and the debug log live, how the settings are read at
// start-up, and the pure helpers that turn the settings record into fonts,
// colours and pane sizes. The main window owns the widgets and applies these.
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include "felulet/Beallitas.h"

// The file names "beside the program".
inline constexpr const char* kDebugNaploFajl = "Brevio_debug.txt";

// A file of this name lives beside the executable only when that folder is
// writable and already holds it (a portable install); otherwise in the
// per-user folder hely (by default the configuration folder,
// QStandardPaths::AppConfigLocation), which is created when missing.
// Returns the full path.
QString ProgramMellettiFajl(const QString& exeDir, const QString& nev, QString hely = {});
// The per-user state folder of the program ($XDG_STATE_HOME/Brevio, by
// default ~/.local/state/Brevio): the debug log is state, not configuration.
QString AllapotMappa();

// What the program knows about its settings file.
struct TBeallitasHely {
  QString ExeDir;               // folder of the executable
  QString AktDir;               // current folder (open/save dialogs start here)
  QString AktBeallFajl;         // the current settings file
  bool VanAktBeallFajl = false; // it could be read or written
  QString DebugNaplo;           // path of "Brevio_debug.txt"
};

// The font a missing one is replaced by: "Courier New" when installed, else
// the first installed font of the dialog's list (internal codes).
std::string AlapBetu();

// Start-up steps: ExeDir and AktDir (KezdoMappa: elsoArg is the first command-line argument,
// used when it names an existing folder), the paths of the settings file and of
// the debug log, then reading "AlapBeallitasok.dta" without messages, falling
// back to the defaults and writing them when the file is missing. A font that
// is not installed is replaced by AlapBetu() with size index 2 and the file
// rewritten (a failed rewrite is an internal-consistency report).
// The debug log is not created here (the caller does, through its TFelulet).
void BeallitasIndulas(const QString& exeDir, const QString& elsoArg, TBeallitasHely& hely, TBeallRec& r);

// ---- fonts ------------------------------------------------------------------------------------

// The point size for a size index 1..5 (8, 10, 12, 14, 16); out-of-range
// indices are clamped.
int KarMeretPont(int karMeretInd);
// Whether a font family is installed (ignoring letter case).
bool BetuTelepitve(const QString& csalad);
// The font list of the settings dialog: the candidate fonts (the Windows ten and
// the common Linux monospace fonts) that are installed and whose names fit in
// 30 characters, in a fixed order.
QStringList KarakterkeszletJeloltek();
// The editors' font for the record: KarKeszlet at KarMeretInd's size; when that
// family is missing, the system's fixed-pitch font at that size.
QFont KarBeallBetu(const TBeallRec& r);
// Row height of the data-structure grids: twice the point size.
int RacsSorMagassag(const TBeallRec& r);

// Record text (internal codes) <-> QString.
QString BelsobolQ(const std::string& belso);
std::string QBelsobe(const QString& s);

// Windows colour value 0x00BBGGRR <-> QColor.
QColor SzinQ(uint32_t bgr);
uint32_t QSzin(const QColor& c);
// The colour of a text style.
inline QColor StilusSzin(const TBeallRec& r, TSzinStilus s) { return SzinQ(r.Szinek[s]); }

// ---- window and pane sizes --------------------------------------------------------------------

// The sizes the main window stores in and restores from the record.
struct TMeretek {
  QSize Keret;                    // main window width and height
  int AdatszerkezetMagassag = 0;  // data-structure pane height
  int IOMagassag = 0;             // input/output pane height
  int MegfigySzelesseg = 0;       // watch panel width
};

// MeretBeallitRekordba: the current sizes into r.
void MeretBeallitRekordba(const TMeretek& m, TBeallRec& r);

// MeretBeallitRekordbol: what the window must do for r. Sizes are applied only
// when box 9 is on; the watch panel (and the check mark of "Megfigyelési ablak")
// always ends up as box 8 says.
struct TMeretAlkalmazas {
  bool MeretekAlkalmazasa = false;
  TMeretek Meretek;
  bool MegfigyeloLathato = false;
};
TMeretAlkalmazas MeretBeallitRekordbol(const TBeallRec& r);
