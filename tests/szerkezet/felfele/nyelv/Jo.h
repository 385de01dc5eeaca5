#pragma once
#include "felulet/Kodolas.h"
