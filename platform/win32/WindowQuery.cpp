// Questions about windows and the window tree: IsWindow and friends,
// rectangles and coordinate mapping, WindowFromPoint, GetParent, SetParent,
// GetAncestor, GetWindow, enumeration and FindWindowA.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "win32/Desktop.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

Window* Valid(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

bool SameText(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A null class matches any window. An integer class is compared by atom, a string by name without
// regard to case.
bool ClassMatches(const Window* w, LPCSTR cls) {
  if (!cls) return true;
  if (IS_INTRESOURCE(cls)) return w->windowClass->atom == ATOM(reinterpret_cast<ULONG_PTR>(cls));
  return SameText(w->windowClass->name, cls);
}

// Looks at the window's own style only; a disabled parent does not count.
bool Enabled(const Window* w) { return !(w->style & WS_DISABLED); }

// The deepest visible, enabled child under a point in w's client coordinates.
HWND Descend(Window* w, POINT pt) {
  // Children are topmost first, so the first one hit decides and those beneath it are not tried.
  for (HWND c : w->children) {
    Window* child = GetWindowObject(c);
    if (!child || !(child->style & WS_VISIBLE) || !PtInRect(&child->rect, pt)) continue;
    // A disabled child takes no hits; the point goes to its parent and not to a sibling behind it.
    if (!Enabled(child)) return w->handle;
    // The child's client rectangle is in the same coordinates as pt, so its corner is subtracted:
    // (50,40) over a client area at (20,10) becomes (30,30).
    POINT inner{pt.x - child->client.left, pt.y - child->client.top};
    // Over the child's frame, where its own children cannot be.
    if (!PtInRect(&child->client, pt)) return c;
    return Descend(child, inner);
  }
  return w->handle;
}

// Visits each child before that child's descendants. False from the callback ends the whole walk,
// not just one branch.
bool EnumTree(Window* w, WNDENUMPROC proc, LPARAM lParam) {
  // A copy, because the callback may create, destroy or reorder windows.
  std::vector<HWND> children = w->children;
  for (HWND c : children) {
    Window* child = GetWindowObject(c);
    if (!child) continue;
    if (!proc(c, lParam)) return false;
    // The callback may have destroyed the child, so it is looked up again before its own children
    // are visited.
    child = GetWindowObject(c);
    if (child && !EnumTree(child, proc, lParam)) return false;
  }
  return true;
}

}  // namespace
}  // namespace User

using namespace User;

BOOL IsWindow(HWND hwnd) { return GetWindowObject(hwnd) ? TRUE : FALSE; }

// Differs from IsShownOnScreen: a minimized window is still visible here, and so is a message-only
// window with WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  for (; w; w = ParentObject(w)) {
    if (w->isDesktop) return TRUE;
    if (!(w->style & WS_VISIBLE)) return FALSE;
    if (w->messageOnly) return TRUE;
  }
  return FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  return w && Enabled(w) ? TRUE : FALSE;
}

BOOL IsWindowUnicode(HWND) { return FALSE; }

