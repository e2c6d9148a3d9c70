// The emulated input queue (namespace Emu). Input is queued by these calls
// and taken, in order, by whoever reads input: the message functions
// (GetMessageA / PeekMessageA turn each event into messages for the window
// under the pointer or with the focus), and modal loops such as the menu
// tracker, which read the events directly. Nothing ever waits for input: a
// menu loop whose input runs out ends as if Escape were pressed.
//
// Mouse buttons: 0 left, 1 right, 2 middle.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "win32/WinUser.h"

namespace Emu {

enum { LeftButton = 0, RightButton = 1, MiddleButton = 2 };

void KeyDown(UINT vk);
void KeyUp(UINT vk);
// Key down and up.
void KeyPress(UINT vk);
// A typed character (WM_CHAR, or WM_SYSCHAR while Alt is down), for
// characters that no key press gives.
void Char(char ch);
void MouseMove(int x, int y);
void MouseDown(int button = LeftButton);
void MouseUp(int button = LeftButton);
// Move, press and release.
void Click(int x, int y, int button = LeftButton);
// Runs fn when the input reaches it, also inside a modal loop.
void Call(std::function<void()> fn);

// Dispatches messages (with TranslateMessage) until neither messages nor
// input nor painting are left.
void Pump();

size_t PendingInput();
void ClearInput();

// ---- the menu loop, for tests and tools
bool InMenuLoop();
struct OpenMenu {
  HMENU menu = nullptr;   // the menu shown at this level (the bar's menu for a bar)
  HWND window = nullptr;  // the popup window; the owner window for a menu bar
  RECT rect{};            // screen rectangle of the popup (of the bar for a bar)
  int selected = -1;      // selected entry, -1 for none, -2 for a bar's system-menu box
  bool isBar = false;
  bool isSystemMenu = false;
};
// The open levels, outermost first (a bar or the tracked popup, then each
// submenu). Empty outside a menu loop.
std::vector<OpenMenu> OpenMenus();
// Screen rectangle of an entry of an open popup or of a window's menu bar;
// false when that menu is not shown.
bool MenuItemScreenRect(HMENU menu, int position, RECT& rect);

}  // namespace Emu
