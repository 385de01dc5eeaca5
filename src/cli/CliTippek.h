#pragma once
// The hints of a check's messages for brevio-cli: with --hints each message
// that has one is repeated on standard error with its place, followed by its
// "Tipp: ..." line; the batch report takes the first message's hint.
#include <cstdio>

class TProjekt;
struct TCliEredmeny;

// hiba null: nothing is written. eredmeny, when given, receives the hint of
// the first message (the one its Uzenet names).
void CliTippek(TProjekt& p, std::FILE* hiba, TCliEredmeny* eredmeny);
