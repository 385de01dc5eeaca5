#pragma once
// The JSON documents of brevio-cli's batch commands (check, run, grade): the
// fields of one project's result, and a document's text, which is valid UTF-8
// whatever bytes the file names and outputs hold.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/Koteg.h"

// The version of the documents' fields ("schema"); documents without the
// field are the first version.
inline constexpr int kKotegSemaVerzio = 2;

// The document's text: indented, a line end at the end; every byte that is
// not part of valid UTF-8 becomes U+FFFD.
std::string JsonSzoveg(const nlohmann::ordered_json& dokumentum);

// Whether s is valid UTF-8.
bool ErvenyesUtf8(std::string_view s);
// s with every byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string JavitottUtf8(std::string_view s);
// s with every byte that is not part of valid UTF-8 written as "\xHH", so
// the raw name can be told from the document.
std::string NyersNev(std::string_view s);

// The file name fields of a project: "projekt", and "projekt_nyers" when the
// name is not valid UTF-8.
void ProjektNevMezok(nlohmann::ordered_json& j, const std::string& projekt);

// One project's result as check and run report it.
nlohmann::ordered_json ProjektJson(const TCliEredmeny& e, TCliParancs parancs);
// Its errors, each with its module and line.
nlohmann::ordered_json HibakJson(const std::vector<TCliHiba>& hibak);
