// Emu::Reset: back to a fresh window system.
#include "win32/EmuInput.h"
#include "win32/EmuSystem.h"
#include "win32/Focus.h"
#include "win32/Hooks.h"
#include "win32/Input.h"
#include "win32/MenuObject.h"
#include "win32/MenuTracker.h"
#include "win32/MessageQueue.h"
#include "win32/SystemInfo.h"
#include "win32/WindowClass.h"
#include "win32/WindowObject.h"

namespace Emu {

// The menu loop and pending input go first, so neither acts on windows being destroyed. Classes
// are reset only after their windows are gone.
void Reset() {
  User::ResetMenuLoop();
  Emu::ClearInput();
  for (HWND h : User::TopLevelWindows()) DestroyWindow(h);
  for (HWND h : User::AllWindows())
    if (IsWindow(h)) DestroyWindow(h);
  User::ResetMenus();
  User::ResetHooks();
  User::ResetQueue();
  User::ResetInput();
  User::ResetFocus();
  User::ResetClasses();
  User::ResetSystemInfo();
  SetCursor(nullptr);
}

}  // namespace Emu
