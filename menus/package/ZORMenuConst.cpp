/*
 * Holds the package's texts and enters them into the resource string table under their
 * identifiers. Start-ups are counted in startupCount, so each needs its matching shut-down.
 */
#include "ZORMenuConst.h"

#include "vcl/SysUtils.h"

namespace {

int startupCount = 0;

struct Entry {
  int32_t id;
  const char* text;
};

// Registering and unregistering both run over this table, so a text added here is also removed
// again.
constexpr Entry kStrings[] = {
    {SZORAboutMenus, "A&bout the Menus"},
    {SZORGroupIndexTooLow, "GroupIndex cannot be less than a previous menu item's GroupIndex"},
    {SZOROutOfResources, "Out of system resources"},
    {SZORMenuIndexError, "Menu index out of range"},
    {SZORMenuReinserted, "Menu inserted twice"},
    {SZORMenuNotFound, "Sub-menu is not in menu"},
    {SZORNotWinControl, " needs to reside on a TWincontrol Descendant"},
    {SZORDuplicateMainMenu, "You can not have two TZORMainMenus on the same form"},
    {SZORMenuBuilderVerb, "ZOR's Menu Builder ..."},
    {SZORInvalidNewName, "This MenuItem can not have the new Name"},
    {SZORAddCaption, "&Add"},
    {SZORInsertCaption, "&Insert"},
    {SZORDeleteCaption, "&Delete"},
    {SZORTestCaption, "&Test"},
    {SZORAddHint, "&Add a new menuitem"},
    {SZORInsertHint, "&Insert a new menuitem"},
    {SZORDeleteHint, "&Delete selected item"},
};

}  // namespace

void InitializeZORMenuConst() {
  if (startupCount++ != 0) return;
  for (const Entry& e : kStrings) RegisterResourceString(e.id, e.text);
}

void FinalizeZORMenuConst() {
  // The zero test stops a surplus call from taking the count below zero. After two start-ups the
  // first shut-down only lowers the count to 1; the second removes the texts.
  if (startupCount == 0 || --startupCount != 0) return;
  for (const Entry& e : kStrings) UnregisterResourceString(e.id);
}
