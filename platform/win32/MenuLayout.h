// Internal: layout of popup menus and menu bars in the classic look.
//
// Popup entries (client coordinates of the popup window, from (0, 0)):
// a check-mark column of SM_CXMENUCHECK + 3 pixels, the text (the part
// after a tab starts at a column shared by the entries of a column of the
// popup), and a column for the submenu arrow as wide as the check column.
// Text entries are at least SM_CYMENU - 1 high, separators half of that.
// MFT_MENUBREAK and MFT_MENUBARBREAK start a new column (a bar break with
// an etched line between the columns). Owner-drawn entries take the size
// their owner gives in WM_MEASUREITEM, widened by SM_CXMENUCHECK - 1.
//
// Menu-bar entries (window coordinates) are one row high (SM_CYMENU - 1);
// text entries are the text width plus 12 pixels; the bar wraps into more
// rows when the entries do not fit or at a break; an MF_RIGHTJUSTIFY entry
// and those after it in its row go to the right end. The bar is the rows
// plus one line.
#pragma once

#include "win32/MenuObject.h"

namespace User {

int CheckColumnWidth();
// Lays out a popup (measuring owner-drawn entries through owner when the
// cache is stale). False when the menu went away meanwhile.
bool LayoutPopupMenu(HMENU menu, HWND owner);
// Lays out a bar at (left, top) of the given width; returns its height.
int LayoutMenuBar(HMENU menu, HWND owner, int left, int top, int width);
// The entry whose rectangle holds the point (layout coordinates), -1 for none.
int MenuEntryAt(const Menu* menu, POINT pt);

}  // namespace User
