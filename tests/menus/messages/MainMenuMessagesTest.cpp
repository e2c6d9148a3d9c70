// A form's owner-drawn main menu driven through the emulation's tracker:
// the end-to-end walk of one event, hints, menu characters, disabled
// entries, the cursor during tracking and keyboard shortcuts.
#include "MessageFixtures.h"

#include "vcl/Menus.h"

namespace {

constexpr TColor kSelected = 0x00FF00;  // lime: only the package paints it

class MainMenuMessages : public MessageTest {
 protected:
  MainMenuMessages() {
    FMenu = new TZORMainMenu(FForm);
    FMenu->SetSelectedColor(kSelected);
    FFile = Add(FMenu->Items(), "&File");
    FOpen = Add(FFile, "&Open");
    FOpen->SetHint("Open|Opens a document");
    FSave = Add(FFile, "Save", scCtrl | 'S');
    FExit = Add(FFile, "E&xit");
    FEdit = Add(FMenu->Items(), "&Edit");
    FCopy = Add(FEdit, "&Copy");
    WatchOnTop();
    ShowForm();
  }

  HMENU Bar() { return FMenu->GetHandle(); }
  // Queues a click on bar entry Index, which opens its submenu.
  void OpenBarEntry(int Index) {
    POINT p = Center(EntryRect(Bar(), Index));
    Emu::Click(p.x, p.y);
  }

  TZORMainMenu* FMenu = nullptr;
  TZORMenuItem* FFile = nullptr;
  TZORMenuItem* FOpen = nullptr;
  TZORMenuItem* FSave = nullptr;
  TZORMenuItem* FExit = nullptr;
  TZORMenuItem* FEdit = nullptr;
  TZORMenuItem* FCopy = nullptr;
};

TEST_F(MainMenuMessages, OneEventEndToEnd) {
  LogClicks(FFile);
  LogClicks(FOpen);
  TObject* selectSender = nullptr;
  FOpen->SetOnSelect(TNotifyEvent([&](TObject* Sender) {
    selectSender = Sender;
    Events().push_back("onselect");
  }));
  std::string longHint, shortHint;
  FMenu->SetOnHint(TZOROnHint([&](TObject*, const std::string& Long, const std::string& Short) {
    longHint = Long;
    shortHint = Short;
  }));
  HMENU loopMenu = nullptr;
  std::string hintWhileSelected;
  COLORREF selected = 0, unselected = 0;
  OpenBarEntry(0);
  HoverEntryLater(FFile->Handle(), 0, [&] {
    loopMenu = MenuLoopMenu;
    hintWhileSelected = Application->Hint();
    RECT open = EntryRect(FFile->Handle(), 0), save = EntryRect(FFile->Handle(), 1);
    selected = Emu::ScreenPixel(open.right - 6, open.top + 2);
    unselected = Emu::ScreenPixel(save.right - 6, save.top + 2);
    Emu::SavePng(MessagesOutDir() + "/main-menu-open.png");
  });
  ClickEntryLater(FFile->Handle(), 0);
  Emu::Pump();

  const int enter = FirstEvent("enter"), init = FirstEvent("initpopup"), fileClick = FirstEvent("click &File"),
            measure = FirstEvent("measure " + Id(FOpen)), draw = FirstEvent("draw " + Id(FOpen)),
            onSelect = FirstEvent("onselect"), exit = FirstEvent("exit"), command = FirstEvent("command " + Id(FOpen)), openClick = FirstEvent("click &Open");
  for (int position : {enter, init, fileClick, measure, draw, onSelect, exit, command, openClick})
    EXPECT_GE(position, 0);
  EXPECT_LT(enter, init);
  EXPECT_LT(init, fileClick);  // the submenu's opening clicks its item
  EXPECT_LT(fileClick, measure);
  EXPECT_LT(measure, draw);
  EXPECT_LT(draw, onSelect);
  // As on Win32 the chosen command is posted and arrives after the loop.
  EXPECT_LT(onSelect, exit);
  EXPECT_LT(exit, command);
  EXPECT_LT(command, openClick);

  EXPECT_EQ(loopMenu, Bar());
  EXPECT_EQ(MenuLoopMenu, nullptr);
  EXPECT_EQ(selectSender, FMenu);
  EXPECT_EQ(hintWhileSelected, "Opens a document");
  EXPECT_EQ(longHint, "Opens a document");
  EXPECT_EQ(shortHint, "Open");
  EXPECT_GT(FOpen->MeasuredHeight(), 0);
  EXPECT_EQ(selected, ColorToColorRef(kSelected));
  EXPECT_EQ(unselected, GetSysColor(COLOR_MENU));
  // Handled messages never reached the form's own procedure.
  EXPECT_FALSE(OwnSaw(WM_MEASUREITEM));
  EXPECT_FALSE(OwnSaw(WM_DRAWITEM));
  EXPECT_FALSE(OwnSaw(WM_COMMAND));
}

}  // namespace