BOOL IsIconic(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

// Climbs from hwnd until it meets parent. The climb stops at a top-level window, so the desktop is
// not reported as a parent and owned windows are not children. A window is not its own child.
BOOL IsChild(HWND parent, HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !parent) return FALSE;
  while (w && IsChildStyle(w)) {
    if (w->parent == parent) return TRUE;
    w = ParentObject(w);
  }
  return FALSE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = Valid(hwnd);
  if (!w || !rect) return FALSE;
  *rect = w->isDesktop ? w->rect : ScreenWindowRect(w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = Valid(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

// The reverse of taking the frame off: grows a client rectangle to the window rectangle around it.
// With frame 4, edge 0, caption 20 and a menu of 19, (0,0)-(200,100) becomes (-4,-43)-(204,104).
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  NcMetrics m = NcMetricsFor(style, exStyle);
  rect->left -= m.frame + m.edge;
  rect->right += m.frame + m.edge;
  rect->top -= m.frame + m.edge + m.caption + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
  rect->bottom += m.frame + m.edge;
  return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  Window* w = Valid(hwnd);
  if (!w || !placement) return FALSE;
  placement->flags = 0;
  // Hidden is tested first, so a hidden minimized window reports SW_HIDE.
  placement->showCmd = !(w->style & WS_VISIBLE) ? SW_HIDE
                       : (w->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                       : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                  : SW_SHOWNORMAL;
  placement->ptMinPosition = POINT{-1, -1};
  placement->ptMaxPosition = POINT{-1, -1};
  // ShowWindow saves normalRect when it minimizes or maximizes; in the normal state the present
  // rectangle is the right one.
  placement->rcNormalPosition = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normalRect : w->rect;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT pt) {
  Window* w = Valid(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOrigin(w);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT pt) {
  Window* w = Valid(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOrigin(w);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

// Null for either window means screen coordinates, whose origin is (0,0).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT a{0, 0}, b{0, 0};
  if (from) {
    Window* w = Valid(from);
    if (!w) return 0;
    a = ClientOrigin(w);
  }
  if (to) {
    Window* w = Valid(to);
    if (!w) return 0;
    b = ClientOrigin(w);
  }
  // One shift serves all points. From a client origin of (100,50) to one of (30,20) it is (70,30),
  // so (5,5) becomes (75,35).
  const int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // A shift of zero also returns 0. The cleared error lets a caller tell that from a bad handle.
  SetLastError(0);
  return MAKELONG(WORD(dx), WORD(dy));
}

HWND WindowFromPoint(POINT pt) {
  for (HWND h : TopLevelWindows()) {
    Window* w = GetWindowObject(h);
    if (!w || !IsShownOnScreen(w)) continue;
    RECT r = ScreenWindowRect(w);
    if (!PtInRect(&r, pt)) continue;
    // A disabled top-level window blocks the point: the windows behind it are not tried.
    if (!Enabled(w)) return nullptr;
    POINT c = ClientOrigin(w);
    RECT client = ScreenClientRect(w);
    if (!PtInRect(&client, pt)) return h;
    // Child rectangles are relative to the client origin.
    POINT inner{pt.x - c.x, pt.y - c.y};
    // The first level follows the same rules as Descend, which then takes over with the point in
    // the child's client coordinates.
    for (HWND ch : w->children) {
      Window* child = GetWindowObject(ch);
      if (!child || !(child->style & WS_VISIBLE) || !PtInRect(&child->rect, inner)) continue;
      if (!Enabled(child)) return h;
      if (!PtInRect(&child->client, inner)) return ch;
      return Descend(child, POINT{inner.x - child->client.left, inner.y - child->client.top});
    }
    return h;
  }
  return DesktopHandle();
}

// Looks at direct children only. Hidden, disabled and transparent ones count unless a flag skips
// them. A point outside the client area gives null, one that hits no child gives the parent
// itself.
HWND ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags) {
  Window* w = Valid(parent);
  if (!w) return nullptr;
  RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  if (!PtInRect(&client, pt)) return nullptr;
  for (HWND c : w->children) {
    Window* child = GetWindowObject(c);
    if (!child || !PtInRect(&child->rect, pt)) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(child->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && !Enabled(child)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (child->exStyle & WS_EX_TRANSPARENT)) continue;
    return c;
  }
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) { return ChildWindowFromPointEx(parent, pt, CWP_ALL); }

HWND GetDesktopWindow() { return DesktopHandle(); }

// The owner is reported only for WS_POPUP windows; an owned window without that style gives null.
// GetAncestor with GA_PARENT reads the tree link instead.
HWND GetParent(HWND hwnd) {
  Window* w = Valid(hwnd);
  if (!w) return nullptr;
  if (IsChildStyle(w)) return w->parent;
  if (w->style & WS_POPUP) return w->owner;
  return nullptr;
}

HWND SetParent(HWND hwnd, HWND newParent) {
  Window* w = Valid(hwnd);
  if (!w || w->isDesktop) return nullptr;
  Window* target = newParent ? Valid(newParent) : DesktopWindowObject();
  // Hanging a window under itself or one of its descendants would make a loop in the tree, and the
  // climbs to the root would not end.
  if (!target || target == w || (newParent && IsChild(hwnd, newParent))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HWND old = w->parent ? w->parent : DesktopHandle();
  const bool wasShown = IsShownOnScreen(w);
  // Must come before the unlinking: w->rect is in the old parent's client coordinates.
  if (Window* oldParent = ParentObject(w); wasShown && oldParent && !oldParent->isDesktop)
    InvalidateWindow(oldParent, &w->rect, true, false);
  else if (wasShown)
    ComposeScreenRect(ScreenWindowRect(w));
  // Finds the list through w->parent, so it has to run before that field changes.
  RemoveFromParent(w);
  w->messageOnly = false;
  w->parent = target->handle;
  // A top-level window needs a bitmap of its own; a child draws on that of its top-level window
  // and gives its own up.
  if (target->isDesktop) {
    if (!w->surface) UpdateSurface(w);
  } else {
    FreeSurface(w);
  }
  // Uses the new parent link. The rectangle is not converted, so the same numbers now count from
  // the new parent's client origin.
  PlaceInZOrder(w, HWND_TOP);
  if (IsShownOnScreen(w)) {
    InvalidateAll(w);
    ComposeWindow(w);
  }
  return old;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = GetWindowObject(hwnd);
  if (!w || w->isDesktop) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent;
    case GA_ROOT: case GA_ROOTOWNER: {
      Window* r = w;
      while (r && IsChildStyle(r)) r = ParentObject(r);
      if (!r) return nullptr;
      if (flags == GA_ROOTOWNER)
        while (r->owner && GetWindowObject(r->owner)) r = GetWindowObject(r->owner);
      return r->handle;
    }
    default: return nullptr;
  }
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  Window* w = Valid(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_OWNER) return IsChildStyle(w) ? nullptr : w->owner;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_ENABLEDPOPUP) return nullptr;
  Window* parent = ParentObject(w);
  if (!parent) return nullptr;
  const auto& list = parent->children;
  // The neighbours come from the parent's z-order list: front is the topmost window, and next
  // means one further down.
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end()) return nullptr;
  switch (cmd) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return it + 1 == list.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == list.begin() ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  Window* w = hwnd ? Valid(hwnd) : DesktopWindowObject();
  if (!w || w->children.empty()) return nullptr;
  return w->children.front();
}

HWND GetLastActivePopup(HWND hwnd) { return IsWindow(hwnd) ? hwnd : nullptr; }

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  for (HWND h : TopLevelWindows())
    if (IsWindow(h) && !proc(h, lParam)) return FALSE;
  return TRUE;
}

BOOL EnumThreadWindows(DWORD thread, WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  for (HWND h : TopLevelWindows()) {
    Window* w = GetWindowObject(h);
    if (w && w->threadId == thread && !proc(h, lParam)) return FALSE;
  }
  return TRUE;
}

// Covers all descendants, not just direct children. Null starts at the desktop and so walks every
// window in its tree.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  Window* w = parent ? Valid(parent) : DesktopWindowObject();
  if (!w) return FALSE;
  return EnumTree(w, proc, lParam) ? TRUE : FALSE;
}

