/*
 * Shows a menu in a topmost popup window without activating it. ShowPopupMenuWindow passes menu
 * and owner as the creation parameter, and PopupProc files them under the window handle at
 * WM_NCCREATE. Painting and MenuOfPopupWindow read that entry until WM_NCDESTROY removes it. The
 * menu itself is not destroyed here.
 */
#include "win32/PopupMenuWindow.h"

#include <map>

#include "win32/MenuPainter.h"
#include "win32/WindowClass.h"

namespace User {
namespace {

struct PopupInfo {
  HMENU menu = nullptr;
  HWND owner = nullptr;
};

std::map<HWND, PopupInfo>& Popups() {
  static std::map<HWND, PopupInfo> popups;
  return popups;
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
      // Copied, because the parameter points to a local variable of ShowPopupMenuWindow.
      if (cs && cs->lpCreateParams) Popups()[hwnd] = *static_cast<PopupInfo*>(cs->lpCreateParams);
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY:
      Popups().erase(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      auto it = Popups().find(hwnd);
      if (dc && it != Popups().end()) PaintPopupMenu(dc, it->second.menu, it->second.owner);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

void EnsureClass() {
  RegisterSystemClass("#32768", 32768, PopupProc, CS_SAVEBITS, HBRUSH(ULONG_PTR(COLOR_MENU + 1)));
}

}  // namespace

int PopupMenuFrame() { return GetSystemMetrics(SM_CXDLGFRAME); }

HWND ShowPopupMenuWindow(HMENU menu, HWND owner, int x, int y, int clientWidth, int clientHeight) {
  EnsureClass();
  PopupInfo info{menu, owner};
  const int f = PopupMenuFrame();
  // Adds the frame on both sides: a 100 by 60 client area with a frame of 3 needs a 106 by 66
  // window.
  HWND popup = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "#32768", "", WS_POPUP | WS_DLGFRAME, x, y,
                               clientWidth + 2 * f, clientHeight + 2 * f, owner, nullptr, nullptr, &info);
  if (!popup) return nullptr;
  ShowWindow(popup, SW_SHOWNA);
  UpdateWindow(popup);
  // Showing and painting run message handlers that may destroy the popup.
  return IsWindow(popup) ? popup : nullptr;
}

HMENU MenuOfPopupWindow(HWND popup) {
  auto it = Popups().find(popup);
  return it == Popups().end() ? nullptr : it->second.menu;
}

}  // namespace User
