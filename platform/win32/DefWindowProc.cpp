// DefWindowProcA: the default handling of the messages the emulation
// knows (non-client layout, hit testing and painting, caption buttons,
// system commands, the keyboard entry into menus, activation, focus,
// cursors, erasing, text, context menus and help).
#include <algorithm>
#include <cstring>

#include "win32/Focus.h"
#include "win32/Input.h"
#include "win32/MenuTracker.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/SystemMenu.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

// Alt (or F10) went down with no other key since: its release opens the bar.
bool& MenuKeyArmed() {
  // One flag for all windows, so the key press and its release may arrive at different windows.
  static bool armed = false;
  return armed;
}

// Falls back to the window itself when it has no root, so callers always have a handle to send to.
HWND RootOf(HWND hwnd) {
  HWND root = GetAncestor(hwnd, GA_ROOT);
  return root ? root : hwnd;
}

// With wParam set, lParam points to NCCALCSIZE_PARAMS and its first rectangle is used; otherwise
// it points to a plain RECT. Either way the window rectangle is replaced in place by the client
// rectangle.
LRESULT CalcSize(Window* w, WPARAM wParam, LPARAM lParam) {
  RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  if (!r) return 0;
  NcLayout l = ComputeNcLayout(w, *r);
  RECT client = l.client;
  // The layout is relative to the window's corner. For a window at (100, 50), a client corner of
  // (4, 23) becomes (104, 73).
  OffsetRect(&client, r->left, r->top);
  *r = client;
  return 0;
}

LRESULT SysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The low four bits are not part of the command. WM_NCLBUTTONDOWN adds the hit code there:
  // SC_MOUSEMENU (0xF090) plus HTSYSMENU (3) arrives as 0xF093 and is split again below.
  switch (wParam & 0xFFF0) {
    case SC_CLOSE: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_MOUSEMENU:
      TrackMenuBarWithMouse(hwnd, int(wParam & 0x000F), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      break;
    // The low byte is the typed character from WM_SYSCHAR, or 0 when the bar is opened by
    // releasing Alt or F10.
    case SC_KEYMENU: TrackMenuBarWithKey(hwnd, int(lParam & 0xFF)); break;
    default: break;  // moving, sizing, the task list and the rest have no emulation
  }
  return 0;
}

// Asks the parent first, and a nonzero answer ends the handling. As each parent using this default
// does the same, the outermost one gets the first say.
LRESULT SetCursorDefault(Window* w, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  Window* parent = ParentObject(w);
  if (IsChildStyle(w) && parent && !parent->isDesktop &&
      SendMessageA(parent->handle, WM_SETCURSOR, wParam, lParam))
    return TRUE;
  // Hit codes can be negative: HTERROR is -2 but comes out of LOWORD as 65534, so the cast to
  // short is needed for the case to match.
  const short hit = short(LOWORD(lParam));
  switch (hit) {
    case HTCLIENT:
      if (w->windowClass && w->windowClass->cursor) {
        SetCursor(w->windowClass->cursor);
        return TRUE;
      }
      // With no class cursor the current one stays, which leaves the window free to set its own.
      return FALSE;
    case HTERROR:
      if (HIWORD(lParam) == WM_LBUTTONDOWN) MessageBeep(0);
      return FALSE;
    case HTLEFT: case HTRIGHT: SetCursor(LoadCursorA(nullptr, IDC_SIZEWE)); return TRUE;
    case HTTOP: case HTBOTTOM: SetCursor(LoadCursorA(nullptr, IDC_SIZENS)); return TRUE;
    case HTTOPLEFT: case HTBOTTOMRIGHT: SetCursor(LoadCursorA(nullptr, IDC_SIZENWSE)); return TRUE;
    case HTTOPRIGHT: case HTBOTTOMLEFT: SetCursor(LoadCursorA(nullptr, IDC_SIZENESW)); return TRUE;
    default:
      (void)hwnd;
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return TRUE;
  }
}

bool IsCaptionButton(int hit) { return hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTHELP; }

