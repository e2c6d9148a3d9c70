// Unit ZORTMenusDsgn: the package's design-time entry point (Register),
// its editors (ZORMenuEditors.h) and the Menu Builder window
// (ZORMenuBuilder.h) with the unit's globals ZORMenuBuilder, MenuOwner and
// INTopMenuItem.
#pragma once

#include "ZORMenusC30.h"
#include "ZORMenuBuilder.h"
#include "ZORMenuEditors.h"

// Registers the components, the editors and the item class with the
// development environment, in this order: RegisterClasses([TZORMenuItem]),
// RegisterNoIcon([TZORMenuItem]), RegisterComponents("ZOR Menus",
// [TZORMainMenu, TZORPopupMenu, TZORFormMenu, TZORApplicationMenu]), the
// editors of Items, AboutMenus (TZORMenu) and BarFontName (TZORSubMenu),
// and the component editor of TZORMenu.
void Register();

// The package's palette page.
inline constexpr const char* ZORMenusPalettePage = "ZOR Menus";
