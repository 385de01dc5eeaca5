#pragma once
// Run-time side of the file statements: NYIT, ZAR, POZICIONAL and the file
// forms of Be: and Ki:, the rebinding of file statements to file-variable
// objects, and the closing of files left open at the end of a run.
//
// Each statement function returns the run-time error text (empty = fine) and
// moves the run on to the statement's KovUtSsz once the statement is complete.
#include <string>
#include <string_view>

class TFuttato;
class TProgram;
class TFajlValtozo;
class TNyitUtasitas;
class TZarUtasitas;
class TPozicionalUtasitas;
class TSzovFajlBeolvasoUtasitas;
class TTipFajlBeolvasoUtasitas;
class TTipFajlKiiroUtasitas;
class TSzovFajlKiiroUtasitas;

std::string NyitVegrehajtas(TFuttato& f, TNyitUtasitas& u);
std::string ZarVegrehajtas(TFuttato& f, TZarUtasitas& u);
std::string PozicionalVegrehajtas(TFuttato& f, TPozicionalUtasitas& u);
std::string SzovFajlBeolvasas(TFuttato& f, TSzovFajlBeolvasoUtasitas& u);
std::string TipFajlBeolvasas(TFuttato& f, TTipFajlBeolvasoUtasitas& u);
std::string TipFajlKiiras(TFuttato& f, TTipFajlKiiroUtasitas& u);
std::string SzovFajlKiiras(TFuttato& f, TSzovFajlKiiroUtasitas& u);

// Closes every file variable of every module that is still open; the report
// ("A nyitva maradt fájlok száma: ..."), empty when none was open.
// elsoHiba, when given, receives the error of the first file that failed to
// close (such as a write that a full disk refused).
std::string NyitottFajlokZarasa(TProgram& p, std::string* elsoHiba = nullptr);
// The end-of-run form the run control calls.
std::string NyitottFajlokZarasa(TFuttato& f, std::string* elsoHiba = nullptr);
