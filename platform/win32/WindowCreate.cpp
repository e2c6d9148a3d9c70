// CreateWindowExA and DestroyWindow.
//
// Creation sends WM_GETMINMAXINFO (overlapped and sizeable windows),
// WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY
// (to the parent of a child window) and, for WS_VISIBLE, shows the window
// (which activates a top-level window). Overlapped top-level windows always
// get WS_CAPTION and WS_CLIPSIBLINGS. CW_USEDEFAULT places top-level windows
// in a cascade and makes them three quarters of the screen; child windows get
// 0. Destruction destroys owned windows first, notifies the parent, hides the
// window, sends WM_DESTROY to the window and then to its children, then
// WM_NCDESTROY to the children and last to the window, and destroys the
// window's menu bar and system menu.
#include <algorithm>
#include <cstring>

#include "win32/Desktop.h"
#include "win32/Focus.h"
#include "win32/MenuObject.h"
#include "win32/MenuTracker.h"
#include "win32/MessageQueue.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

// Steps 24 pixels each way and wraps after twelve windows: (40,30), (64,54), up to (304,294), then
// (40,30) again.
POINT NextCascadePosition() {
  static int step = 0;
  const int x = 40 + 24 * (step % 12);
  const int y = 30 + 24 * (step % 12);
  ++step;
  return POINT{x, y};
}

// Sends WM_DESTROY from the top down. For A containing B containing C the order is A, B, C, and
// nothing is freed yet, so parents can still reach their children.
void SendDestroy(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w) return;
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  // The handler may have destroyed the window, so the old pointer cannot be trusted and the handle
  // is looked up again.
  w = GetWindowObject(hwnd);
  if (!w) return;
  // Works on a copy, since handlers may change the child list during the loop.
  std::vector<HWND> children = w->children;
  for (HWND c : children) {
    Window* child = GetWindowObject(c);
    if (child && !child->destroying) {
      // Marking the child first makes a DestroyWindow call on it from a handler return at once.
      child->destroying = true;
      SendDestroy(c);
    }
  }
}

// Frees from the bottom up, so WM_NCDESTROY reaches C, then B, then A. The shared pointer keeps
// the object usable through the whole cleanup, even after the table drops it.
void FreeWindow(HWND hwnd) {
  auto keep = FindWindowObject(hwnd);
  if (!keep) return;
  // Each child removes itself from its parent's list when freed, so the loop needs its own copy.
  std::vector<HWND> children = keep->children;
  for (HWND c : children) FreeWindow(c);
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
  Window* w = keep.get();
  // Menus are checked before destruction because the program may have destroyed them already. The
  // bar belongs to top-level windows only; a child's menu argument was stored as its id.
  if (IsTopLevel(w) && w->menu && GetMenuObject(w->menu)) DestroyMenuTree(w->menu);
  if (w->systemMenuWrapper && GetMenuObject(w->systemMenuWrapper)) DestroyMenuTree(w->systemMenuWrapper);
  if (w->systemMenu && GetMenuObject(w->systemMenu)) DestroyMenuTree(w->systemMenu);
  // Each property is keyed by a global atom, and one reference to it is released here.
  for (auto& prop : w->props) GlobalDeleteAtom(prop.first);
  w->props.clear();
  RemoveTimersOf(hwnd);
  ForgetWindow(hwnd);
  RemoveFromParent(w);
  if (w->windowClass) --w->windowClass->windows;
  FreeSurface(w);
  // Removed last, so the handle still resolves while the steps above run.
  WindowTable().Remove(hwnd);
}

void NotifyParent(Window* w, UINT event) {
  if (!IsChildStyle(w) || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
  Window* parent = ParentObject(w);
  if (!parent || parent->isDesktop) return;
  // The low word holds the event and the high word the low 16 bits of the child id. WM_CREATE for
  // id 5 gives 0x00050001.
  SendMessageA(parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(event, WORD(w->id)), LPARAM(w->handle));
}

}  // namespace
}  // namespace User

