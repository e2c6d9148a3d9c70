// The native menu calls: look-up by command through submenus, removing
// versus deleting, destroying trees, states and texts, MENUITEMINFOA sizes,
// the system menu, accelerator tables and handles that fail.
#include <cstddef>

#include "UserTestSupport.h"

namespace {

// Keeps one menu tree whose handles the tests share, so that a command can be looked up from the
// top and the effect then read by position in the submenu that holds the entry. Build does not run
// by itself: a test that wants the tree calls it first, while others fill the members themselves
// or use local menus. Most checks pair a call's return value with a second query, because several
// of these calls answer with the previous state rather than with success.
class MenuApiTest : public usertest::UserTest {
 protected:
  // Top: "&File" (popup: Open 101, "Recent" popup: One 201, Two 202), Exit 103.
  void Build() {
    // All three handles must exist before they are linked, since MF_POPUP passes the submenu's
    // handle in the identifier argument. The positions used later follow from the order of the
    // appends: in file, 0 is Open and 1 is Recent; in top, 0 is File and 1 is Exit.
    top = CreateMenu();
    file = CreatePopupMenu();
    recent = CreatePopupMenu();
    AppendMenuA(recent, MF_STRING, 201, "One");
    AppendMenuA(recent, MF_STRING, 202, "Two");
    AppendMenuA(file, MF_STRING, 101, "&Open\tCtrl+O");
    AppendMenuA(file, MF_POPUP, UINT_PTR(recent), "&Recent");
    AppendMenuA(top, MF_POPUP, UINT_PTR(file), "&File");
    AppendMenuA(top, MF_STRING, 103, "E&xit");
  }
  HMENU top = nullptr, file = nullptr, recent = nullptr;
};

TEST_F(MenuApiTest, CommandsAreFoundThroughSubmenus) {
  Build();
  // CheckMenuItem returns the state before the call, so setting the mark reports unchecked and
  // clearing it below reports checked. Entry 202 lies two levels under top; reading it back at
  // position 1 of recent proves that the search went all the way down.
  EXPECT_EQ(CheckMenuItem(top, 202, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
  EXPECT_EQ(GetMenuState(recent, 1, MF_BYPOSITION) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(CheckMenuItem(top, 202, MF_BYCOMMAND | MF_UNCHECKED), DWORD(MF_CHECKED));
  EXPECT_EQ(EnableMenuItem(top, 101, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED), MF_ENABLED);
  // The mask 3 covers MF_GRAYED (1) and MF_DISABLED (2), so both bits have to be set.
  EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION) & 3, 3u);
  // ModifyMenuA replaces the entry where it is found, so 201 must still be at position 0 of
  // recent, now owner-drawn.
  ASSERT_TRUE(ModifyMenuA(top, 201, MF_BYCOMMAND | MF_OWNERDRAW, 201, nullptr));
  EXPECT_EQ(GetMenuItemID(recent, 0), 201u);
  EXPECT_EQ(GetMenuState(recent, 0, MF_BYPOSITION) & MF_OWNERDRAW, UINT(MF_OWNERDRAW));
  // An unknown command gives -1 from the two state calls and FALSE from ModifyMenuA. CheckMenuItem
  // returns a DWORD, hence the cast.
  EXPECT_EQ(CheckMenuItem(top, 999, MF_BYCOMMAND | MF_CHECKED), DWORD(-1));
  EXPECT_EQ(EnableMenuItem(top, 999, MF_BYCOMMAND), -1);
  EXPECT_FALSE(ModifyMenuA(top, 999, MF_BYCOMMAND, 999, "x"));
}

TEST_F(MenuApiTest, EntriesOpeningSubmenusAreFoundByCommandOnlyOffNt) {
  top = CreateMenu();
  file = CreatePopupMenu();
  MENUITEMINFOA mii{};
  mii.cbSize = MENUITEMINFO_SIZE_VERSION4;
  // With MIIM_TYPE and fType left at zero the entry is a string, so dwTypeData is read as its
  // text.
  mii.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
  mii.wID = 55;
  mii.hSubMenu = file;
  mii.dwTypeData = const_cast<char*>("&File");
  ASSERT_TRUE(InsertMenuItemA(top, UINT(-1), TRUE, &mii));
  EXPECT_EQ(EnableMenuItem(top, 55, MF_BYCOMMAND | MF_GRAYED), -1);  // NT: not found
  Emu::SetPlatform(VER_PLATFORM_WIN32_WINDOWS);
  // The answer is again the previous state: MF_ENABLED shows both that the entry is now found and
  // that the failed call before it grayed nothing.
  EXPECT_EQ(EnableMenuItem(top, 55, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  ASSERT_TRUE(ModifyMenuA(top, 55, MF_BYCOMMAND | MF_OWNERDRAW, 55, nullptr));
  EXPECT_EQ(GetSubMenu(top, 0), file);  // the submenu stays
}

TEST_F(MenuApiTest, RemoveKeepsTheSubmenuDeleteAndDestroyDestroyIt) {
  Build();
  // Position 1 of file is the Recent entry. Removing it only detaches the submenu, which is why
  // the same handle can be appended again below and then deleted for good.
  ASSERT_TRUE(RemoveMenu(file, 1, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(recent));
  EXPECT_EQ(GetMenuItemCount(file), 1);
  AppendMenuA(file, MF_POPUP, UINT_PTR(recent), "&Recent");
  ASSERT_TRUE(DeleteMenu(file, 1, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(recent));
  HMENU again = CreatePopupMenu();
  AppendMenuA(file, MF_POPUP, UINT_PTR(again), "Again");
  // Destroying the top takes the whole tree along: file hangs under top and again under file, so
  // all three handles become invalid at once.
  ASSERT_TRUE(DestroyMenu(top));
  EXPECT_FALSE(IsMenu(top));
  EXPECT_FALSE(IsMenu(file));
  EXPECT_FALSE(IsMenu(again));
}

TEST_F(MenuApiTest, StaleAndWrongHandlesFail) {
  Build();
  // This destroys file and recent too, so the cases below work with handles that were valid a
  // moment ago.
  DestroyMenu(top);
  struct Case {
    const char* call;
    bool failed;
  };
  char buffer[8];
  MENUITEMINFOA mii{};
  mii.cbSize = sizeof mii;
  mii.fMask = MIIM_ID;
  // The calls run while the array is initialised, in the order written; the loop afterwards only
  // reports. One wrong result therefore doesn't keep the other calls from being tried, and the
  // name tells which one it was.
  const Case cases[] = {
      {"GetMenuItemCount", GetMenuItemCount(top) == -1},
      {"GetMenuItemID", GetMenuItemID(top, 0) == UINT(-1)},
      {"GetMenuState", GetMenuState(top, 0, MF_BYPOSITION) == UINT(-1)},
      {"GetMenuStringA", GetMenuStringA(top, 0, buffer, sizeof buffer, MF_BYPOSITION) == 0},
      {"GetSubMenu", GetSubMenu(top, 0) == nullptr},
      {"AppendMenuA", !AppendMenuA(top, MF_STRING, 1, "x")},
      {"InsertMenuItemA", !InsertMenuItemA(top, 0, TRUE, &mii)},
      {"GetMenuItemInfoA", !GetMenuItemInfoA(top, 0, TRUE, &mii)},
      {"RemoveMenu", !RemoveMenu(top, 0, MF_BYPOSITION)},
      {"DestroyMenu", !DestroyMenu(top)},
      {"SetMenu", !SetMenu(MakeWindow(), top)},
      {"TrackPopupMenu", !TrackPopupMenu(top, 0, 0, 0, 0, MakeWindow(), nullptr)},
      {"menu as window", !IsWindow(reinterpret_cast<HWND>(file))},
      {"window as menu", !IsMenu(reinterpret_cast<HMENU>(MakeWindow()))},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.failed) << c.call;
}

TEST_F(MenuApiTest, TextsStatesAndSubmenuCounts) {
  Build();
  char text[64];
  // The count leaves out the terminating null: five characters for "&Open", one tab and six for
  // "Ctrl+O" make 12.
  EXPECT_EQ(GetMenuStringA(file, 0, text, sizeof text, MF_BYPOSITION), 12);
  EXPECT_STREQ(text, "&Open\tCtrl+O");
  // The size includes the terminating null, so a limit of 3 leaves room for two characters. The
  // ampersand counts as an ordinary one.
  EXPECT_EQ(GetMenuStringA(top, 103, text, 3, MF_BYCOMMAND), 2);
  EXPECT_STREQ(text, "E&");
  // Without a buffer the call returns the length of the text, here 5 for "&File".
  EXPECT_EQ(GetMenuStringA(top, 0, nullptr, 0, MF_BYPOSITION), 5);
  // A submenu entry: MF_POPUP and the submenu's entry count in the high byte.
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), UINT((2 << 8) | MF_POPUP));
  // An entry that opens a submenu has no command to report, so the answer is -1 even though the
  // entry exists.
  EXPECT_EQ(GetMenuItemID(file, 1), UINT(-1));
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING | MF_MENUBARBREAK, 104, "Col2");
  EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), UINT(MF_SEPARATOR));
  EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION) & MF_MENUBARBREAK, UINT(MF_MENUBARBREAK));
  EXPECT_EQ(GetMenuStringA(file, 2, text, sizeof text, MF_BYPOSITION), 0);
  ASSERT_TRUE(SetMenuDefaultItem(file, 101, FALSE));
  // The third argument of SetMenuDefaultItem and the second of GetMenuDefaultItem choose between
  // position and command. Command 101 is at position 0, so the same entry reads as 0 or as 101.
  EXPECT_EQ(GetMenuDefaultItem(file, TRUE, 0), 0u);
  EXPECT_EQ(GetMenuDefaultItem(file, FALSE, 0), 101u);
  // The range is positions 0 to 1 and the chosen one is 1. The round mark is a type flag and the
  // check a state flag, so both masks are needed to read them back.
  ASSERT_TRUE(CheckMenuRadioItem(recent, 0, 1, 1, MF_BYPOSITION));
  MENUITEMINFOA mii{};
  mii.cbSize = sizeof mii;
  mii.fMask = MIIM_FTYPE | MIIM_STATE;
  ASSERT_TRUE(GetMenuItemInfoA(recent, 1, TRUE, &mii));
  EXPECT_EQ(mii.fType & MFT_RADIOCHECK, UINT(MFT_RADIOCHECK));
  EXPECT_EQ(mii.fState & MFS_CHECKED, UINT(MFS_CHECKED));
}

