#pragma once
// The Windows API for the platform layer's Windows parts: without its rarely
// used parts and without the min and max macros. Empty elsewhere.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
