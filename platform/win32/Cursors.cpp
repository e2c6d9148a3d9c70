// Cursors and icons. The system cursors and icons (LoadCursorA /
// LoadIconA with no instance and an IDC_ / IDI_ identifier) are shared
// objects that DestroyCursor / DestroyIcon leave alone; there are no
// resources, so other names fail. CreateCursor and CreateIconIndirect make
// objects of their own (an icon keeps the bitmap handles it is given).
// The cursor is never drawn on the emulated screen; SetCursor / GetCursor
// and ShowCursor keep the state that programs observe.
#include <map>
#include <memory>

#include "win32/UserHandles.h"
#include "win32/WinUser.h"

namespace {

// Serves for both cursors and icons, which share one handle table; that is why the icon functions
// can cast their handles and use the cursor code.
struct CursorObject {
  bool system = false;
  int id = 0;
  int width = 32;
  int height = 32;
  POINT hotSpot{0, 0};
  bool icon = false;
  // Both stay null for system objects and for those from CreateCursor; DrawIcon then draws
  // nothing.
  HBITMAP mask = nullptr;
  HBITMAP color = nullptr;
};

struct CursorState {
  User::HandleTable<HCURSOR, CursorObject> table;
  // Two caches are needed because the identifier ranges overlap: 32512 names both a cursor and an
  // icon.
  std::map<int, HCURSOR> systemCursors;
  std::map<int, HCURSOR> systemIcons;
  HCURSOR current = nullptr;
  int showCount = 0;
};

CursorState& State() {
  static CursorState state;
  return state;
}

// Makes the object on first use and returns the cached handle afterwards, so loading the same
// identifier twice gives equal handles.
HCURSOR SystemObject(std::map<int, HCURSOR>& cache, int id, bool icon) {
  auto it = cache.find(id);
  if (it != cache.end()) return it->second;
  auto c = std::make_shared<CursorObject>();
  c->system = true;
  c->id = id;
  c->icon = icon;
  HCURSOR h = State().table.Add(c);
  cache[id] = h;
  return h;
}

bool KnownCursor(int id) { return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651 && id != 32647); }
bool KnownIcon(int id) { return id >= 32512 && id <= 32517; }

}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (!instance && IS_INTRESOURCE(name)) {
    int id = int(reinterpret_cast<ULONG_PTR>(name));
    if (KnownCursor(id)) return SystemObject(State().systemCursors, id, false);
  }
  SetLastError(1814);  // ERROR_RESOURCE_NAME_NOT_FOUND
  return nullptr;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (!instance && IS_INTRESOURCE(name)) {
    int id = int(reinterpret_cast<ULONG_PTR>(name));
    if (KnownIcon(id)) return reinterpret_cast<HICON>(SystemObject(State().systemIcons, id, true));
  }
  SetLastError(1814);
  return nullptr;
}

// Only the size and hot spot are kept; the two bit planes are ignored.
HCURSOR CreateCursor(HINSTANCE, int x, int y, int width, int height, const void*, const void*) {
  if (width <= 0 || height <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto c = std::make_shared<CursorObject>();
  c->width = width;
  c->height = height;
  c->hotSpot = POINT{x, y};
  return State().table.Add(c);
}

BOOL DestroyCursor(HCURSOR cursor) {
  CursorObject* c = State().table.Get(cursor);
  if (!c) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return FALSE;
  }
  // Reports success but keeps the object, since the cache would otherwise go on returning a
  // removed handle.
  if (c->system) return TRUE;
  // Clears the current cursor first, so that GetCursor does not return a handle that is no longer
  // in the table.
  if (State().current == cursor) State().current = nullptr;
  State().table.Remove(cursor);
  return TRUE;
}

// A null cursor is valid and clears the current one. An unknown handle sets the error and leaves
// the current cursor unchanged; the previous cursor is returned in either case.
HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = State().current;
  if (cursor && !State().table.Get(cursor)) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return old;
  }
  State().current = cursor;
  return old;
}

HCURSOR GetCursor() { return State().current; }

// Returns the new count, which starts at 0: a first call with FALSE gives -1, and TRUE then brings
// it back to 0.
int ShowCursor(BOOL show) { return show ? ++State().showCount : --State().showCount; }

HICON CreateIconIndirect(PICONINFO info) {
  if (!info || !info->hbmMask) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  BITMAP bm{};
  // The colour bitmap, when there is one, gives the true size, because a mask without colour holds
  // two pictures stacked.
  GetObjectA(info->hbmColor ? info->hbmColor : info->hbmMask, sizeof bm, &bm);
  auto c = std::make_shared<CursorObject>();
  c->icon = info->fIcon != 0;
  c->width = bm.bmWidth;
  // Without colour the upper half of the mask is the AND picture and the lower half the XOR
  // picture, so a 32 x 64 mask makes a 32 x 32 icon.
  c->height = info->hbmColor ? bm.bmHeight : bm.bmHeight / 2;
  c->hotSpot = POINT{LONG(info->xHotspot), LONG(info->yHotspot)};
  c->mask = info->hbmMask;
  c->color = info->hbmColor;
  return reinterpret_cast<HICON>(State().table.Add(c));
}

BOOL DestroyIcon(HICON icon) { return DestroyCursor(reinterpret_cast<HCURSOR>(icon)); }

// An icon reports its centre as the hot spot, whatever was given at creation: 32 x 32 gives (16,
// 16). A cursor reports its stored hot spot.
BOOL GetIconInfo(HICON icon, PICONINFO info) {
  CursorObject* c = State().table.Get(reinterpret_cast<HCURSOR>(icon));
  if (!c || !info) {
    SetLastError(ERROR_INVALID_ICON_HANDLE);
    return FALSE;
  }
  *info = ICONINFO{c->icon, DWORD(c->icon ? c->width / 2 : c->hotSpot.x), DWORD(c->icon ? c->height / 2 : c->hotSpot.y),
                   c->mask, c->color};
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  CursorObject* c = State().table.Get(reinterpret_cast<HCURSOR>(icon));
  if (!c || !dc) {
    SetLastError(ERROR_INVALID_ICON_HANDLE);
    return FALSE;
  }
  if (!c->mask) return TRUE;  // system icons have no picture here
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, c->mask);
  // AND with the mask first: white mask pixels keep the destination and black ones clear it, ready
  // for the XOR step.
  BitBlt(dc, x, y, c->width, c->height, mem, 0, 0, SRCAND);
  if (c->color) {
    SelectObject(mem, c->color);
    BitBlt(dc, x, y, c->width, c->height, mem, 0, 0, SRCINVERT);
  } else {
    // Starts reading at row c->height, the top of the XOR half of a stacked mask.
    BitBlt(dc, x, y, c->width, c->height, mem, 0, c->height, SRCINVERT);
  }
  // Puts back the DC's first bitmap, so neither icon bitmap is still selected when the DC is
  // deleted.
  SelectObject(mem, old);
  DeleteDC(mem);
  return TRUE;
}
