// The desktop: top-level windows with caption, system-menu box and menu
// bar on the emulated screen, menus opened on it, painted plain and owner
// drawn. Pictures go to out/user/.
#include "UserTestSupport.h"

namespace {

// Checks how a top-level window, its menu bar and its popup menus are composed on the emulated
// screen, by comparing menu rectangles and single pixels. The set-up builds one window with a
// File, Edit and Help bar, and the tests open menus by a click or by TrackPopupMenu. An open menu
// runs its own message loop, so checks on it are queued with Emu::Call and run inside that loop.
// Local flags or recorded draw calls then show, after the menu has closed, that those checks took
// place. The owner-drawn tests answer the measure and draw messages through the log's handler.
class DesktopTest : public usertest::UserTest {
 protected:
  // The base set-up comes first; the window below uses the LogWindow class.
  void SetUp() override {
    UserTest::SetUp();
    bar = CreateMenu();
    file = CreatePopupMenu();
    edit = CreatePopupMenu();
    recent = CreatePopupMenu();
    AppendMenuA(recent, MF_STRING, 211, "first.txt");
    AppendMenuA(recent, MF_STRING, 212, "second.txt");
    AppendMenuA(file, MF_STRING, 201, "&New\tCtrl+N");
    AppendMenuA(file, MF_STRING, 202, "&Open...\tCtrl+O");
    AppendMenuA(file, MF_STRING | MF_CHECKED, 203, "&Auto save");
    AppendMenuA(file, MF_STRING | MF_GRAYED, 204, "&Print");
    // With MF_POPUP the id parameter carries the submenu's handle. This is the entry at position 4
    // of File, which the tests look up by position.
    AppendMenuA(file, MF_POPUP, UINT_PTR(recent), "&Recent files");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, 205, "E&xit\tAlt+F4");
    AppendMenuA(edit, MF_STRING, 301, "&Undo");
    AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "&File");
    AppendMenuA(bar, MF_POPUP, UINT_PTR(edit), "&Edit");
    AppendMenuA(bar, MF_STRING, 400, "&Help");
    // The bar is handed to the window, and Windows destroys a window's menu, submenus included,
    // along with the window.
    window = CreateWindowExA(0, "LogWindow", "Menu test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 60, 420, 300, nullptr,
                             bar, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Emu::Pump();
  }

  static COLORREF Sys(int index) { return GetSysColor(index); }

  HWND window = nullptr;
  HMENU bar = nullptr, file = nullptr, edit = nullptr, recent = nullptr;
};

TEST_F(DesktopTest, WindowWithMenuBarIsComposedOnTheScreen) {
  RECT wr;
  GetWindowRect(window, &wr);
  // One pixel outside the window's corner, so the desktop must show.
  EXPECT_EQ(Emu::ScreenPixel(wr.left - 1, wr.top - 1), Sys(COLOR_BACKGROUND));
  // Caption of the active window, below the 4-pixel frame.
  EXPECT_EQ(Emu::ScreenPixel(wr.left + 200, wr.top + 8), Sys(COLOR_ACTIVECAPTION));
  // The bar is SM_CYMENU high, in the menu colour, right below the caption.
  RECT item;
  ASSERT_TRUE(GetMenuItemRect(window, bar, 0, &item));
  // GetMenuItemRect answers in screen coordinates: the window's top, plus the 4-pixel frame, plus
  // the caption.
  EXPECT_EQ(item.top, wr.top + 4 + GetSystemMetrics(SM_CYCAPTION));
  // One pixel row of SM_CYMENU is not part of the entry; it separates the bar from the client
  // area.
  EXPECT_EQ(item.bottom - item.top, GetSystemMetrics(SM_CYMENU) - 1);
  // Near the right end of the 420-pixel window, past the last entry, where only the bar's
  // background is drawn.
  EXPECT_EQ(Emu::ScreenPixel(wr.left + 380, item.top + 5), Sys(COLOR_MENU));
  // The entry's text is drawn in the menu text colour.
  int ink = 0;
  // Counts the pixels in exactly the text colour. The low limit keeps the check independent of the
  // shapes of the letters.
  for (int y = item.top; y < item.bottom; ++y)
    for (int x = item.left; x < item.right; ++x) ink += Emu::ScreenPixel(x, y) == Sys(COLOR_MENUTEXT);
  EXPECT_GT(ink, 10);
  // The client area starts below the bar and is erased with the class brush.
  POINT c{5, 5};
  ClientToScreen(window, &c);
  // The entry's bottom, plus the separating row, plus the 5 pixels of the point itself.
  EXPECT_EQ(c.y, item.bottom + 1 + 5);
  EXPECT_EQ(Emu::ScreenPixel(c.x, c.y), Sys(COLOR_WINDOW));
  EXPECT_TRUE(Emu::SavePng(usertest::OutPath("window-with-menu-bar.png")));
  // A taller bar metric makes a taller bar.
  Emu::SetSystemMetric(SM_CYMENU, 25);
  // After a change of the metric the bar has to be laid out again, which DrawMenuBar brings about.
  DrawMenuBar(window);
  Emu::Pump();
  ASSERT_TRUE(GetMenuItemRect(window, bar, 0, &item));
  // 25 minus the separating row.
  EXPECT_EQ(item.bottom - item.top, 24);
}