// A value for cbSize and whether InsertMenuItemA has to take it.
struct InfoSize {
  UINT size;
  bool accepted;
};

class MenuItemInfoSizeTest : public MenuApiTest, public ::testing::WithParamInterface<InfoSize> {};

TEST_P(MenuItemInfoSizeTest, VersionFourAndFullRecordsAreAccepted) {
  HMENU m = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  MENUITEMINFOA mii{};
  mii.cbSize = GetParam().size;
  mii.fMask = 0x3F;  // state, id, submenu, check marks, type, data
  mii.fType = MFT_OWNERDRAW | MFT_RADIOCHECK;
  mii.fState = MFS_CHECKED | MFS_DEFAULT;
  mii.wID = 77;
  mii.hSubMenu = sub;
  mii.dwItemData = 0x1234;
  mii.dwTypeData = const_cast<char*>("ignored for owner-drawn entries");
  EXPECT_EQ(bool(InsertMenuItemA(m, UINT(-1), TRUE, &mii)), GetParam().accepted);
  // A refused record leaves the menu empty, so there is nothing to read back.
  if (!GetParam().accepted) {
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    return;
  }
  // Zeroed apart from size and mask, so a matching field can only have come from the call.
  MENUITEMINFOA out{};
  out.cbSize = GetParam().size;
  out.fMask = 0x3F;
  ASSERT_TRUE(GetMenuItemInfoA(m, 0, TRUE, &out));
  EXPECT_EQ(out.fType, UINT(MFT_OWNERDRAW | MFT_RADIOCHECK));
  EXPECT_EQ(out.fState, UINT(MFS_CHECKED | MFS_DEFAULT));
  EXPECT_EQ(out.wID, 77u);
  EXPECT_EQ(out.hSubMenu, sub);
  EXPECT_EQ(out.dwItemData, 0x1234u);
}

