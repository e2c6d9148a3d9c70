// Window classes: RegisterClassA/ExA, UnregisterClassA, GetClassInfoA/ExA,
// GetClassNameA and the class longs.
#include "win32/WindowClass.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "win32/WindowObject.h"

namespace User {
namespace {

// A function-local static is built on first use, so classes can be registered before this file's
// globals would be ready. The list holds shared pointers, and each window keeps one too, so a
// class record outlives its removal from here while a window still uses it.
std::vector<std::shared_ptr<WindowClass>>& Classes() {
  static std::vector<std::shared_ptr<WindowClass>> classes;
  return classes;
}

// Comparing lengths first keeps b[i] inside the string. The casts matter because tolower is
// undefined for negative char values. "Edit" matches "EDIT".
bool SameName(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The atom that a "#number" name or a MAKEINTATOM value stands for.
ATOM AtomOfName(LPCSTR name) {
  // This test must come before name[0], because a MAKEINTATOM value is a small integer and not a
  // readable address.
  if (IS_INTRESOURCE(name)) return ATOM(reinterpret_cast<ULONG_PTR>(name));
  if (name[0] == '#' && name[1]) {
    char* end = nullptr;
    long v = std::strtol(name + 1, &end, 10);
    // The whole rest of the string must be a number in atom range. "#32768" gives 32768, while
    // "#12ab", "#0" and "#70000" give 0 and are then looked up as ordinary names.
    if (*end == 0 && v > 0 && v <= 0xFFFF) return ATOM(v);
  }
  return 0;
}

// Hands out 0xC000 to 0xFFFE in order and then returns 0 for good. Atoms are not reused after a
// class is unregistered or the registry is reset.
ATOM NextClassAtom() {
  static ATOM next = 0xC000;
  return next == 0xFFFF ? 0 : next++;
}

}  // namespace

std::shared_ptr<WindowClass> FindClass(LPCSTR name) {
  // Null also counts as an integer resource, so it is caught here; past this point an atom of 0
  // means that name is real text for SameName.
  if (!name) return nullptr;
  ATOM atom = AtomOfName(name);
  for (auto& c : Classes()) {
    if (atom ? c->atom == atom : SameName(c->name, name)) return c;
  }
  return nullptr;
}

std::shared_ptr<WindowClass> RegisterSystemClass(const char* name, ATOM atom, WNDPROC proc, UINT style,
                                                 HBRUSH background) {
  // An existing class is returned unchanged, and the other arguments are then ignored.
  if (auto existing = FindClass(name)) return existing;
  auto c = std::make_shared<WindowClass>();
  c->name = name;
  c->atom = atom;
  c->proc = proc;
  c->style = style;
  c->background = background;
  c->cursor = LoadCursorA(nullptr, IDC_ARROW);
  c->system = true;
  Classes().push_back(c);
  return c;
}

// Walks backwards so that an erase shifts only entries already visited. The atom counter keeps
// running.
void ResetClasses() {
  auto& classes = Classes();
  for (size_t i = classes.size(); i-- > 0;)
    if (!classes[i]->system) classes.erase(classes.begin() + long(i));
}

}  // namespace User

using User::WindowClass;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  // The null test comes first because the others read through wc. The size must match exactly, and
  // the extra byte counts must lie between 0 and 40000.
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXA) || !wc->lpszClassName || !wc->lpfnWndProc ||
      wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbClsExtra > 40000 || wc->cbWndExtra > 40000) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The lookup ignores case and includes system classes, so "BUTTON" is refused once "Button"
  // exists.
  if (IS_INTRESOURCE(wc->lpszClassName) || User::FindClass(wc->lpszClassName)) {
    SetLastError(IS_INTRESOURCE(wc->lpszClassName) ? ERROR_INVALID_PARAMETER : ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto c = std::make_shared<WindowClass>();
  c->name = wc->lpszClassName;
  c->atom = User::NextClassAtom();
  // Zero means the atom range is used up. Nothing has been added to the registry yet, so the new
  // record simply goes away.
  if (!c->atom) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->classExtraBytes = wc->cbClsExtra;
  c->windowExtraBytes = wc->cbWndExtra;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->smallIcon = wc->hIconSm;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
  // Class extra bytes start as zero and are shared by every window of the class.
  c->extra.assign(size_t(wc->cbClsExtra), 0);
  User::Classes().push_back(c);
  return c->atom;
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The older structure has no small icon, so that field is null. Forwarding keeps all the checks
  // in one place.
  WNDCLASSEXA ex{sizeof(WNDCLASSEXA), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance,
                 wc->hIcon, wc->hCursor, wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName, nullptr};
  return RegisterClassExA(&ex);
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE) {
  auto c = User::FindClass(name);
  // System classes are reported as if they did not exist.
  if (!c || c->system) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // CreateWindowExA raises this count and FreeWindow lowers it, so a class can go only after its
  // last window is freed.
  if (c->windows > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  auto& classes = User::Classes();
  for (size_t i = 0; i < classes.size(); ++i)
    if (classes[i] == c) {
      classes.erase(classes.begin() + long(i));
      break;
    }
  return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR name, LPWNDCLASSEXA out) {
  auto c = User::FindClass(name);
  if (!c || !out) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  out->style = c->style;
  out->lpfnWndProc = c->proc;
  out->cbClsExtra = c->classExtraBytes;
  out->cbWndExtra = c->windowExtraBytes;
  out->hInstance = c->instance;
  out->hIcon = c->icon;
  out->hCursor = c->cursor;
  out->hbrBackground = c->background;
  // Both strings point into the class record and are not copies, so the caller may use them only
  // while that record lives.
  out->lpszMenuName = c->menuName.empty() ? nullptr : c->menuName.c_str();
  out->lpszClassName = c->name.c_str();
  out->hIconSm = c->smallIcon;
  // The atom is nonzero, so it doubles as the TRUE result.
  return c->atom;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR name, LPWNDCLASSA out) {
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof ex;
  if (!out || !GetClassInfoExA(instance, name, &ex)) {
    if (!out) SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *out = WNDCLASSA{ex.style, ex.lpfnWndProc, ex.cbClsExtra, ex.cbWndExtra, ex.hInstance,
                   ex.hIcon, ex.hCursor, ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
  return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  User::Window* w = User::GetWindowObject(hwnd);
  if (!w || !buffer || size <= 0) {
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const std::string& name = w->windowClass->name;
  // One byte is kept for the terminator; size is at least 1 here, so the subtraction cannot go
  // negative. "Button" with size 5 is stored as "Butt" and returns 4.
  size_t n = std::min<size_t>(name.size(), size_t(size - 1));
  std::memcpy(buffer, name.data(), n);
  buffer[n] = 0;
  return int(n);
}

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index) {
  User::Window* w = User::GetWindowObject(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  WindowClass& c = *w->windowClass;
  switch (index) {
    case GCL_MENUNAME: return reinterpret_cast<ULONG_PTR>(c.menuName.empty() ? nullptr : c.menuName.c_str());
    case GCL_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCL_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCL_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCL_HICONSM: return reinterpret_cast<ULONG_PTR>(c.smallIcon);
    case GCL_HMODULE: return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_CBWNDEXTRA: return ULONG_PTR(c.windowExtraBytes);
    case GCL_CBCLSEXTRA: return ULONG_PTR(c.classExtraBytes);
    case GCL_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
    case GCW_ATOM: return c.atom;
    default:
      // The predefined indexes are negative and handled above, so the rest are byte offsets. With
      // 8 extra bytes, offset 4 is accepted and 5 is refused.
      if (index >= 0 && size_t(index) + sizeof(LONG) <= c.extra.size()) {
        LONG v;
        std::memcpy(&v, &c.extra[size_t(index)], sizeof v);
        // Going through DWORD prevents sign extension: a stored -1 reads back as 0xFFFFFFFF in a
        // 64-bit result.
        return ULONG_PTR(DWORD(v));
      }
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  User::Window* w = User::GetWindowObject(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The old value has to be read before the switch overwrites it. A result of 0 can mean either
  // failure or a previous value of 0.
  ULONG_PTR old = GetClassLongPtrA(hwnd, index);
  WindowClass& c = *w->windowClass;
  switch (index) {
    case GCL_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCL_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCL_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCL_HICONSM: c.smallIcon = reinterpret_cast<HICON>(value); break;
    case GCL_HMODULE: c.instance = reinterpret_cast<HINSTANCE>(value); break;
    // CreateWindowExA copies the procedure into each window, so this affects windows created later
    // and leaves the proc field of existing ones alone.
    case GCL_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCL_STYLE: c.style = UINT(value); break;
    // These values can be read but not changed here; the atom, for one, is what FindClass matches
    // on.
    case GCL_CBWNDEXTRA: case GCL_CBCLSEXTRA: case GCW_ATOM: case GCL_MENUNAME:
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    default:
      if (index >= 0 && size_t(index) + sizeof(LONG) <= c.extra.size()) {
        LONG v = LONG(value);
        std::memcpy(&c.extra[size_t(index)], &v, sizeof v);
        break;
      }
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
  return old;
}

DWORD GetClassLongA(HWND hwnd, int index) { return DWORD(GetClassLongPtrA(hwnd, index)); }
DWORD SetClassLongA(HWND hwnd, int index, LONG_PTR value) { return DWORD(SetClassLongPtrA(hwnd, index, value)); }
