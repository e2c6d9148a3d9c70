// The modal menu loop: the message sequence of an owner-drawn popup with a
// submenu, WM_MENUCHAR, keyboard navigation, menu bars, the system menu,
// and the loop's ending when the input runs out.
#include "UserTestSupport.h"

namespace {

using usertest::Logged;
using usertest::Names;

// The owner answers WM_MEASUREITEM with 80 x 20 and paints owner-drawn
// entries itself; WM_MENUCHAR for 'b' executes entry 1.
class MenuTrackerTest : public usertest::UserTest {
 protected:
  // Prepares what the tests share: a window whose handler answers the menu messages, and a popup
  // with entries 1, submenu and 2 at positions 0 to 2, the submenu holding 11 and 12. A test then
  // queues input, starts the loop with TrackPopupMenu or by pumping, and reads the log, measured
  // and draws. Emu::Call puts a function into the same queue as the input, which lets a test look
  // at open menus while the loop is still running.
  void SetUp() override {
    UserTest::SetUp();
    owner = MakeWindow();
    // Returning true means the message has been answered with result; false passes it on
    // unanswered.
    log().SetHandler([this](HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
      if (msg == WM_MEASUREITEM) {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        mis->itemWidth = 80;
        mis->itemHeight = 20;
        // The order in which entries are measured is itself checked, so each identifier is noted
        // as it comes.
        measured.push_back(mis->itemID);
        result = TRUE;
        return true;
      }
      if (msg == WM_DRAWITEM) {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // The record is copied because the pointer is good only during the message. The hDC in the
        // copy must not be used later.
        draws.push_back(*dis);
        HBRUSH b = CreateSolidBrush((dis->itemState & ODS_SELECTED) ? RGB(200, 0, 0) : RGB(0, 160, 0));
        FillRect(dis->hDC, &dis->rcItem, b);
        DeleteObject(b);
        result = TRUE;
        return true;
      }
      if (msg == WM_MENUCHAR && LOWORD(wParam) == 'b') {
        // The low word is a zero-based position, not a command: 1 picks the second entry of
        // whichever menu is open. In popup that is the submenu entry, not the entry with
        // identifier 1.
        result = MAKELRESULT(1, MNC_EXECUTE);
        return true;
      }
      return false;
    });
    popup = CreatePopupMenu();
    sub = CreatePopupMenu();
    AppendMenuA(sub, MF_OWNERDRAW, 11, nullptr);
    AppendMenuA(sub, MF_OWNERDRAW, 12, nullptr);
    AppendMenuA(popup, MF_OWNERDRAW, 1, nullptr);
    AppendMenuA(popup, MF_OWNERDRAW | MF_POPUP, UINT_PTR(sub), nullptr);
    AppendMenuA(popup, MF_OWNERDRAW, 2, nullptr);
    // Creating the window leaves messages behind; pumping and then clearing makes each test's log
    // start with its own messages.
    Emu::Pump();
    log().Clear();
  }

