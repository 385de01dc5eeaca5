/*
 * Defines construction and destruction where the list element types' headers are included.
 */
#include "adat/Deklaraciok.h"

#include "adat/Konstans.h"
#include "adat/Tipus.h"

TDeklaraciok::TDeklaraciok() = default;
TDeklaraciok::~TDeklaraciok() = default;
