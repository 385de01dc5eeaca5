#pragma once
// The class report of brevio-cli grade as one self-contained HTML page: the
// results table, the pass rate of each test, a bar chart of the points, and
// per project the diff of the expected and the actual output of each failed
// test. The page is also well-formed XML (no entity but the XML ones, every
// element closed), so a strict parser can read it.
#include <string>

#include "cli/Ertekeles.h"

std::string HtmlJelentes(const TErtekeles& e);