  // Middle of an entry in screen coordinates. The tests call it from inside Emu::Call, when the
  // menu is on screen. It is static so that lambdas which don't capture this can use it too. If
  // the entry isn't found, the check fails and the point is (0, 0).
  static POINT Center(HMENU menu, int index) {
    RECT r{};
    EXPECT_TRUE(Emu::MenuItemScreenRect(menu, index, r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  // Menu messages of the log, by name.
  std::string MenuMessages() const {
    // Filters the log down to menu traffic, so that mouse, paint and activation messages don't
    // disturb the compared sequence.
    return Names(MessageLog().Of({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM,
                                  WM_MENUSELECT, WM_MENUCHAR, WM_EXITMENULOOP, WM_COMMAND, WM_SYSCOMMAND}));
  }
  const usertest::MessageLog& MessageLog() const { return usertest::MessageLog::Instance(); }

  HWND owner = nullptr;
  HMENU popup = nullptr, sub = nullptr;
  // Set by the WM_HELP handler, so that a test can tell its checks have really run.
  bool helpSeen = false;
  std::vector<UINT> measured;
  std::vector<DRAWITEMSTRUCT> draws;
};

TEST_F(MenuTrackerTest, OwnerDrawnPopupWithSubmenuSendsTheWin32Sequence) {
  // The steps are nested because sub has no place on screen until the mouse has moved onto its
  // entry in popup. The outer step queues that move and then the inner step, which therefore runs
  // only after the submenu has opened.
  Emu::Call([this] {
    POINT p = Center(popup, 1);
    Emu::MouseMove(p.x, p.y);
    Emu::Call([this] {
      POINT q = Center(sub, 1);
      Emu::MouseMove(q.x, q.y);
      Emu::MouseDown();
      Emu::MouseUp();
    });
  });
  EXPECT_TRUE(TrackPopupMenu(popup, TPM_LEFTALIGN, 200, 150, 0, owner, nullptr));
  // The command is posted: not there yet.
  EXPECT_TRUE(log().All(WM_COMMAND).empty());
  Emu::Pump();
  // The seven WM_DRAWITEM are three for the popup, one for highlighting its entry 1, two for the
  // submenu and one for highlighting 12. The draws indexes below follow this order: 0 to 2, 3, 4
  // to 5, and 6.
  EXPECT_EQ(MenuMessages(),
            "WM_ENTERMENULOOP WM_INITMENU WM_INITMENUPOPUP "
            "WM_MEASUREITEM WM_MEASUREITEM WM_MEASUREITEM WM_DRAWITEM WM_DRAWITEM WM_DRAWITEM "
            "WM_DRAWITEM WM_MENUSELECT "
            "WM_INITMENUPOPUP WM_MEASUREITEM WM_MEASUREITEM WM_DRAWITEM WM_DRAWITEM "
            "WM_DRAWITEM WM_MENUSELECT "
            "WM_MENUSELECT WM_EXITMENULOOP WM_COMMAND");
  auto commands = log().All(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 12u);
  EXPECT_EQ(commands[0].lParam, 0);
  auto selects = log().All(WM_MENUSELECT);
  ASSERT_EQ(selects.size(), 3u);
  EXPECT_EQ(LOWORD(selects[0].wParam), 1);  // a submenu entry reports its position
  EXPECT_EQ(HIWORD(selects[0].wParam) & (MF_POPUP | MF_HILITE | MF_MOUSESELECT),
            UINT(MF_POPUP | MF_HILITE | MF_MOUSESELECT));
  EXPECT_EQ(reinterpret_cast<HMENU>(selects[0].lParam), popup);
  EXPECT_EQ(LOWORD(selects[1].wParam), 12);
  EXPECT_EQ(reinterpret_cast<HMENU>(selects[1].lParam), sub);
  // The last WM_MENUSELECT announces the closing: flags 0xFFFF, no entry and no menu.
  EXPECT_EQ(selects[2].wParam, MAKEWPARAM(0, 0xFFFF));
  EXPECT_EQ(selects[2].lParam, 0);
  auto popups = log().All(WM_INITMENUPOPUP);
  EXPECT_EQ(reinterpret_cast<HMENU>(popups[0].wParam), popup);
  EXPECT_EQ(reinterpret_cast<HMENU>(popups[1].wParam), sub);
  // The low word is the position of the entry that opened the submenu; a high word of 0 says it is
  // not the system menu.
  EXPECT_EQ(popups[1].lParam, MAKELPARAM(1, 0));
  // An entry that opens a submenu has the submenu's handle as identifier (MF_POPUP).
  const UINT subId = UINT(reinterpret_cast<UINT_PTR>(sub));
  EXPECT_EQ(measured, (std::vector<UINT>{1, subId, 2, 11, 12}));
  // Drawing: the popup's own coordinates, the width plus the check-mark width.
  ASSERT_EQ(draws.size(), 7u);
  const int width = 80 + GetSystemMetrics(SM_CXMENUCHECK) - 1;
  EXPECT_EQ(draws[0].CtlType, UINT(ODT_MENU));
  EXPECT_EQ(draws[0].itemAction, UINT(ODA_DRAWENTIRE));
  EXPECT_EQ(draws[0].rcItem.left, 0);
  EXPECT_EQ(draws[0].rcItem.top, 0);
  EXPECT_EQ(draws[0].rcItem.right, width);
  // Entries are stacked by their measured height: the third starts at 2 x 20 = 40.
  EXPECT_EQ(draws[2].rcItem.top, 40);
  EXPECT_EQ(reinterpret_cast<HMENU>(draws[0].hwndItem), popup);
  EXPECT_EQ(draws[3].itemAction, UINT(ODA_SELECT));
  EXPECT_EQ(draws[3].itemState & ODS_SELECTED, UINT(ODS_SELECTED));
  EXPECT_EQ(draws[6].itemID, 12u);
  EXPECT_EQ(draws[6].itemState & ODS_SELECTED, UINT(ODS_SELECTED));
  EXPECT_FALSE(Emu::InMenuLoop());
}

TEST_F(MenuTrackerTest, StatesReachWmDrawItem) {
  CheckMenuItem(popup, 1, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(popup, 2, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
  // No input is queued, so the loop draws each entry once and ends. Nothing gets highlighted,
  // which is why the states can be compared exactly.
  TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].itemState, UINT(ODS_CHECKED));
  EXPECT_EQ(draws[2].itemState, UINT(ODS_GRAYED | ODS_DISABLED));
}

TEST_F(MenuTrackerTest, MenuCharWithMncExecuteChoosesThatEntry) {
  Emu::Char('b');
  TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr);
  auto chars = log().All(WM_MENUCHAR);
  ASSERT_EQ(chars.size(), 1u);
  // The low word holds the character and the high word the kind of menu, here a popup.
  EXPECT_EQ(chars[0].wParam, MAKEWPARAM('b', MF_POPUP));
  EXPECT_EQ(reinterpret_cast<HMENU>(chars[0].lParam), popup);
  // Entry 1 opens the submenu; choosing in it then works by keyboard.
  EXPECT_EQ(log().All(WM_INITMENUPOPUP).size(), 2u);

  log().Clear();
  HMENU plain = CreatePopupMenu();
  AppendMenuA(plain, MF_STRING, 41, "&Go");
  AppendMenuA(plain, MF_OWNERDRAW, 42, nullptr);
  Emu::KeyPress('G');
  EXPECT_TRUE(TrackPopupMenu(plain, 0, 10, 10, 0, owner, nullptr));
  EXPECT_TRUE(log().All(WM_MENUCHAR).empty());  // the text entry answers to its mnemonic
  Emu::Char('b');
  // Position 1 of plain is the owner-drawn entry 42, so the same answer from the handler now runs
  // a command instead of opening a submenu. The pump afterwards delivers the commands of both
  // runs, 41 first.
  TrackPopupMenu(plain, 0, 10, 10, 0, owner, nullptr);
  Emu::Pump();
  auto commands = log().All(WM_COMMAND);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].wParam, 41u);
  EXPECT_EQ(commands[1].wParam, 42u);
}

TEST_F(MenuTrackerTest, KeyboardNavigationAndReturnCommand) {
  Emu::KeyPress(VK_DOWN);   // entry 0
  Emu::KeyPress(VK_DOWN);   // entry 1 (submenu)
  Emu::KeyPress(VK_RIGHT);  // opens it, first entry selected
  Emu::KeyPress(VK_DOWN);   // 12
  Emu::KeyPress(VK_RETURN);
  // TPM_RETURNCMD hands the choice back as the return value and posts nothing. The pump below
  // would bring out a posted command if there were one.
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 12);
  Emu::Pump();
  EXPECT_TRUE(log().All(WM_COMMAND).empty());
  // Escape closes one level at a time.
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_RIGHT);
  Emu::KeyPress(VK_ESCAPE);
  // Queued between the two Escapes, so it sees the state after the first: the submenu is closed
  // and the popup is still open on the entry that had opened it. A failing ASSERT leaves only this
  // lambda; the test goes on.
  Emu::Call([this] {
    ASSERT_EQ(Emu::OpenMenus().size(), 1u);
    EXPECT_EQ(Emu::OpenMenus()[0].selected, 1);
  });
  Emu::KeyPress(VK_ESCAPE);
  Emu::KeyPress(VK_DOWN);  // after the loop: goes to the window
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 0);
  // Each KeyPress queues a press and a release. The loop ends on the press of the second Escape,
  // leaving its release and the two events of Down: 1 + 2 = 3.
  EXPECT_EQ(Emu::PendingInput(), 3u);  // the Escape's release and the Down press
}