// Looks at the style when the button is released, so the same button restores a window that is
// already minimized or maximized.
WPARAM ButtonCommand(Window* w, int hit) {
  switch (hit) {
    case HTCLOSE: return SC_CLOSE;
    case HTMINBUTTON: return (w->style & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON: return (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    default: return SC_CONTEXTHELP;
  }
}

// A disabled button never enters the pressed state in WM_NCLBUTTONDOWN.
bool ButtonEnabled(Window* w, int hit) {
  switch (hit) {
    case HTCLOSE: return !(w->windowClass && (w->windowClass->style & CS_NOCLOSE));
    case HTMINBUTTON: return (w->style & WS_MINIMIZEBOX) != 0;
    case HTMAXBUTTON: return (w->style & WS_MAXIMIZEBOX) != 0;
    default: return true;
  }
}

}  // namespace
}  // namespace User

using namespace User;

// Most cases act by sending a further message rather than working directly, so a window procedure
// can step in at each stage: a click on the close box becomes WM_SYSCOMMAND, then WM_CLOSE, and
// only then DestroyWindow. An unknown window gives 0.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = GetWindowObject(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
      // An integer resource name is not a pointer to text and must not be read as a string.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE: return CalcSize(w, wParam, lParam);
    case WM_NCHITTEST: return NcHitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT: PaintNonClient(hwnd); return 0;
    case WM_NCACTIVATE:
      w->ncActive = wParam != 0;
      // WS_CAPTION is made of two bits, one of them WS_BORDER, so the full comparison is needed to
      // leave out windows with only a border.
      if (IsShownOnScreen(w) && (w->style & WS_CAPTION) == WS_CAPTION) PaintNonClient(hwnd);
      return TRUE;
    case WM_NCLBUTTONDOWN: {
      const int hit = int(wParam);
      if (hit == HTSYSMENU || hit == HTMENU) {
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + WPARAM(hit), lParam);
      } else if (IsCaptionButton(hit) && ButtonEnabled(w, hit)) {
        PaintCaptionButton(hwnd, hit, true);
      } else if (hit == HTCAPTION && IsTopLevel(w) && GetActiveWindow() != hwnd) {
        SetActiveWindow(hwnd);
      }
      return 0;
    }
    case WM_NCLBUTTONUP: {
      // Zero means that no caption button is held. The local copy is still valid after the
      // repaint, and the command is sent only if the release is over the same button, so dragging
      // off cancels the click.
      const int pressed = w->pressedButton;
      if (pressed) {
        PaintCaptionButton(hwnd, pressed, false);
        if (int(wParam) == pressed) SendMessageA(hwnd, WM_SYSCOMMAND, ButtonCommand(w, pressed), lParam);
      }
      return 0;
    }
    case WM_NCLBUTTONDBLCLK:
      if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
        SendMessageA(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
      return 0;
    case WM_NCRBUTTONUP: case WM_RBUTTONUP: {
      LPARAM at = lParam;
      // WM_CONTEXTMENU carries screen coordinates. WM_NCRBUTTONUP already has them, while
      // WM_RBUTTONUP has client coordinates and needs converting.
      if (msg == WM_RBUTTONUP) {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &p);
        at = MAKELPARAM(p.x, p.y);
      }
      SendMessageA(hwnd, WM_CONTEXTMENU, WPARAM(hwnd), at);
      return 0;
    }
    case WM_CONTEXTMENU: {
      Window* parent = ParentObject(w);
      // Passes wParam on unchanged, so the parent can tell which window was clicked.
      if (IsChildStyle(w) && parent && !parent->isDesktop) return SendMessageA(parent->handle, msg, wParam, lParam);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      LRESULT hit = NcHitTest(w, p);
      if ((hit == HTCAPTION || hit == HTSYSMENU) && (w->style & WS_SYSMENU)) TrackSystemMenuAt(hwnd, p);
      return 0;
    }
    case WM_SYSCOMMAND: return SysCommand(hwnd, wParam, lParam);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_MENU || wParam == VK_F10) {
        MenuKeyArmed() = true;
      } else {
        MenuKeyArmed() = false;
        // Bit 29 is set while Alt is held, so F4 closes the root window only as Alt+F4.
        if (wParam == VK_F4 && (lParam & (LPARAM(1) << 29)))
          SendMessageA(RootOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_KEYDOWN:
      // Any other key between press and release cancels the menu key.
      MenuKeyArmed() = false;
      return 0;
    case WM_SYSKEYUP: case WM_KEYUP:
      if ((wParam == VK_MENU || wParam == VK_F10) && MenuKeyArmed()) {
        // Disarmed before sending, because the menu loop runs inside SendMessageA.
        MenuKeyArmed() = false;
        SendMessageA(RootOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      // Alt+F has done its work here, so the later release of Alt must not open the bar again.
      MenuKeyArmed() = false;
      if (wParam == '\r' && IsIconic(RootOf(hwnd))) {
        ShowWindow(RootOf(hwnd), SW_RESTORE);
      } else if ((lParam & (LPARAM(1) << 29)) && wParam != VK_TAB && wParam != VK_ESCAPE) {
        SendMessageA(RootOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
      }
      return 0;
    case WM_SETCURSOR: return SetCursorDefault(w, hwnd, wParam, lParam);
    case WM_MOUSEACTIVATE: {
      Window* parent = ParentObject(w);
      if (IsChildStyle(w) && parent && !parent->isDesktop) {
        LRESULT r = SendMessageA(parent->handle, msg, wParam, lParam);
        // Zero from the parent counts as no decision, and the click then activates the window.
        if (r) return r;
      }
      return MA_ACTIVATE;
    }
    case WM_ACTIVATE:
      // A minimized window becomes active without taking the focus.
      if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hwnd);
      return 0;
    case WM_ERASEBKGND: {
      HBRUSH brush = w->windowClass ? w->windowClass->background : nullptr;
      // Returning 0 reports that the background was not erased.
      if (!brush) return 0;
      RECT r;
      // The clip box limits the fill to the part being repainted.
      GetClipBox(HDC(wParam), &r);
      FillRect(HDC(wParam), &r, brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The empty pair validates the update region; without it WM_PAINT would keep coming back.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT: {
      LPCSTR text = reinterpret_cast<LPCSTR>(lParam);
      w->text = text ? text : "";
      if ((w->style & WS_CAPTION) == WS_CAPTION && IsShownOnScreen(w)) PaintNonClient(hwnd);
      return TRUE;
    }
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      // wParam counts the terminator: "Hello" with a size of 4 gives "Hel" and returns 3.
      size_t n = std::min<size_t>(w->text.size(), size_t(wParam) - 1);
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = 0;
      return LRESULT(n);
    }
    // Excludes the terminator, so a buffer for WM_GETTEXT needs one more byte.
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_WINDOWPOSCHANGED: {
      auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
      if (!pos) return 0;
      // A copy, because the WM_MOVE handler may destroy the window. For the same reason IsWindow
      // is asked before w is used again for WM_SIZE.
      const RECT c = w->client;
      if (!(pos->flags & kSwpNoClientMove)) SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(c.left, c.top));
      if (!(pos->flags & kSwpNoClientSize) && IsWindow(hwnd)) {
        WPARAM kind = (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(c.right - c.left, c.bottom - c.top));
      }
      return 0;
    }
    case WM_QUERYENDSESSION: case WM_QUERYOPEN: return TRUE;
    case WM_CANCELMODE:
      CancelMenuLoopOf(hwnd);
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_HELP: {
      Window* parent = ParentObject(w);
      // Help climbs through the parents and then on to the owner; the last window in the chain
      // returns TRUE.
      if (IsChildStyle(w) && parent && !parent->isDesktop) return SendMessageA(parent->handle, msg, wParam, lParam);
      if (w->owner) return SendMessageA(w->owner, msg, wParam, lParam);
      return TRUE;
    }
    case WM_MENUCHAR: MessageBeep(0); return MAKELRESULT(0, MNC_IGNORE);
    case WM_INITMENUPOPUP:
      // A nonzero high word marks the window's system menu.
      if (HIWORD(lParam)) UpdateSystemMenuStates(hwnd, reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_SETREDRAW:
      if (wParam) {
        // Redrawing is switched through the visible bit itself, so turning it on also makes a
        // hidden window visible. Everything is invalidated because drawing was suppressed in the
        // meantime.
        w->style |= WS_VISIBLE;
        InvalidateAll(w);
      } else {
        w->style &= ~DWORD(WS_VISIBLE);
      }
      return 0;
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC: {
      HDC dc = HDC(wParam);
      // Edit controls and list boxes get the window colours, the others the button face. The brush
      // returned belongs to the system and must not be deleted by the receiver.
      const bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
      SetTextColor(dc, GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
      SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    case WM_MOUSEWHEEL: {
      Window* parent = ParentObject(w);
      if (IsChildStyle(w) && parent && !parent->isDesktop) return SendMessageA(parent->handle, msg, wParam, lParam);
      return 0;
    }
    default:
      return 0;
  }
}
