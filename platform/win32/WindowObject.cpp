/*
 * Holds every window in one handle table and links them into a tree whose root is a single desktop
 * window, created on first use. Links between windows are handles, so each step up or down goes
 * through GetWindowObject, which yields null for a window that is gone. Positions are stored
 * relative to the parent and summed up the tree when screen coordinates are wanted. Each parent's
 * list of children is the z-order that painting and hit testing rely on, and PlaceInZOrder keeps
 * the topmost windows in front of the others.
 */
#include "win32/WindowObject.h"

#include <algorithm>

#include "win32/EmuScreen.h"

namespace User {

HandleTable<HWND, Window>& WindowTable() {
  static HandleTable<HWND, Window> table;
  return table;
}

namespace {

std::shared_ptr<Window> MakeDesktop() {
  auto w = std::make_shared<Window>();
  w->isDesktop = true;
  w->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  // Win32 takes a system colour plus one as a class brush, so that colour 0 is not mistaken for a
  // null brush.
  w->windowClass = RegisterSystemClass("#32769", 32769, DefWindowProcA, 0, HBRUSH(ULONG_PTR(COLOR_BACKGROUND + 1)));
  w->proc = DefWindowProcA;
  w->threadId = GetCurrentThreadId();
  w->handle = WindowTable().Add(w);
  return w;
}

// This reference keeps the desktop object alive for the whole run, even without its table entry;
// the lookups below fall back on it.
std::shared_ptr<Window>& Desktop() {
  static std::shared_ptr<Window> desktop = MakeDesktop();
  return desktop;
}

// Run at each lookup, so the desktop follows the present screen size. It has no frame, hence the
// equal rectangles.
void UpdateDesktopRect(Window* d) {
  d->rect = RECT{0, 0, Emu::ScreenWidth(), Emu::ScreenHeight()};
  d->client = d->rect;
}

}  // namespace

HWND DesktopHandle() { return Desktop()->handle; }

Window* DesktopWindowObject() {
  Window* d = Desktop().get();
  UpdateDesktopRect(d);
  return d;
}

Window* GetWindowObject(HWND hwnd) {
  if (!hwnd) return nullptr;
  Window* w = WindowTable().Get(hwnd);
  if (w && w->isDesktop) UpdateDesktopRect(w);
  if (!w && hwnd != DesktopHandle()) return nullptr;
  return w ? w : DesktopWindowObject();
}

// Like GetWindowObject, but shares ownership. Use it where messages are sent while the object is
// in use, because a handler may destroy the window.
std::shared_ptr<Window> FindWindowObject(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto w = WindowTable().Find(hwnd);
  if (!w && hwnd == DesktopHandle()) w = Desktop();
  if (w && w->isDesktop) UpdateDesktopRect(w.get());
  return w;
}

Window* ParentObject(const Window* w) { return w && w->parent ? GetWindowObject(w->parent) : nullptr; }

bool IsTopLevel(const Window* w) { return w && !w->isDesktop && !w->messageOnly && w->parent == DesktopHandle(); }

// WS_CHILD alone is not enough: a window with that style placed directly on the desktop counts as
// top-level.
bool IsChildStyle(const Window* w) { return w && (w->style & WS_CHILD) && !IsTopLevel(w); }

Window* RootObject(Window* w) {
  while (w && !w->isDesktop) {
    if (IsTopLevel(w)) return w;
    if (w->messageOnly) return nullptr;
    w = ParentObject(w);
  }
  return nullptr;
}

namespace {
// Calls ClientOrigin, which calls back here, one level up each time until the desktop ends the
// chain. With a top-level client area at (104,130) and a child's at (10,20), a window inside that
// child gets (114,150).
POINT ParentClientOrigin(const Window* w) {
  const Window* parent = ParentObject(w);
  return parent && !parent->isDesktop ? ClientOrigin(parent) : POINT{0, 0};
}
}  // namespace

POINT WindowOrigin(const Window* w) {
  if (!w || w->isDesktop) return POINT{0, 0};
  POINT o = ParentClientOrigin(w);
  return POINT{o.x + w->rect.left, o.y + w->rect.top};
}

POINT ClientOrigin(const Window* w) {
  if (!w || w->isDesktop) return POINT{0, 0};
  POINT o = ParentClientOrigin(w);
  return POINT{o.x + w->client.left, o.y + w->client.top};
}

// Unlike WindowOrigin, this needs a non-null w.
RECT ScreenWindowRect(const Window* w) {
  POINT p = WindowOrigin(w);
  return RECT{p.x, p.y, p.x + (w->rect.right - w->rect.left), p.y + (w->rect.bottom - w->rect.top)};
}

RECT ScreenClientRect(const Window* w) {
  POINT p = ClientOrigin(w);
  return RECT{p.x, p.y, p.x + (w->client.right - w->client.left), p.y + (w->client.bottom - w->client.top)};
}

bool IsShownOnScreen(const Window* w) {
  for (const Window* c = w; c; c = ParentObject(c)) {
    if (c->isDesktop) return true;
    if (c->messageOnly || !(c->style & WS_VISIBLE) || (c->style & WS_MINIMIZE)) return false;
  }
  // The chain ended without reaching the desktop, so the window is not attached to the screen.
  return false;
}

// Returns a copy, so callers can loop over it while callbacks create, destroy or reorder windows.
std::vector<HWND> TopLevelWindows() { return Desktop()->children; }

std::vector<HWND> AllWindows() {
  std::vector<HWND> all;
  for (HWND h : WindowTable().Handles())
    if (h != DesktopHandle()) all.push_back(h);
  return all;
}

// Only the parent's list changes; w->parent keeps its value and the caller must set it.
void RemoveFromParent(Window* w) {
  Window* parent = ParentObject(w);
  if (!parent) return;
  auto& list = parent->children;
  list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
}

void PlaceInZOrder(Window* w, HWND after) {
  Window* parent = ParentObject(w);
  if (!parent) return;
  auto& list = parent->children;
  // Taken out first, so that the positions below are counted without w and it cannot appear twice.
  list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
  const bool topLevel = parent->isDesktop;
  // The topmost bit is settled before the band is chosen from it. Among child windows these two
  // values leave the style alone and act like HWND_TOP.
  if (topLevel && after == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
  if (topLevel && after == HWND_NOTOPMOST) w->exStyle &= ~DWORD(WS_EX_TOPMOST);
  auto isTopmost = [&](HWND h) {
    Window* o = GetWindowObject(h);
    return topLevel && o && (o->exStyle & WS_EX_TOPMOST);
  };
  const bool topmost = topLevel && (w->exStyle & WS_EX_TOPMOST);
  // The band of the list the window may go into.
  size_t bandBegin = 0, bandEnd = list.size();
  if (topLevel) {
    size_t firstNormal = 0;
    while (firstNormal < list.size() && isTopmost(list[firstNormal])) ++firstNormal;
    if (topmost) bandEnd = firstNormal;
    else bandBegin = firstNormal;
  }
  size_t pos = bandBegin;
  if (after == HWND_BOTTOM) {
    pos = bandEnd;
  } else if (after != HWND_TOP && after != HWND_TOPMOST && after != HWND_NOTOPMOST) {
    auto it = std::find(list.begin(), list.end(), after);
    // Clamping keeps w in its band. In the list T1, T2, A, B with T1 and T2 topmost, a normal
    // window put after T1 would get position 1 and is moved to 2. A sibling that is not in the
    // list leaves w at the front of its band.
    if (it != list.end()) pos = std::clamp(size_t(it - list.begin()) + 1, bandBegin, bandEnd);
  }
  list.insert(list.begin() + long(pos), w->handle);
}

}  // namespace User