TEST_F(MenuTrackerTest, RunningOutOfInputEndsTheLoopLikeEscape) {
  // Ending without a choice still counts as success when TPM_RETURNCMD is not given. The single
  // WM_MENUSELECT in the sequence is the closing one.
  EXPECT_TRUE(TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr));
  Emu::Pump();
  EXPECT_EQ(MenuMessages(),
            "WM_ENTERMENULOOP WM_INITMENU WM_INITMENUPOPUP WM_MEASUREITEM WM_MEASUREITEM WM_MEASUREITEM "
            "WM_DRAWITEM WM_DRAWITEM WM_DRAWITEM WM_MENUSELECT WM_EXITMENULOOP");
  // Nothing changed since: no more WM_MEASUREITEM; a change measures again.
  measured.clear();
  TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr);
  EXPECT_TRUE(measured.empty());
  ModifyMenuA(popup, 2, MF_BYCOMMAND | MF_OWNERDRAW, 2, nullptr);
  TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr);
  // Changing one entry makes the whole popup be measured again, so all three are counted.
  EXPECT_EQ(measured.size(), 3u);
}

TEST_F(MenuTrackerTest, EndMenuAndAClickOutsideCloseTheLoop) {
  // EndMenu succeeds only while a loop is running. The Down queued behind it is not consumed, so
  // its press and release are still pending, and they have to be cleared before the next part.
  Emu::Call([] { EXPECT_TRUE(EndMenu()); });
  Emu::KeyPress(VK_DOWN);
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 0);
  EXPECT_EQ(Emu::PendingInput(), 2u);
  Emu::ClearInput();
  EXPECT_FALSE(EndMenu());
  // A press outside every menu ends the loop and goes to the window under it.
  POINT inside{300, 300};
  Emu::Click(inside.x, inside.y);
  TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr);
  Emu::Pump();
  EXPECT_EQ(log().All(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_TRUE(log().All(WM_COMMAND).empty());
}

TEST_F(MenuTrackerTest, AlignmentFlagsPlaceThePopup) {
  struct Case {
    UINT flags;
    // The code counts in half widths: with a popup 100 wide, -2 puts the left edge at 400 and -1
    // at 450 for x = 500.
    int expectedLeftOffset;  // from x, in popup widths
  };
  const int x = 500, y = 300;
  for (Case c : {Case{TPM_LEFTALIGN, 0}, Case{TPM_RIGHTALIGN, -2}, Case{TPM_CENTERALIGN, -1}}) {
    RECT shown{};
    // The rectangle has to be taken while the loop runs, because the popup is gone when
    // TrackPopupMenu returns. As this is the only step queued, the loop then ends by itself.
    Emu::Call([&] { shown = Emu::OpenMenus().at(0).rect; });
    TrackPopupMenu(popup, c.flags, x, y, 0, owner, nullptr);
    const int width = shown.right - shown.left;
    EXPECT_EQ(shown.left, x + c.expectedLeftOffset * width / 2) << c.flags;
    EXPECT_EQ(shown.top, y);
  }
}

TEST_F(MenuTrackerTest, ClickOnMenuBarOpensTheSubmenuAndChoosesACommand) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 501, "&New");
  AppendMenuA(file, MF_STRING, 502, "&Save");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "&File");
  AppendMenuA(bar, MF_STRING, 503, "&Help");
  ASSERT_TRUE(SetMenu(owner, bar));
  EXPECT_EQ(GetMenu(owner), bar);
  // Setting the menu bar changes the window; what that causes is pumped out and cleared before the
  // click.
  Emu::Pump();
  log().Clear();
  RECT item;
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &item));
  // GetMenuItemRect gives screen coordinates, which is what Click takes. The click is only queued
  // here; the pump further down delivers it and so starts the loop.
  Emu::Click((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  Emu::Call([file] {
    auto open = Emu::OpenMenus();
    // The bar counts as the first open menu and its dropdown as the second. The second click,
    // queued from within the loop, lands on position 1 of file, which is command 502.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_TRUE(open[0].isBar);
    EXPECT_EQ(open[0].selected, 0);
    EXPECT_EQ(open[1].menu, file);
    POINT p = Center(file, 1);
    Emu::Click(p.x, p.y);
  });
  Emu::Pump();
  EXPECT_EQ(Names(log().Of({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND})),
            "WM_ENTERMENULOOP WM_INITMENU WM_INITMENUPOPUP WM_EXITMENULOOP WM_COMMAND");
  // FALSE tells the window that the loop was not started by TrackPopupMenu.
  EXPECT_EQ(log().All(WM_ENTERMENULOOP)[0].wParam, WPARAM(FALSE));
  EXPECT_EQ(reinterpret_cast<HMENU>(log().All(WM_INITMENU)[0].wParam), bar);
  ASSERT_EQ(log().All(WM_COMMAND).size(), 1u);
  EXPECT_EQ(log().All(WM_COMMAND)[0].wParam, 502u);
}

TEST_F(MenuTrackerTest, AltLetterAltAloneAndF10EnterTheMenuBar) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 601, "&Open");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "&File");
  SetMenu(owner, bar);
  Emu::Pump();
  log().Clear();
  // Alt is held while F is pressed, which opens File. O is pressed after Alt is released and is
  // taken by the open dropdown as the mnemonic of Open.
  Emu::KeyDown(VK_MENU);
  Emu::KeyPress('F');
  Emu::KeyUp(VK_MENU);
  Emu::KeyPress('O');
  Emu::Pump();
  ASSERT_EQ(log().All(WM_COMMAND).size(), 1u);
  EXPECT_EQ(log().All(WM_COMMAND)[0].wParam, 601u);

  // Either key alone enters the bar with its first entry selected. Down opens the dropdown on its
  // first entry and Return chooses it, so both passes have to end in 601.
  for (UINT key : {UINT(VK_MENU), UINT(VK_F10)}) {
    log().Clear();
    Emu::KeyPress(key);
    Emu::KeyPress(VK_DOWN);
    Emu::KeyPress(VK_RETURN);
    Emu::Pump();
    ASSERT_EQ(log().All(WM_COMMAND).size(), 1u) << key;
    EXPECT_EQ(log().All(WM_COMMAND)[0].wParam, 601u);
  }
}