TEST_F(DesktopTest, ClickOnTheBarOpensTheSubmenuOnTheScreen) {
  RECT item;
  ASSERT_TRUE(GetMenuItemRect(window, bar, 0, &item));
  Emu::Click(item.left + 5, item.top + 5);
  // A failed ASSERT inside a lambda leaves only that lambda, and a lambda that never runs fails
  // nothing. This flag catches both, as it is set after the last check.
  bool checked = false;
  Emu::Call([&] {
    RECT open;
    ASSERT_TRUE(GetMenuItemRect(nullptr, file, 4, &open));  // hover "Recent files"
    Emu::MouseMove(open.left + 20, open.top + 5);
    // A second call, nested in the first, so that the mouse move is handled and the submenu open
    // before the checks run.
    Emu::Call([&] {
      auto menus = Emu::OpenMenus();
      // The bar, the File dropdown and the submenu, in that order.
      ASSERT_EQ(menus.size(), 3u);
      // The selected bar entry is highlighted; the dropdown hangs below it.
      EXPECT_EQ(Emu::ScreenPixel(item.left + 1, item.top + 1), Sys(COLOR_HIGHLIGHT));
      EXPECT_EQ(menus[1].rect.left, item.left);
      EXPECT_EQ(menus[1].rect.top, item.bottom);
      RECT entry;
      ASSERT_TRUE(GetMenuItemRect(nullptr, file, 0, &entry));
      // Sampled close to the right edge, away from the text, so the pixel shows the entry's
      // background.
      EXPECT_EQ(Emu::ScreenPixel(entry.right - 3, entry.top + 2), Sys(COLOR_MENU));
      ASSERT_TRUE(GetMenuItemRect(nullptr, file, 4, &entry));
      EXPECT_EQ(Emu::ScreenPixel(entry.right - 3, entry.top + 2), Sys(COLOR_HIGHLIGHT));
      // The submenu opens to the right of its entry.
      EXPECT_GE(menus[2].rect.left, menus[1].rect.right - 4);
      EXPECT_EQ(Emu::ScreenPixel(menus[1].rect.left, menus[1].rect.top + 5), Sys(COLOR_3DLIGHT));
      EXPECT_TRUE(Emu::SavePng(usertest::OutPath("menu-bar-open-submenu.png")));
      checked = true;
    });
  });
  Emu::Pump();
  EXPECT_TRUE(checked);
  // After the loop the screen shows the window again, without popups.
  EXPECT_EQ(Emu::ScreenPixel(item.left + 1, item.top + 1), Sys(COLOR_MENU));
  // #32768 is the window class of popup menus, so finding none means that all of them are closed.
  EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

// A window procedure that paints its owner-drawn entries: a colour band per
// entry, white text, and a red frame around the selected one.
LRESULT PaintEntry(const DRAWITEMSTRUCT& dis) {
  static const COLORREF bands[] = {RGB(40, 90, 170), RGB(60, 130, 60), RGB(160, 80, 40), RGB(120, 60, 140)};
  const bool selected = (dis.itemState & ODS_SELECTED) != 0;
  // The id picks the band, so id 1 gives the green one and id 5 gives it again (5 % 4 = 1).
  // Selection overrides the band with yellow.
  HBRUSH fill = CreateSolidBrush(selected ? RGB(250, 220, 60) : bands[dis.itemID % 4]);
  FillRect(dis.hDC, &dis.rcItem, fill);
  DeleteObject(fill);
  // Drawn after the fill, which would otherwise cover the frame. The corner pixel of a selected
  // entry is therefore red and the inside yellow.
  if (selected) {
    HBRUSH red = CreateSolidBrush(RGB(220, 0, 0));
    FrameRect(dis.hDC, &dis.rcItem, red);
    DeleteObject(red);
  }
  char text[32];
  std::snprintf(text, sizeof text, "Entry %u%s", dis.itemID, (dis.itemState & ODS_CHECKED) ? " (checked)" : "");
  // Keeps the band visible between and behind the letters.
  SetBkMode(dis.hDC, TRANSPARENT);
  SetTextColor(dis.hDC, selected ? RGB(0, 0, 0) : RGB(255, 255, 255));
  RECT r = dis.rcItem;
  r.left += 8;
  DrawTextA(dis.hDC, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  return TRUE;
}

TEST_F(DesktopTest, OwnerDrawnPopupPaintedByTheWindowProcedure) {
  // Returning true means that the message is answered with the given result; false leaves it to
  // the usual handling.
  log().SetHandler([](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
    if (msg == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // A fixed size for every entry, which the rectangle checks below rely on.
      mis->itemWidth = 140;
      mis->itemHeight = 24;
      result = TRUE;
      return true;
    }
    if (msg == WM_DRAWITEM) {
      result = PaintEntry(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return true;
    }
    return false;
  });
  HMENU popup = CreatePopupMenu();
  HMENU more = CreatePopupMenu();
  for (UINT id = 1; id <= 3; ++id) AppendMenuA(more, MF_OWNERDRAW, 20 + id, nullptr);
  AppendMenuA(popup, MF_OWNERDRAW, 1, nullptr);
  AppendMenuA(popup, MF_OWNERDRAW | MF_CHECKED, 2, nullptr);
  // The entry at position 2, which opens the submenu and is the one the mouse hovers.
  AppendMenuA(popup, MF_OWNERDRAW | MF_POPUP, UINT_PTR(more), nullptr);
  AppendMenuA(popup, MF_OWNERDRAW, 3, nullptr);
  AppendMenuA(popup, MF_OWNERDRAW | MF_MENUBARBREAK, 5, nullptr);
  AppendMenuA(popup, MF_OWNERDRAW, 6, nullptr);
  bool checked = false;
  // Queued before the menu opens, because TrackPopupMenu returns only after the menu has closed.
  Emu::Call([&] {
    RECT entry;
    ASSERT_TRUE(GetMenuItemRect(nullptr, popup, 2, &entry));
    Emu::MouseMove(entry.left + 30, entry.top + 10);
    Emu::Call([&] {
      RECT first, second, col2;
      ASSERT_TRUE(GetMenuItemRect(nullptr, popup, 0, &first));
      ASSERT_TRUE(GetMenuItemRect(nullptr, popup, 2, &second));
      ASSERT_TRUE(GetMenuItemRect(nullptr, popup, 4, &col2));
      // Windows adds room for the check mark to the width an owner-drawn popup entry asks for,
      // less one pixel.
      EXPECT_EQ(first.right - first.left, 140 + GetSystemMetrics(SM_CXMENUCHECK) - 1);
      EXPECT_EQ(first.bottom - first.top, 24);
      EXPECT_EQ(col2.top, first.top);  // the bar break starts a second column
      EXPECT_GT(col2.left, first.right);
      // The first entry has id 1, so it shows the green band.
      EXPECT_EQ(Emu::ScreenPixel(first.left + 3, first.top + 3), RGB(60, 130, 60));
      // Three pixels in, to be clear of the red selection frame that the next check finds at the
      // corner.
      EXPECT_EQ(Emu::ScreenPixel(second.left + 3, second.top + 3), RGB(250, 220, 60));
      EXPECT_EQ(Emu::ScreenPixel(second.left, second.top), RGB(220, 0, 0));
      // The popup itself and the submenu opened by hovering; there is no bar this time.
      EXPECT_EQ(Emu::OpenMenus().size(), 2u);
      EXPECT_TRUE(Emu::SavePng(usertest::OutPath("owner-drawn-popup.png")));
      checked = true;
    });
  });
  TrackPopupMenu(popup, TPM_LEFTALIGN, 180, 140, 0, window, nullptr);
  // The menu has closed by now, so the queued checks must already have run.
  EXPECT_TRUE(checked);
}

TEST_F(DesktopTest, OwnerDrawnBarEntriesAreMeasuredAndDrawnInWindowCoordinates) {
  // Holds copies, because the structure behind lParam is valid only while the message is being
  // handled.
  std::vector<DRAWITEMSTRUCT> draws;
  log().SetHandler([&](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT& result) {
    if (msg == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      mis->itemWidth = 60;
      mis->itemHeight = 18;
      result = TRUE;
      return true;
    }
    if (msg == WM_DRAWITEM) {
      draws.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      result = PaintEntry(draws.back());
      return true;
    }
    return false;
  });
  // Changed by position, because an entry with a submenu is not found by a command id of its own.
  // The File menu stays attached.
  ModifyMenuA(bar, 0, MF_BYPOSITION | MF_OWNERDRAW | MF_POPUP, UINT_PTR(file), nullptr);
  // Help keeps its id 400, so it can be changed by command. Edit stays an ordinary text entry.
  ModifyMenuA(bar, 400, MF_BYCOMMAND | MF_OWNERDRAW, 400, nullptr);
  DrawMenuBar(window);
  Emu::Pump();
  // One draw for each owner-drawn entry; the plain Edit entry sends none.
  ASSERT_EQ(draws.size(), 2u);
  RECT wr, item;
  GetWindowRect(window, &wr);
  ASSERT_TRUE(GetMenuItemRect(window, bar, 0, &item));
  // Window coordinates: inside the frame, below the caption.
  EXPECT_EQ(draws[0].rcItem.left, 4);
  EXPECT_EQ(draws[0].rcItem.top, 4 + GetSystemMetrics(SM_CYCAPTION));
  // On the bar the width is exactly the 60 asked for, without the check mark room that popup
  // entries get.
  EXPECT_EQ(draws[0].rcItem.right - draws[0].rcItem.left, 60);
  // The draw rectangle counts from the window's corner and GetMenuItemRect from the screen's, so
  // they differ by the window's position.
  EXPECT_EQ(item.left - wr.left, draws[0].rcItem.left);
  // Kept as the unselected look, to compare with once the menu has closed.
  const COLORREF painted = Emu::ScreenPixel(item.left + 3, item.top + 3);
  EXPECT_NE(painted, Sys(COLOR_MENU));
  EXPECT_NE(painted, RGB(250, 220, 60));
  // Opening it draws the bar entry selected, in the window DC again.
  draws.clear();
  Emu::Click(item.left + 5, item.top + 5);
  // Runs while the menu is open, when the entry must show the yellow of the selected state.
  Emu::Call([&] {
    EXPECT_EQ(Emu::ScreenPixel(item.left + 3, item.top + 3), RGB(250, 220, 60));
    EXPECT_TRUE(Emu::SavePng(usertest::OutPath("owner-drawn-menu-bar.png")));
  });
  Emu::Pump();
  ASSERT_FALSE(draws.empty());
  // The list was cleared before the click, so its first record is the draw that selected the
  // entry.
  EXPECT_EQ(draws[0].itemAction, UINT(ODA_SELECT));
  EXPECT_EQ(draws[0].itemState & ODS_SELECTED, UINT(ODS_SELECTED));
  // Closing the menu must draw the entry unselected again, in the colour it had before.
  EXPECT_EQ(Emu::ScreenPixel(item.left + 3, item.top + 3), painted);
}

}  // namespace

