#pragma once
// The hint of a run-time error, formed when the error is reported: the
// statement's variables still hold the values it ran with, so an index error
// can name the index and the bounds, and an invalid character read from a
// text file can tell whether the file looks like another encoding.
#include <string>

class TFuttato;

// The hint (internal-coded, "Tipp: ..."; empty when none) of hiba, the run
// error of the statement the run is at.
std::string FutasiHibaTipp(TFuttato& f, const std::string& hiba);
