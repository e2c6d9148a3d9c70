// Controls of the emulated system (namespace Emu): the Windows version and
// platform that GetVersion / GetVersionExA report, system metrics, the
// emulated clock, a switch that makes menu creation fail, the record of
// message boxes, and a reset of the whole window system.
//
// Defaults: Windows NT (VER_PLATFORM_WIN32_NT), version 4.0, build 1381;
// the classic metrics of a 96-dpi screen (SM_CYMENU 19, SM_CYCAPTION 19,
// SM_CXFRAME 4, ...); SM_CXSCREEN / SM_CYSCREEN follow the emulated screen
// unless set here.
#pragma once

#include <string>
#include <vector>

#include "win32/WinUser.h"

namespace Emu {

// GetVersion: low byte major, next byte minor, bits 16-30 the build (NT
// only), bit 31 set on the non-NT platforms.
void SetVersion(int major, int minor);
void SetBuildNumber(int build);
void SetPlatform(DWORD platformId);  // VER_PLATFORM_WIN32_NT, _WINDOWS, _WIN32s
int VersionMajor();
int VersionMinor();
DWORD Platform();

// Overrides GetSystemMetrics(index) until reset; false for an index out of
// range (0 .. SM_CMETRICS - 1).
bool SetSystemMetric(int index, int value);
void ResetSystemMetrics();

// While set, CreateMenu and CreatePopupMenu return 0 (out of resources).
void SetMenuCreationFails(bool fail);
// The next `count` calls of CreateMenu/CreatePopupMenu succeed, every later
// one fails; a negative count lifts the limit.
void SetMenuCreationBudget(int count);

// The emulated clock (GetTickCount, message times, timers) only moves when
// told to; timers whose time has come are then due.
void AdvanceTime(DWORD milliseconds);

// Message boxes "shown" so far, oldest first.
struct MessageBoxRecord {
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  UINT type = 0;
  int result = 0;
};
const std::vector<MessageBoxRecord>& MessageBoxes();
void ClearMessageBoxes();
// Result of the next message boxes; 0 (the default) means the box's default
// button.
void SetMessageBoxResult(int result);
// Number of MessageBeep calls so far.
int BeepCount();

// Destroys every window (with the usual messages), menu, hook, accelerator
// table, timer and class; empties the queue and the input; restores the
// defaults above.
void Reset();

}  // namespace Emu
