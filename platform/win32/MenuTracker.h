// Internal: the modal menu loop (TrackPopupMenu, a click on a menu bar or
// the system-menu box, Alt / F10 / Alt+letter / Alt+Space).
//
// The loop sends to the owner window, in Win32 order: WM_ENTERMENULOOP,
// WM_SETCURSOR (HTCAPTION, menu mode), WM_INITMENU, then for each opened
// menu WM_INITMENUPOPUP, WM_MEASUREITEM for owner-drawn entries whose size
// is not known, WM_DRAWITEM (ODA_DRAWENTIRE, then ODA_SELECT as the
// highlight moves), WM_MENUSELECT for every highlight change, WM_MENUCHAR
// for a typed character that no text entry answers to (acting on
// MNC_EXECUTE, MNC_SELECT and MNC_CLOSE), WM_HELP for F1, and at the end
// WM_MENUSELECT with flags 0xFFFF and no menu, then WM_EXITMENULOOP. The
// chosen entry's WM_COMMAND (WM_SYSCOMMAND from a system menu) is posted
// after that, so it is dispatched once the loop has ended; TPM_RETURNCMD
// returns the identifier instead and posts nothing.
//
// Input comes from the emulated input queue. Pointer movement selects the
// entry under it and opens submenus at once; a click on a command entry
// chooses it on release; a press outside every menu closes the loop and is
// left in the input queue for the window under it. Keys: arrows, Enter,
// Escape (closes one level), Alt or F10 (closes all), F1, characters
// (mnemonics). Key and character records pass the WH_GETMESSAGE and
// WH_MSGFILTER (MSGF_MENU) hooks first. Posted messages and painting are
// dispatched between input events. When the input runs out the loop ends as
// if it were cancelled with Escape.
#pragma once

#include <vector>

#include "win32/EmuInput.h"
#include "win32/WinUser.h"

namespace User {

// TrackPopupMenu(Ex); *result gets the return value of the call.
void TrackPopup(HMENU menu, UINT flags, int x, int y, HWND owner, BOOL* result);
void TrackMenuBarWithMouse(HWND hwnd, int hitTest, POINT screen);
void TrackMenuBarWithKey(HWND hwnd, int key);
void TrackSystemMenuAt(HWND hwnd, POINT screen);
// Ends the loop when hwnd is its owner (the owner is being destroyed).
void CancelMenuLoopOf(HWND hwnd);
bool MenuLoopActive();
bool RequestMenuLoopEnd();
std::vector<Emu::OpenMenu> OpenMenuLevels();
bool OpenMenuEntryScreenRect(HMENU menu, int index, RECT& rect);
void ResetMenuLoop();

}  // namespace User
