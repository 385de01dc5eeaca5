#pragma once
// Argument lists of statements and calls.
#include <string>
#include <string_view>
#include <vector>

class TKornyezet;
struct TSzubrutinFejRec;

// Splits s at the commas outside strings and brackets. Returns the message
// ("Hiányzó elem a lista végén!", "Hiányzó listaelem!") or empty. A trailing
// comma sets zaroVesszo and is dropped when zaroVesszoLehet.
std::string ListaFelbontas(std::string_view s, bool zaroVesszoLehet, bool& zaroVesszo,
                           std::vector<std::string>& elemek);

// Check-time test of the actual parameters of a call of own subroutine
// `szubrutin` (its module index) from module `modul`, against its header.
// Returns the message or empty.
std::string AktualisParameterEll(TKornyezet& p, int modul, int szubrutin,
                                 const std::vector<std::string>& aktualis,
                                 const TSzubrutinFejRec& fej);
