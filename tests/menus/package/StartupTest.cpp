/*
 * Checks that the string table behind LoadStr is filled before main runs and is emptied only when
 * shut-downs have caught up with start-ups. The table is shared by the whole process, so the tests
 * have to leave it loaded.
 */
#include <gtest/gtest.h>

#include "ZORMenuConst.h"
#include "vcl/SysUtils.h"

namespace {

TEST(PackageStartup, StringTableIsLoadedBeforeMain) {
  EXPECT_EQ(LoadStr(SZORMenuIndexError), "Menu index out of range");
  EXPECT_EQ(LoadStr(SZORNotWinControl), " needs to reside on a TWincontrol Descendant");
  EXPECT_EQ(LoadStr(SZORAboutMenus), "A&bout the Menus");
  EXPECT_EQ(LoadStr(SZORDeleteHint), "&Delete selected item");
  EXPECT_STREQ(SZORTMainMenuConflict, "You can not use a TMainMenu in conjunction with TZORMainMenu ");
}

TEST(PackageStartup, CountedStartUpOnlyLastShutDownWorks) {
  InitializeZORMenusC30();  // a second start-up does nothing
  FinalizeZORMenusC30();    // nor its shut-down
  EXPECT_EQ(LoadStr(SZOROutOfResources), "Out of system resources");
  // The count goes from 1 to 2 and back to 1, so the strings stay.
  InitializeZORMenuConst();
  FinalizeZORMenuConst();
  EXPECT_EQ(LoadStr(SZOROutOfResources), "Out of system resources");
  FinalizeZORMenuConst();  // the last one empties the table
  EXPECT_EQ(LoadStr(SZOROutOfResources), "");
  FinalizeZORMenuConst();  // and more shut-downs are harmless
  // Restores the state in which the test found the table.
  InitializeZORMenuConst();
  EXPECT_EQ(LoadStr(SZOROutOfResources), "Out of system resources");
}

}  // namespace
