// Internal: the registry of window classes. Names are matched without
// regard to case; a class can also be named by its atom (MAKEINTATOM) or
// as "#number". The emulation's own classes are "#32768" (popup menus) and
// "#32769" (the desktop); they cannot be unregistered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win32/WinUser.h"

namespace User {

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int classExtraBytes = 0;
  int windowExtraBytes = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  std::vector<BYTE> extra;
  int windows = 0;
  bool system = false;
};

std::shared_ptr<WindowClass> FindClass(LPCSTR nameOrAtom);
// Registers one of the emulation's own classes (idempotent).
std::shared_ptr<WindowClass> RegisterSystemClass(const char* name, ATOM atom, WNDPROC proc, UINT style,
                                                 HBRUSH background);
void ResetClasses();

}  // namespace User
