// Accelerator tables: CreateAcceleratorTableA, CopyAcceleratorTableA,
// DestroyAcceleratorTable and TranslateAcceleratorA. A matching key sends
// WM_COMMAND (high word 1) or, for an entry of the window's system menu,
// WM_SYSCOMMAND, after WM_INITMENU / WM_INITMENUPOPUP for the menu holding
// the command; an entry that is grayed there, a disabled window or a
// minimized window (for menu-bar commands) send nothing, but the key still
// counts as translated.
#include <cctype>
#include <memory>
#include <vector>

#include "win32/MenuObject.h"
#include "win32/SystemMenu.h"
#include "win32/UserHandles.h"
#include "win32/WinUser.h"

namespace {

struct AcceleratorTable {
  std::vector<ACCEL> entries;
};

User::HandleTable<HACCEL, AcceleratorTable>& Tables() {
  static User::HandleTable<HACCEL, AcceleratorTable> tables;
  return tables;
}

// The high bit of the SHORT means pressed, hence the sign test. GetKeyState reflects the key
// messages read so far, which fits the message being translated.
bool Down(int vk) { return GetKeyState(vk) < 0; }

bool Matches(const ACCEL& a, const MSG& m) {
  const bool keyMessage = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
  const bool charMessage = m.message == WM_CHAR || m.message == WM_SYSCHAR;
  if (a.fVirt & FVIRTKEY) {
    if (!keyMessage || WORD(m.wParam) != a.key) return false;
    // Modifiers must match exactly, so an entry for Ctrl+S does not fire on Ctrl+Shift+S.
    if (bool(a.fVirt & FSHIFT) != Down(VK_SHIFT)) return false;
    if (bool(a.fVirt & FCONTROL) != Down(VK_CONTROL)) return false;
    // Bit 29 of lParam is set while ALT is held down.
    return bool(a.fVirt & FALT) == ((m.lParam & (LPARAM(1) << 29)) != 0);
  }
  // Character entries compare the character itself, so 'a' and 'A' differ. Shift and Ctrl are not
  // tested, as they already shaped the character.
  if (!charMessage || WORD(m.wParam & 0xFF) != (a.key & 0xFF)) return false;
  return bool(a.fVirt & FALT) == ((m.lParam & (LPARAM(1) << 29)) != 0);
}

// Finds the popup of `top` that holds `command` (top itself when it sits there).
HMENU PopupHolding(HMENU top, UINT command, int* position) {
  User::EntryRef ref;
  if (!User::FindEntry(top, command, false, ref)) return nullptr;
  HMENU holder = ref.menu->handle;
  if (holder == top) return top;
  User::Menu* t = User::GetMenuObject(top);
  // The position is the index in top, even when the holder lies deeper: a command in a submenu
  // under the third entry gives that submenu and 2. In the other cases *position is left as it
  // was.
  for (size_t i = 0; t && i < t->entries.size(); ++i)
    if (t->entries[i].subMenu && User::MenuContains(t->entries[i].subMenu, holder)) {
      *position = int(i);
      return holder;
    }
  return holder;
}

}  // namespace

HACCEL CreateAcceleratorTableA(LPACCEL entries, int count) {
  if (!entries || count <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto table = std::make_shared<AcceleratorTable>();
  table->entries.assign(entries, entries + count);
  return Tables().Add(table);
}

int CopyAcceleratorTableA(HACCEL handle, LPACCEL out, int count) {
  AcceleratorTable* t = Tables().Get(handle);
  if (!t) {
    SetLastError(ERROR_INVALID_ACCEL_HANDLE);
    return 0;
  }
  // Without a buffer the call asks for the number of entries.
  if (!out) return int(t->entries.size());
  int n = std::min(count, int(t->entries.size()));
  for (int i = 0; i < n; ++i) out[i] = t->entries[size_t(i)];
  return n;
}

BOOL DestroyAcceleratorTable(HACCEL handle) {
  if (!Tables().Remove(handle)) {
    SetLastError(ERROR_INVALID_ACCEL_HANDLE);
    return FALSE;
  }
  return TRUE;
}

int TranslateAcceleratorA(HWND hwnd, HACCEL handle, LPMSG msg) {
  AcceleratorTable* t = Tables().Get(handle);
  if (!t) {
    SetLastError(ERROR_INVALID_ACCEL_HANDLE);
    return 0;
  }
  if (!msg || !IsWindow(hwnd)) return 0;
  // A copy, because the messages sent below run handlers that may destroy the table.
  const std::vector<ACCEL> entries = t->entries;
  for (const ACCEL& a : entries) {
    if (!Matches(a, *msg)) continue;
    // A mouse capture blocks the command too, as during a drag.
    if (!IsWindowEnabled(hwnd) || GetCapture()) return 1;
    const UINT command = a.cmd;
    HMENU sys = GetSystemMenu(hwnd, FALSE);
    // In a child window the menu slot holds the control's id, not a menu.
    HMENU bar = (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) ? nullptr : GetMenu(hwnd);
    // Stays -1 when neither menu has the command; it then goes out as WM_COMMAND with no check for
    // graying.
    UINT state = UINT(-1);
    bool system = false;
    int position = 0;
    // The system menu is asked first, so a command found in both menus is sent as WM_SYSCOMMAND.
    if (sys && GetMenuState(sys, command, MF_BYCOMMAND) != UINT(-1)) {
      system = true;
      SendMessageA(hwnd, WM_INITMENU, WPARAM(User::SystemMenuHolder(hwnd)), 0);
      SendMessageA(hwnd, WM_INITMENUPOPUP, WPARAM(sys), MAKELPARAM(0, TRUE));
      // Read again because handlers of the two messages often enable or gray entries just in time.
      state = GetMenuState(sys, command, MF_BYCOMMAND);
    } else if (bar && GetMenuState(bar, command, MF_BYCOMMAND) != UINT(-1)) {
      SendMessageA(hwnd, WM_INITMENU, WPARAM(bar), 0);
      HMENU popup = PopupHolding(bar, command, &position);
      if (popup && popup != bar) SendMessageA(hwnd, WM_INITMENUPOPUP, WPARAM(popup), MAKELPARAM(position, FALSE));
      state = GetMenuState(bar, command, MF_BYCOMMAND);
      if (IsIconic(hwnd)) return 1;
    }
    // Those handlers may also have destroyed the window; the key still counts as used.
    if (!IsWindow(hwnd)) return 1;
    if (state != UINT(-1) && (state & (MF_GRAYED | MF_DISABLED))) return 1;
    if (system) SendMessageA(hwnd, WM_SYSCOMMAND, command, 0x00010000);
    else SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return 1;
  }
  return 0;
}