// With four-byte pointers hbmpItem starts at byte 44 and the record has 48; with eight-byte
// pointers the numbers are 72 and 80. The literal and the computed sizes therefore coincide in one
// build and differ in the other, and all have to be accepted in both.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuItemInfoSizeTest,
                         ::testing::Values(InfoSize{44, true}, InfoSize{48, true},
                                           InfoSize{UINT(offsetof(MENUITEMINFOA, hbmpItem)), true},
                                           InfoSize{UINT(sizeof(MENUITEMINFOA)), true}, InfoSize{0, false},
                                           InfoSize{40, false}, InfoSize{1000, false}));

TEST_F(MenuApiTest, SystemMenuHasTheStandardEntriesAndIsTheWindowsOwnCopy) {
  HWND w = MakeWindow();
  HMENU sys = GetSystemMenu(w, FALSE);
  ASSERT_NE(sys, nullptr);
  EXPECT_EQ(GetSystemMenu(w, FALSE), sys);
  // The 0 at index 5 is the separator, which has no command.
  const UINT expected[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
  ASSERT_EQ(GetMenuItemCount(sys), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetMenuItemID(sys, i), expected[i]) << i;
  EXPECT_EQ(GetMenuState(sys, 5, MF_BYPOSITION), UINT(MF_SEPARATOR));
  EXPECT_EQ(GetMenuDefaultItem(sys, FALSE, 0), UINT(SC_CLOSE));
  char text[32];
  GetMenuStringA(sys, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Close\tAlt+F4");
  HWND other = MakeWindow();
  EXPECT_NE(GetSystemMenu(other, FALSE), sys);
  // A destroyed copy is replaced by a fresh one; a reverted copy is gone.
  DestroyMenu(sys);
  HMENU fresh = GetSystemMenu(w, FALSE);
  EXPECT_TRUE(IsMenu(fresh));
  // Passing TRUE drops the window's copy and returns null instead of a handle; the next call with
  // FALSE makes a new copy.
  EXPECT_EQ(GetSystemMenu(w, TRUE), nullptr);
  EXPECT_FALSE(IsMenu(fresh));
  // The style has no WS_SYSMENU, so there is no system menu to copy.
  HWND plain = MakeWindow(WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
  // The window takes its menus with it.
  HMENU bar = CreateMenu();
  SetMenu(w, bar);
  HMENU last = GetSystemMenu(w, FALSE);
  DestroyWindow(w);
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(last));
}

TEST_F(MenuApiTest, CreationCanBeMadeToFail) {
  Emu::SetMenuCreationFails(true);
  EXPECT_EQ(CreateMenu(), nullptr);
  EXPECT_EQ(CreatePopupMenu(), nullptr);
  Emu::SetMenuCreationFails(false);
  // The budget counts creations of either kind: the menu bar uses up the 1, so the popup fails.
  // The failure switch has to be off by then, or the first creation would fail as well; -1 lifts
  // the limit.
  Emu::SetMenuCreationBudget(1);
  EXPECT_NE(CreateMenu(), nullptr);
  EXPECT_EQ(CreatePopupMenu(), nullptr);
  Emu::SetMenuCreationBudget(-1);
  EXPECT_NE(CreatePopupMenu(), nullptr);
}

TEST_F(MenuApiTest, AcceleratorTablesCopyAndTranslate) {
  HWND w = MakeWindow();
  ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'S', 300}, {FVIRTKEY, VK_F5, 301}};
  HACCEL table = CreateAcceleratorTableA(keys, 2);
  ASSERT_NE(table, nullptr);
  // A null destination asks for the number of entries.
  EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 2);
  ACCEL copy[2] = {};
  EXPECT_EQ(CopyAcceleratorTableA(table, copy, 2), 2);
  EXPECT_EQ(copy[0].cmd, 300);
  EXPECT_EQ(copy[1].key, VK_F5);
  log().Clear();
  // Control stays down, and its message is retrieved before that of S, so the key state is right
  // when S is translated. Of the two messages only S matches an entry, which makes the sum 1.
  Emu::KeyDown(VK_CONTROL);
  Emu::KeyDown('S');
  MSG msg;
  int translated = 0;
  while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
    translated += TranslateAcceleratorA(w, table, &msg);
  EXPECT_EQ(translated, 1);
  // TranslateAcceleratorA sends the command straight to the window, so it is in the log without a
  // pump. The high word 1 marks it as coming from an accelerator.
  auto commands = log().All(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, MAKEWPARAM(300, 1));
  EXPECT_TRUE(DestroyAcceleratorTable(table));
  EXPECT_FALSE(DestroyAcceleratorTable(table));
  EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 0);
  EXPECT_EQ(CreateAcceleratorTableA(keys, 0), nullptr);
}

}  // namespace