TEST_F(MenuTrackerTest, AltSpaceOpensTheSystemMenuAndCloseComesAsSysCommand) {
  Emu::KeyDown(VK_MENU);
  Emu::KeyPress(VK_SPACE);
  Emu::KeyUp(VK_MENU);
  Emu::Call([this] {
    auto open = Emu::OpenMenus();
    // There are two levels although the owner has no menu bar: the bar level is there as the
    // parent of the system menu.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_TRUE(open[1].isSystemMenu);
    EXPECT_EQ(open[1].menu, GetSystemMenu(owner, FALSE));
    EXPECT_EQ(open[1].selected, 0);  // grayed entries can be highlighted
  });
  Emu::KeyPress('C');
  Emu::Pump();
  auto popups = log().All(WM_INITMENUPOPUP);
  ASSERT_EQ(popups.size(), 1u);
  // The high word is 1 for the system menu, unlike the 0 of an ordinary popup.
  EXPECT_EQ(HIWORD(popups[0].lParam), 1);
  // Restore is grayed for a normal window.
  HMENU sys = GetSystemMenu(owner, FALSE);
  EXPECT_EQ(GetMenuState(sys, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
  auto sysCommands = log().All(WM_SYSCOMMAND);
  ASSERT_FALSE(sysCommands.empty());
  // The low four bits of a system command are used by the system itself, so they are masked off
  // before comparing.
  EXPECT_EQ(sysCommands.back().wParam & 0xFFF0, WPARAM(SC_CLOSE));
  EXPECT_FALSE(IsWindow(owner));  // DefWindowProc closed it
}

TEST_F(MenuTrackerTest, ClickOnTheSystemMenuBoxAndF1ForHelp) {
  POINT box{0, 0};
  {
    RECT wr;
    GetWindowRect(owner, &wr);
    box = POINT{wr.left + 4 + 6, wr.top + 4 + 6};  // inside the frame, on the icon
  }
  // Makes sure the point really hits the system-menu box; otherwise the click would test something
  // else.
  ASSERT_EQ(SendMessageA(owner, WM_NCHITTEST, 0, MAKELPARAM(box.x, box.y)), HTSYSMENU);
  Emu::Click(box.x, box.y);
  Emu::Call([this] {
    auto open = Emu::OpenMenus();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].selected, -2);  // the system-menu box
    EXPECT_TRUE(open[1].isSystemMenu);
    EXPECT_EQ(open[1].selected, -1);  // opened by the mouse: nothing selected yet
  });
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_F1);
  Emu::Pump();
  auto select = log().All(WM_MENUSELECT);
  ASSERT_GE(select.size(), 2u);
  EXPECT_EQ(HIWORD(select[0].wParam) & (MF_POPUP | MF_SYSMENU), UINT(MF_POPUP | MF_SYSMENU));
  // WM_MENUSELECT names the menu that contains the highlighted entry. For the box this is a menu
  // whose entry 0 opens the window's system menu, so the copy is reached through GetSubMenu.
  EXPECT_EQ(GetSubMenu(reinterpret_cast<HMENU>(select[0].lParam), 0), GetSystemMenu(owner, FALSE));
  auto help = log().All(WM_HELP);
  ASSERT_EQ(help.size(), 1u);
  // The HELPINFO went away with the message; the log kept only its address.
  EXPECT_NE(help[0].lParam, 0);
  // The HELPINFO can be read only while the message is being handled, so the checks sit in the
  // handler itself.
  log().SetHandler([this](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT&) {
    if (msg == WM_HELP) {
      auto* info = reinterpret_cast<HELPINFO*>(lParam);
      EXPECT_EQ(info->iContextType, HELPINFO_MENUITEM);
      EXPECT_EQ(info->iCtrlId, 11);
      EXPECT_EQ(info->hItemHandle, sub);
      helpSeen = true;
    }
    return false;
  });
  // Two Downs reach the submenu entry and Right opens it with its first entry selected, so F1 asks
  // about 11 in sub.
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_RIGHT);
  Emu::KeyPress(VK_F1);
  TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr);
  EXPECT_TRUE(helpSeen);
}

