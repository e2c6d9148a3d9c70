// The package's string table (resource strings, loaded with LoadStr when
// raised or shown) and its two literal messages.
#pragma once

#include <cstdint>

#include "ZORMenusC30.h"

enum : int32_t {
  SZORAboutMenus = 65504,        // "A&bout the Menus"
  SZORGroupIndexTooLow = 65520,  // "GroupIndex cannot be less than a previous menu item's GroupIndex"
  SZOROutOfResources = 65521,    // "Out of system resources"
  SZORMenuIndexError = 65522,    // "Menu index out of range"
  SZORMenuReinserted = 65523,    // "Menu inserted twice"
  SZORMenuNotFound = 65524,      // "Sub-menu is not in menu"
  SZORNotWinControl = 65525,     // " needs to reside on a TWincontrol Descendant"
  SZORDuplicateMainMenu = 65526, // "You can not have two TZORMainMenus on the same form"
  SZORMenuBuilderVerb = 65527,   // "ZOR's Menu Builder ..."
  SZORInvalidNewName = 65528,    // "This MenuItem can not have the new Name"
  SZORAddCaption = 65529,        // "&Add"
  SZORInsertCaption = 65530,     // "&Insert"
  SZORDeleteCaption = 65531,     // "&Delete"
  SZORTestCaption = 65532,       // "&Test"
  SZORAddHint = 65533,           // "&Add a new menuitem"
  SZORInsertHint = 65534,        // "&Insert a new menuitem"
  SZORDeleteHint = 65535,        // "&Delete selected item"
};

// Literal messages (not in the string table).
inline constexpr const char* SZORTMainMenuConflict = "You can not use a TMainMenu in conjunction with TZORMainMenu ";
inline constexpr const char* SZORErrorDrawingMenus = "Error drawing Menus";

// Unit start-up: enters the texts into the string table (counted: only the
// first call works, only the last shut-down removes them).
void InitializeZORMenuConst();
void FinalizeZORMenuConst();