using namespace User;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parentHandle, HMENU menu, HINSTANCE instance, LPVOID param) {
  auto cls = FindClass(className);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // These two flags decide what parentHandle means: a real parent for a child, nothing for a
  // message-only window, and otherwise an owner.
  const bool child = (style & WS_CHILD) != 0;
  const bool messageOnly = parentHandle == HWND_MESSAGE;
  Window* parent = nullptr;
  HWND owner = nullptr;
  if (messageOnly) {
    // no parent
  } else if (child) {
    parent = GetWindowObject(parentHandle);
    if (!parentHandle || !parent) {
      // A missing parent and a bad parent handle give different errors.
      SetLastError(parentHandle ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
  } else if (parentHandle) {
    Window* o = GetWindowObject(parentHandle);
    if (!o) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    // The owner is taken from the root of the given window, so passing a control makes its
    // enclosing window the owner. The desktop counts as no owner.
    Window* root = o->isDesktop ? nullptr : RootObject(o);
    owner = root ? root->handle : nullptr;
  }
  // For a child this argument is a numeric id and must not be checked as a menu.
  if (!child && menu && !GetMenuObject(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
  }
  EnsureWindowDcProvider();

  auto w = std::make_shared<Window>();
  w->windowClass = cls;
  w->proc = cls->proc;
  w->exStyle = exStyle;
  // The window starts hidden and in its normal state; the removed bits are applied at the end from
  // the original style argument.
  w->style = style & ~DWORD(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  const bool topLevel = !child && !messageOnly;
  if (topLevel) {
    w->style |= WS_CLIPSIBLINGS;
    if (!(style & WS_POPUP)) w->style |= WS_CAPTION;
  }
  if ((w->style & WS_CAPTION) == WS_CAPTION || (w->style & WS_DLGFRAME) || (w->style & WS_THICKFRAME))
    w->exStyle |= WS_EX_WINDOWEDGE;
  if (exStyle & WS_EX_MDICHILD) w->style |= WS_CHILD;
  w->messageOnly = messageOnly;
  w->parent = messageOnly ? nullptr : (child ? parent->handle : DesktopHandle());
  w->owner = owner;
  w->instance = instance;
  w->threadId = GetCurrentThreadId();
  w->extra.assign(size_t(cls->windowExtraBytes), 0);
  if (child) w->id = reinterpret_cast<UINT_PTR>(menu);
  else if (!messageOnly) w->menu = menu;

  // Position and size.
  if (topLevel && !(style & WS_POPUP) && x == CW_USEDEFAULT) {
    POINT p = NextCascadePosition();
    x = p.x;
    y = p.y;
  } else if (x == CW_USEDEFAULT) {
    x = y = 0;
  } else if (y == CW_USEDEFAULT) {
    y = 0;
  }
  // A default width likewise overrides the height. On a 1024 by 768 screen the window becomes 768
  // by 576.
  if (width == CW_USEDEFAULT) {
    if (topLevel && !(style & WS_POPUP)) {
      width = GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
      height = GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    } else {
      width = height = 0;
    }
  } else if (height == CW_USEDEFAULT) {
    height = 0;
  }
  // Negative sizes become 0.
  width = std::max(width, 0);
  height = std::max(height, 0);
  w->rect = RECT{x, y, x + width, y + height};
  w->client = w->rect;
  w->normalRect = w->rect;

  // The window must be in the table before the first message, because message handling and the
  // lookups below go through the handle.
  HWND hwnd = WindowTable().Add(w);
  w->handle = hwnd;
  ++cls->windows;
  // Message-only windows skip this and never enter the stacking order.
  if (parent || topLevel) {
    Window* p = parent ? parent : DesktopWindowObject();
    w->parent = p->handle;
    PlaceInZOrder(w.get(), HWND_TOP);
  }

  // Carries the caller's original style and parent handle, but the resolved position and size.
  CREATESTRUCTA cs{param, instance, menu, parentHandle, height, width, y, x, LONG(style), windowName, className,
                   exStyle};
  if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
    MINMAXINFO mmi{};
    mmi.ptMaxSize = POINT{GetSystemMetrics(SM_CXMAXIMIZED) - 8, GetSystemMetrics(SM_CYMAXIMIZED) - 8};
    mmi.ptMaxPosition = POINT{-4, -4};
    mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    mmi.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    if (!IsWindow(hwnd)) return nullptr;
  }
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    // A refused WM_NCCREATE frees the window directly, so it gets WM_NCDESTROY but no WM_DESTROY.
    if (IsWindow(hwnd)) FreeWindow(hwnd);
    return nullptr;
  }
  // Any handler may destroy the window, so it is looked up again after each message, and creation
  // returns null once it is gone.
  Window* live = GetWindowObject(hwnd);
  if (!live) return nullptr;
  // The handler receives the window rectangle and shrinks it in place; what it leaves becomes the
  // client area.
  RECT calc = live->rect;
  SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
  live = GetWindowObject(hwnd);
  if (!live) return nullptr;
  live->client = calc;
  if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    // By WM_CREATE the window counts as created, so a result of -1 takes the full destruction
    // path.
    DestroyWindow(hwnd);
    return nullptr;
  }
  live = GetWindowObject(hwnd);
  if (!live) return nullptr;
  const RECT& c = live->client;
  SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
  live = GetWindowObject(hwnd);
  if (!live) return nullptr;
  SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(live->client.left, live->client.top));
  live = GetWindowObject(hwnd);
  if (!live) return nullptr;
  NotifyParent(live, WM_CREATE);
  if (!IsWindow(hwnd)) return nullptr;
  if (style & WS_VISIBLE) {
    // Minimize wins when both state bits are given.
    int show = (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW;
    ShowWindow(hwnd, show);
  } else if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    // A hidden window only records its state here, and its rectangle stays as it is.
    live->style |= style & (WS_MINIMIZE | WS_MAXIMIZE);
  }
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  auto keep = FindWindowObject(hwnd);
  if (!keep || keep->isDesktop) {
    SetLastError(keep ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Window* w = keep.get();
  // Handlers run during destruction and may call this again for the same window; the flag ends
  // such calls at once and must be set before the first message.
  if (w->destroying) return TRUE;
  w->destroying = true;
  CancelMenuLoopOf(hwnd);
  // Windows it owns go first.
  if (IsTopLevel(w)) {
    for (HWND h : TopLevelWindows()) {
      // Destroying one owned window can take others with it, so each handle is looked up just
      // before use.
      Window* o = GetWindowObject(h);
      if (o && o->owner == hwnd && !o->destroying) DestroyWindow(h);
    }
    for (HWND h : AllWindows()) {
      Window* o = GetWindowObject(h);
      if (o && o->messageOnly && o->owner == hwnd && !o->destroying) DestroyWindow(h);
    }
  }
  // Sent while the window is still linked to its parent, which NotifyParent needs to find it.
  NotifyParent(w, WM_DESTROY);
  if (!IsWindow(hwnd)) return TRUE;
  if (w->style & WS_VISIBLE) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!IsWindow(hwnd)) return TRUE;
  }
  // Activation, focus and capture are moved away before WM_DESTROY, so no input state still refers
  // to this window or its children when they are freed.
  if (GetActiveWindow() == hwnd) ActivateOtherWindow(hwnd);
  HWND focus = GetFocus();
  if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
  HWND capture = GetCapture();
  if (capture && (capture == hwnd || IsChild(hwnd, capture))) ReleaseCapture();
  // All WM_DESTROY messages go out before anything is freed. A handler may still have removed the
  // window, hence the check before FreeWindow.
  SendDestroy(hwnd);
  if (!IsWindow(hwnd)) return TRUE;
  FreeWindow(hwnd);
  return TRUE;
}
