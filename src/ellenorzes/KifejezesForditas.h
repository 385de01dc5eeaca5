#pragma once
// The expressions of a program that passed its check, compiled once each for
// the module they belong to (kifejezes/KodKif.h): a run evaluates them
// natively from its first statement on, and no run compiles them again
// until the next check rebuilds the statements.
class TProgram;

void KifejezesekForditasa(TProgram& p);
