// Internal: painting of menu entries. Owner-drawn entries are painted by
// their owner (WM_DRAWITEM with ODT_MENU, the entry's rectangle and states
// ODS_SELECTED, ODS_GRAYED, ODS_DISABLED, ODS_CHECKED, ODS_DEFAULT); as on
// Windows, the emulation adds the submenu arrow to an owner-drawn popup
// entry that opens a submenu. Other entries get the classic look: menu
// colour, highlight colour when selected, embossed text when grayed, check
// marks, radio bullets, the tab column and the submenu arrow.
#pragma once

#include "win32/MenuObject.h"

namespace User {

// Paints one entry at its layout rectangle; action is ODA_DRAWENTIRE or
// ODA_SELECT. Returns false when the menu went away meanwhile.
bool PaintMenuEntry(HDC dc, HMENU menu, int index, HWND owner, bool bar, UINT action);
// Paints a whole popup (background, column lines, every entry).
void PaintPopupMenu(HDC dc, HMENU menu, HWND owner);

}  // namespace User
