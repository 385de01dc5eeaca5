#pragma once
// The reports of brevio-cli grade: the table on standard output (or the JSON
// with --format json), and the --csv, --json and --html files.
#include <cstdio>
#include <string>

#include "cli/Ertekeles.h"

// Points as a person writes them: 3, 2.5.
std::string PontSzoveg(double pont);

// The check's result in words: "helyes", "hibás (3)", ...
std::string EllenorzesSzoveg(const TProjektErtekeles& p);

// The table: a row per project with the check, a mark per test and the points.
std::string ErtekelesTabla(const TErtekeles& e);
// A header row, then a row per project: its file name, the check, the points
// of each test and the total (RFC 4180, UTF-8).
std::string ErtekelesCsv(const TErtekeles& e);
// The JSON document (schema as the batch JSON's).
std::string ErtekelesJson(const TErtekeles& e);

// Prints the table (or the JSON) on ki and writes the report files of o.
// Returns the exit status of grade.
int ErtekelesJelentesek(const TErtekeles& e, const TCliOpciok& o, std::FILE* ki, std::FILE* hiba);