namespace {

TEST_F(MainMenuMessages, ClosingTheMenuClearsTheHint) {
  int selections = 0;
  FOpen->SetOnSelect(TNotifyEvent([&](TObject*) { ++selections; }));
  std::string hintWhileOpen;
  OpenBarEntry(0);
  HoverEntryLater(FFile->Handle(), 0, [&] {
    hintWhileOpen = Application->Hint();
    Emu::KeyPress(VK_ESCAPE);  // closes the submenu
    Emu::KeyPress(VK_ESCAPE);  // ends the loop
  });
  Emu::Pump();
  EXPECT_EQ(hintWhileOpen, "Opens a document");
  EXPECT_EQ(Application->Hint(), "");
  EXPECT_EQ(selections, 1);

  // The closing notice itself is left to the window.
  Application->SetHint("stale");
  SendMessageA(FForm->Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(Application->Hint(), "");
  EXPECT_TRUE(OwnSaw(WM_MENUSELECT));
}

TEST_F(MainMenuMessages, MenuCharactersExecuteTheirEntry) {
  // File: &Open, Save, &Print, &Preview, (hidden) &Gone, E&xit.
  TZORMenuItem* print = Add(FFile, "&Print");
  TZORMenuItem* preview = Add(FFile, "&Preview");
  TZORMenuItem* gone = Add(FFile, "&Gone");
  gone->SetVisible(false);
  FExit->SetMenuIndex(FFile->Count() - 1);
  for (TZORMenuItem* item : {FOpen, FSave, print, preview, gone, FExit, FCopy}) LogClicks(item);
  struct Case {
    const char* name;
    bool altF;  // opens File with Alt+F instead of a click
    char typed;
    const char* clicked;  // none: nothing runs
  } cases[] = {
      {"ampersand letter", false, 'o', "&Open"},
      {"ampersand letter upper case", false, 'O', "&Open"},
      {"first letter without ampersand", false, 's', "Save"},
      {"first letter upper case", false, 'S', "Save"},
      {"first of two", false, 'p', "&Print"},
      {"after an invisible sibling", false, 'x', "E&xit"},
      {"invisible item", false, 'g', nullptr},
      {"no such letter", false, 'z', nullptr},
      {"bar entry by Alt+letter", true, 'o', "&Open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Events().clear();
    if (c.altF)
      PressWithModifier(VK_MENU, 'F');
    else
      OpenBarEntry(0);
    Emu::Char(c.typed);
    Emu::Pump();
    std::vector<std::string> clicks;
    for (const std::string& e : Events())
      if (e.rfind("click ", 0) == 0) clicks.push_back(e.substr(6));
    if (c.clicked != nullptr)
      EXPECT_EQ(clicks, std::vector<std::string>{c.clicked});
    else
      EXPECT_TRUE(clicks.empty());
  }
  // The answer names the entry's position in the native menu: Exit is its
  // fifth entry (the hidden item has none) though its sixth child.
  ASSERT_EQ(FExit->MenuIndex(), 5);
  LRESULT answer = SendMessageA(FForm->Handle(), WM_MENUCHAR, MAKEWPARAM('X', MF_POPUP),
                                reinterpret_cast<LPARAM>(FFile->Handle()));
  EXPECT_EQ(HIWORD(answer), MNC_EXECUTE);
  EXPECT_EQ(LOWORD(answer), 4);
  // Only entries of the asking menu answer.
  Own().clear();
  SendMessageA(FForm->Handle(), WM_MENUCHAR, MAKEWPARAM('c', MF_POPUP), reinterpret_cast<LPARAM>(FFile->Handle()));
  EXPECT_TRUE(OwnSaw(WM_MENUCHAR));
}

TEST_F(MainMenuMessages, SelectedDisabledEntryIsNotRepainted) {
  FSave->SetEnabled(false);
  COLORREF openSelected = 0, saveSelected = 0;
  OpenBarEntry(0);
  HoverEntryLater(FFile->Handle(), 0, [&] {
    RECT r = EntryRect(FFile->Handle(), 0);
    openSelected = Emu::ScreenPixel(r.right - 6, r.top + 2);
  });
  HoverEntryLater(FFile->Handle(), 1, [&] {
    RECT r = EntryRect(FFile->Handle(), 1);
    saveSelected = Emu::ScreenPixel(r.right - 6, r.top + 2);
  });
  Emu::Pump();
  EXPECT_EQ(openSelected, ColorToColorRef(kSelected));
  EXPECT_EQ(saveSelected, GetSysColor(COLOR_MENU));
  EXPECT_GE(FirstEvent("draw " + Id(FSave)), 0);
  EXPECT_FALSE(OwnSaw(WM_DRAWITEM));
}

TEST_F(MainMenuMessages, CursorWhileTracking) {
  const HCURSOR hand = Screen->Cursors(crHandPoint);
  struct Case {
    TCursor cursor;
    bool hand;
  } cases[] = {{crHandPoint, true}, {crDefault, false}, {crArrow, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor);
    FMenu->SetCursor(c.cursor);
    HCURSOR shown = nullptr;
    OpenBarEntry(0);
    Emu::Call([&] { shown = GetCursor(); });
    Emu::Pump();
    EXPECT_EQ(shown == hand, c.hand);
  }
}

}  // namespace
