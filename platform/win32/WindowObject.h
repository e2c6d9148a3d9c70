// Internal: the window object, the window table and the window tree.
//
// Coordinates: a window's rectangle and its client rectangle are kept in
// the client coordinates of its parent (screen coordinates for top-level
// windows, whose parent is the desktop window). Children are kept in
// z-order, topmost first; the desktop's children are the top-level
// windows, WS_EX_TOPMOST ones first. Message-only windows (HWND_MESSAGE)
// have no parent and are never shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win32/UserHandles.h"
#include "win32/WindowClass.h"
#include "win32/WinUser.h"

namespace User {

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // the desktop for top-level windows; 0 for the desktop and message-only windows
  HWND owner = nullptr;
  bool isDesktop = false;
  bool messageOnly = false;
  std::vector<HWND> children;  // z-order, topmost first
  RECT rect{};                 // parent client coordinates
  RECT client{};               // parent client coordinates
  std::string text;
  HMENU menu = nullptr;  // menu bar of a top-level window
  UINT_PTR id = 0;       // identifier of a child window
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  std::vector<BYTE> extra;
  std::vector<std::pair<ATOM, HANDLE>> props;
  HMENU systemMenu = nullptr;         // the window's own copy of the system menu
  HMENU systemMenuWrapper = nullptr;  // one-entry menu whose submenu is systemMenu
  DWORD threadId = 0;
  bool destroying = false;
  RECT normalRect{};  // position to restore from minimized / maximized
  // painting
  RECT update{};  // client coordinates
  bool updatePending = false;
  bool erasePending = false;
  bool ncPending = false;
  bool internalPaint = false;
  // non-client interaction
  int pressedButton = 0;  // HTCLOSE, HTMINBUTTON, ... while pressed
  bool ncActive = false;
  // backing surface of a top-level window
  HBITMAP surface = nullptr;
  int surfaceWidth = 0;
  int surfaceHeight = 0;
};

HandleTable<HWND, Window>& WindowTable();
// The window object for a handle, the desktop included; null for a bad one.
Window* GetWindowObject(HWND hwnd);
std::shared_ptr<Window> FindWindowObject(HWND hwnd);
HWND DesktopHandle();
Window* DesktopWindowObject();

Window* ParentObject(const Window* w);
bool IsTopLevel(const Window* w);
bool IsChildStyle(const Window* w);
// The top-level ancestor (the window itself for a top-level window); null
// for the desktop and for windows inside message-only windows.
Window* RootObject(Window* w);
// Screen position of the window's top-left corner and client origin.
POINT WindowOrigin(const Window* w);
POINT ClientOrigin(const Window* w);
RECT ScreenWindowRect(const Window* w);
RECT ScreenClientRect(const Window* w);
// Visible with all ancestors, not minimized, not message-only.
bool IsShownOnScreen(const Window* w);
// Top-level windows in z-order, topmost first.
std::vector<HWND> TopLevelWindows();
// Every live window except the desktop, in creation order.
std::vector<HWND> AllWindows();
// Moves w to its place in the parent's z-order; after: HWND_TOP,
// HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling.
void PlaceInZOrder(Window* w, HWND after);
void RemoveFromParent(Window* w);
// WINDOWPOS flags of WM_WINDOWPOSCHANGED (as Win32 keeps them internally):
// the client area did not change size / did not move.
constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;
// Depth of sending: SendMessage refuses to go deeper than this.
constexpr int kMaxSendDepth = 1000;

}  // namespace User