HWND FindWindowExA(HWND parent, HWND after, LPCSTR cls, LPCSTR title) {
  std::vector<HWND> list;
  if (parent == HWND_MESSAGE) {
    // Message-only windows have no parent and stand in no list of children, so they are picked out
    // of the whole table.
    for (HWND h : AllWindows())
      if (Window* w = GetWindowObject(h); w && w->messageOnly) list.push_back(h);
  } else {
    Window* p = parent ? Valid(parent) : DesktopWindowObject();
    if (!p) return nullptr;
    list = p->children;
  }
  // The search starts behind after, which lets a caller pass the last result to get the next
  // match. If after is not in the list, nothing is found.
  bool started = after == nullptr;
  for (HWND h : list) {
    if (!started) {
      started = h == after;
      continue;
    }
    Window* w = GetWindowObject(h);
    if (!w || !ClassMatches(w, cls)) continue;
    // The title must match exactly, case included, unlike the class name. Null accepts any title.
    if (title && w->text != title) continue;
    return h;
  }
  return nullptr;
}

HWND FindWindowA(LPCSTR cls, LPCSTR title) { return FindWindowExA(nullptr, nullptr, cls, title); }

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD process) {
  Window* w = GetWindowObject(hwnd);
  if (!w) return 0;
  if (process) *process = GetCurrentProcessId();
  return w->threadId;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  return w && IsChildStyle(w) ? int(w->id) : 0;
}

// Searches direct children only. If several share the identifier, the one highest in z-order is
// returned.
HWND GetDlgItem(HWND dialog, int id) {
  Window* w = Valid(dialog);
  if (!w) return nullptr;
  for (HWND c : w->children) {
    Window* child = GetWindowObject(c);
    if (child && int(child->id) == id) return c;
  }
  return nullptr;
}
