#pragma once
#include "nyelv/Jo.h"
#include "nyelv/Rossz.h"
