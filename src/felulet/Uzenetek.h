#pragma once
// Showing core texts to the user. Core texts are in internal character codes
// (one byte a character); these helpers convert them for display and route
// them through the user interface.
#include <string>
#include <string_view>

#include "felulet/TFelulet.h"

// Prefix of every internal-consistency report.
inline constexpr std::string_view kEjnye = "Ejnye mi a szösz! ";

// Internal codes to UTF-8 display text, CHR(1) shown as a double quote.
std::string MegjelenitoSzoveg(std::string_view belso);

// Message box with an internal-coded text.
void UzenetMutat(TFelulet& f, TUzenetFajta fajta, std::string_view belso);
TValasz KerdesMutat(TFelulet& f, std::string_view belso);

// Internal-consistency reports. They go to the user interface installed for
// the current thread (see TBelsoHibaCel); with none installed, to stderr.
// This is a diagnostic channel, like a logger: the core's state never lives here.
void Ejnye(std::string_view belsoSzoveg);

// Installs f as the target of internal-consistency reports for its lifetime.
class TBelsoHibaCel {
 public:
  explicit TBelsoHibaCel(TFelulet& f);
  ~TBelsoHibaCel();
  TBelsoHibaCel(const TBelsoHibaCel&) = delete;
  TBelsoHibaCel& operator=(const TBelsoHibaCel&) = delete;

 private:
  TFelulet* elozo_;
};
