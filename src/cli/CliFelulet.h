#pragma once
// The command-line user interface: messages on standard error as
// "Caption: text"; the Input/Output console on standard output; input
// requests and keyboard requests answered line by line from standard input.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "felulet/TFelulet.h"

// A message as a terminal may be given it: control characters (a NUL or an
// ESC read from a data file) are shown as their symbols (U+2400...), so they
// neither cut the text short nor drive the terminal. "\n" and "\t" stay.
std::string LathatoVezerlok(std::string_view s);

class TCliFelulet : public TFelulet {
 public:
  explicit TCliFelulet(std::FILE* hibaKimenet = stderr, std::FILE* ki = stdout, std::FILE* be = stdin)
      : hiba_(hibaKimenet), ki_(ki), be_(be) {}
  void Uzenet(TUzenetFajta fajta, const std::string& szoveg) override;
  // Questions are not asked in batch use: the answer is "Nem".
  TValasz Kerdes(const std::string& szoveg) override;

  // One line of standard input, cut to what the dialog's field holds; the end
  // of input is "Mégse".
  std::optional<std::string> Adatbekeres(int tipSsz, const std::string& tipusLeiras) override;
  // Lines of standard input: "{F1}"-style key names press that key, any other
  // line types its characters, until one is accepted; the end of input closes.
  std::optional<TBillValasz> Billentyuzet(const TBillKerdes& kerdes) override;

  // The time limit passed or SIGINT/SIGTERM came: every request ends.
  bool LeallitasKerve() const override;

  void KonzolHozzafuz(const std::string& szoveg) override;
  void KonzolUjSor() override;
  // With VisszhangNelkul the echo is left out; its line end is kept only when
  // it ends a line the program started (a prompt).
  void KonzolVisszhang(const std::string& szoveg, bool sorEmeles) override;

  // Grading compares what the program printed, without the echo of input.
  bool VisszhangNelkul = false;

  // With --hints: "Tipp: ..." on standard error after the run-time error's message.
  void FutasiTipp(const std::string& tipp) override;
  bool Tippek = false;
  std::string UtolsoTipp;  // internal-coded, the last run-time error's hint

  static const char* Felirat(TUzenetFajta fajta);

 private:
  // A line without its line end, of at most maxBajt bytes: the rest of a
  // longer line is read and dropped, so an endless line (/dev/zero) costs no
  // memory. nullopt at the end of input, and when a stop was asked for or
  // the time limit passed while reading (a blocked read is interrupted).
  std::optional<std::string> Sor(size_t maxBajt);

  std::FILE* hiba_;
  std::FILE* ki_;
  std::FILE* be_;
  bool elsoSor_ = true;  // a UTF-8 mark may open standard input
  bool sorNyitva_ = false;  // the console's last line holds program output
};
