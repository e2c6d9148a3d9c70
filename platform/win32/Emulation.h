// Controls of the emulation (namespace Emu) for tests, the program and
// benchmarks: the system (version, metrics), the screen and the input queue.
#pragma once

#include "win32/EmuScreen.h"
#include "win32/EmuSystem.h"
#include "win32/EmuInput.h"