TEST_F(MenuTrackerTest, ArrowsMoveBetweenMenuBarDropdowns) {
  HMENU bar = CreateMenu();
  HMENU one = CreatePopupMenu(), two = CreatePopupMenu();
  AppendMenuA(one, MF_STRING, 701, "&Alpha");
  AppendMenuA(two, MF_STRING, 702, "&Beta");
  AppendMenuA(two, MF_STRING, 703, "&Gamma");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(one), "&One");
  AppendMenuA(bar, MF_POPUP, UINT_PTR(two), "&Two");
  SetMenu(owner, bar);
  Emu::Pump();
  log().Clear();
  Emu::KeyDown(VK_MENU);
  Emu::KeyPress('O');
  Emu::KeyUp(VK_MENU);
  Emu::KeyPress(VK_RIGHT);  // to "Two", its dropdown open with Beta selected
  Emu::KeyPress(VK_DOWN);   // Gamma
  Emu::Call([two] {
    auto open = Emu::OpenMenus();
    ASSERT_EQ(open.size(), 2u);
    // Position 1 on the bar is Two, and position 1 in its dropdown is Gamma, so Right has closed
    // the first dropdown and opened the second in its place.
    EXPECT_EQ(open[0].selected, 1);
    EXPECT_EQ(open[1].menu, two);
    EXPECT_EQ(open[1].selected, 1);
  });
  Emu::KeyPress(VK_RETURN);
  Emu::Pump();
  ASSERT_EQ(log().All(WM_COMMAND).size(), 1u);
  EXPECT_EQ(log().All(WM_COMMAND)[0].wParam, 703u);
}

}  // namespace

