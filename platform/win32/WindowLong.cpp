// GetWindowLongA / SetWindowLongA (LONG_PTR values: window procedures are
// 64-bit pointers here), window words, window text and properties.
//
// Extra window bytes: an index with room for a LONG_PTR reads and writes
// one; an index with room for 4 bytes only reads and writes a LONG.
#include <cstring>

#include "win32/Paint.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

Window* Valid(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

// The width follows from the room left after index. With 12 extra bytes, index 4 reads a full
// 8-byte LONG_PTR, index 8 has only 4 bytes left and reads a LONG, and index 9 fails. On failure
// value is left as it was.
bool ReadExtra(const Window* w, int index, LONG_PTR& value) {
  if (index < 0) return false;
  const size_t i = size_t(index);
  if (i + sizeof(LONG_PTR) <= w->extra.size()) {
    // memcpy because index may be any byte offset, so the value need not be aligned.
    std::memcpy(&value, &w->extra[i], sizeof value);
    return true;
  }
  if (i + sizeof(LONG) <= w->extra.size()) {
    LONG v;
    std::memcpy(&v, &w->extra[i], sizeof v);
    // The assignment sign-extends, so a stored LONG of -1 comes back as -1.
    value = v;
    return true;
  }
  return false;
}

// Picks the width by the same tests as ReadExtra, so a value is read back with the width it was
// written with. In the 4-byte case the upper half of value is dropped.
bool WriteExtra(Window* w, int index, LONG_PTR value) {
  if (index < 0) return false;
  const size_t i = size_t(index);
  if (i + sizeof(LONG_PTR) <= w->extra.size()) {
    std::memcpy(&w->extra[i], &value, sizeof value);
    return true;
  }
  if (i + sizeof(LONG) <= w->extra.size()) {
    LONG v = LONG(value);
    std::memcpy(&w->extra[i], &v, sizeof v);
    return true;
  }
  return false;
}

// Stores a new style between its two notifications and returns the old one. The handle must be
// valid on entry, as field is bound before any check; SetWindowLongA has tested it.
LONG_PTR ChangeStyle(HWND hwnd, int index, DWORD value) {
  Window* w = GetWindowObject(hwnd);
  DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
  STYLESTRUCT ss{field, value};
  SendMessageA(hwnd, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
  // The WM_STYLECHANGING handler may have destroyed the window, so w and field are not used again
  // and the object is looked up anew.
  w = GetWindowObject(hwnd);
  if (!w) return 0;
  DWORD& again = index == GWL_STYLE ? w->style : w->exStyle;
  const DWORD old = again;
  // Taken from the structure and not from value, because the handler may have edited styleNew.
  again = ss.styleNew;
  ss.styleOld = old;
  SendMessageA(hwnd, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
  return LONG_PTR(old);
}

// Turns a property name into its atom, 0 meaning no key. An integer name carries the atom in the
// pointer itself. For a string, add creates the atom or takes another reference, while a plain
// lookup leaves the count alone.
ATOM PropKey(LPCSTR name, bool add) {
  if (!name) return 0;
  if (IS_INTRESOURCE(name)) return ATOM(reinterpret_cast<ULONG_PTR>(name));
  return add ? GlobalAddAtomA(name) : GlobalFindAtomA(name);
}

}  // namespace
}  // namespace User

using namespace User;

LONG_PTR GetWindowLongA(HWND hwnd, int index) {
  Window* w = Valid(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(IsChildStyle(w) ? w->parent : w->owner);
    // Going through LONG sign-extends the 32 bits: a style with WS_POPUP (0x80000000) comes back
    // negative.
    case GWL_STYLE: return LONG_PTR(LONG(w->style));
    case GWL_EXSTYLE: return LONG_PTR(LONG(w->exStyle));
    case GWL_USERDATA: return w->userData;
    // One index serves two fields: the identifier for a child window, the menu handle for others.
    case GWL_ID: return IsChildStyle(w) ? LONG_PTR(w->id) : reinterpret_cast<LONG_PTR>(w->menu);
    default: {
      LONG_PTR v = 0;
      if (ReadExtra(w, index, v)) return v;
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
  }
}

LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Valid(hwnd);
  if (!w) return 0;
  if (w->isDesktop) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  // Read before the switch overwrites the field. The style cases return the value from ChangeStyle
  // instead, which is read after the first notification.
  LONG_PTR old = GetWindowLongA(hwnd, index);
  switch (index) {
    case GWL_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWL_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWL_HWNDPARENT:
      // For a child window nothing is stored and its present parent is returned; SetParent is what
      // moves a child.
      if (!IsChildStyle(w)) {
        Window* o = GetWindowObject(reinterpret_cast<HWND>(value));
        // An owner is kept as a top-level window: given a button inside a dialog, the dialog
        // becomes the owner. Null, a bad handle or the desktop clears the owner.
        Window* root = o && !o->isDesktop ? RootObject(o) : nullptr;
        w->owner = root ? root->handle : nullptr;
      }
      break;
    case GWL_STYLE: case GWL_EXSTYLE: return ChangeStyle(hwnd, index, DWORD(value));
    case GWL_USERDATA: w->userData = value; break;
    case GWL_ID:
      if (IsChildStyle(w)) w->id = UINT_PTR(value);
      else {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
      }
      break;
    default:
      if (!WriteExtra(w, index, value)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
      }
      break;
  }
  return old;
}

WORD GetWindowWord(HWND hwnd, int index) {
  Window* w = Valid(hwnd);
  if (!w) return 0;
  // Words exist only in the extra bytes, so the negative GWL_ indexes fail here.
  if (index >= 0 && size_t(index) + 2 <= w->extra.size()) {
    WORD v;
    std::memcpy(&v, &w->extra[size_t(index)], 2);
    return v;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
  Window* w = Valid(hwnd);
  if (!w) return 0;
  if (index >= 0 && size_t(index) + 2 <= w->extra.size()) {
    WORD old;
    std::memcpy(&old, &w->extra[size_t(index)], 2);
    std::memcpy(&w->extra[size_t(index)], &value, 2);
    return old;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!Valid(hwnd)) return FALSE;
  // The text is not stored here; the window procedure handles WM_SETTEXT and its result decides
  // the return value.
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Terminated before the handle is checked, so the caller gets an empty string for a bad handle
  // too.
  buffer[0] = 0;
  if (!Valid(hwnd)) return 0;
  return int(SendMessageA(hwnd, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
  if (!Valid(hwnd)) return 0;
  return int(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
  Window* w = Valid(hwnd);
  if (!w || !name) return FALSE;
  for (auto& p : w->props) {
    // Looks the name up without adding it, so replacing the data of an existing property takes no
    // further atom reference.
    if (p.first == PropKey(name, false) && p.first) {
      p.second = data;
      return TRUE;
    }
  }
  ATOM key = PropKey(name, !IS_INTRESOURCE(name));
  if (!key) return FALSE;
  // PropKey only converts an integer name, so the add call is made here. Each stored entry then
  // has one GlobalAddAtomA to pair with the GlobalDeleteAtom in RemovePropA.
  if (IS_INTRESOURCE(name)) GlobalAddAtomA(name);
  w->props.emplace_back(key, data);
  return TRUE;
}

HANDLE GetPropA(HWND hwnd, LPCSTR name) {
  Window* w = GetWindowObject(hwnd);
  ATOM key = PropKey(name, false);
  if (!w || !key) return nullptr;
  for (auto& p : w->props)
    if (p.first == key) return p.second;
  return nullptr;
}

HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
  Window* w = GetWindowObject(hwnd);
  ATOM key = PropKey(name, false);
  if (!w || !key) return nullptr;
  for (size_t i = 0; i < w->props.size(); ++i)
    if (w->props[i].first == key) {
      // Copied out first, since the entry is gone after erase. The handle itself is not freed but
      // handed back to the caller.
      HANDLE data = w->props[i].second;
      w->props.erase(w->props.begin() + long(i));
      GlobalDeleteAtom(key);
      return data;
    }
  return nullptr;
}
