#pragma once
#include "adat/Ertek.h"
#include "nyelv/Jo.h"
