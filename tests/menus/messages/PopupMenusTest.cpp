// The popup kinds: a popup menu's help context and its own submenu
// appearance (PopupDetails), form and application menus that take over
// system menus at run time only, and a form menu whose system commands
// reach the form while its other entries run their clicks.
#include "MessageFixtures.h"

#include "ZORSideBarCache.h"
#include "vcl/Classes.h"
#include "vcl/Streams.h"

namespace {

// Opens popup, form and application menus on a test form and checks what they paint and where
// their commands end up. Input is queued through Emu first, then the menu is opened and Emu::Pump
// works off the rest before results are read. Pixels taken while a menu is open show which colors
// reached the screen, and the fixture's logs tell an item's click from a command that reached the
// form. Other tests need no input and look at the root item's submenu details, the side bar cache
// and streaming directly.
constexpr TColor kSelected = 0x00FF00;  // lime: only the package paints it

class PopupMenus : public MessageTest {
 protected:
  // The popup menu's entries: &Cut, &Copy (help context 7), &Paste.
  TZORPopupMenu* NewPopup() {
    // The form owns the popup, so a test that does not delete it leaves that to the fixture's
    // destructor.
    auto* popup = new TZORPopupMenu(FForm);
    popup->SetSelectedColor(kSelected);
    Add(popup->Items(), "Cu&t");
    Add(popup->Items(), "&Copy")->SetHelpContext(7);
    Add(popup->Items(), "&Paste");
    return popup;
  }
  // The form menu's entries: &About, a divider, &Close (SC_CLOSE).
  TZORFormMenu* NewFormMenu() {
    auto* menu = new TZORFormMenu(FForm);
    menu->SetSelectedColor(kSelected);
    FAbout = Add(menu->Items(), "&About");
    LogClicks(FAbout);
    Add(menu->Items(), "-")->SetDivider(true);
    FClose = Add(menu->Items(), "&Close");
    // As a system item the entry carries SC_CLOSE as its command id, so choosing it is a command
    // for the form's window and not a click handler of the test.
    FClose->SetSystemItem(sicClose);
    return menu;
  }
  // Opens the form's system menu with Alt+Space.
  static void OpenSystemMenu() { PressWithModifier(VK_MENU, VK_SPACE); }
  // An empty menu gives false, so a menu that lost its entries cannot pass. An invalid handle does
  // too: GetMenuItemCount returns -1, the loop is skipped and the last test fails.
  static bool AllOwnerDrawn(HMENU Menu) {
    for (int i = 0; i < GetMenuItemCount(Menu); ++i) {
      MENUITEMINFOA info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_TYPE;
      if (!GetMenuItemInfoA(Menu, static_cast<UINT>(i), TRUE, &info) || !(info.fType & MFT_OWNERDRAW)) return false;
    }
    return GetMenuItemCount(Menu) > 0;
  }

  // Both stay null until NewFormMenu runs; the form owns the items.
  TZORMenuItem* FAbout = nullptr;
  TZORMenuItem* FClose = nullptr;
};

// F1 asks for the highlighted entry's context and falls back to the popup's when the entry has
// none. One press of the down arrow reaches the first entry, without a context, so 50 is used; two
// reach Copy and give 7. A help button on the form changes the command, not the context.
TEST_F(PopupMenus, HelpContextOfAPopup) {
  struct Case {
    const char* name;
    bool helpButton;
    int downs;  // entries highlighted with the down arrow
    Word command;
    int64_t context;
  } cases[] = {
      {"the popup's own menu", false, 0, HELP_CONTEXT, 50},
      {"an entry without a context", false, 1, HELP_CONTEXT, 50},
      {"an entry with its own context", false, 2, HELP_CONTEXT, 7},
      {"a form with a help button", true, 0, HELP_CONTEXTPOPUP, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBorderIcons icons;
    icons << biSystemMenu;
    if (c.helpButton) icons << biHelp;
    FForm->SetBorderIcons(icons);
    // Showing the form makes it the active one, which help requests depend on.
    ShowForm();
    TZORPopupMenu* popup = NewPopup();
    popup->SetHelpContext(50);
    EXPECT_EQ(popup->Items()->HelpContext(), 50);
    // Requests pile up in the application object, so they are cleared in each round for the count
    // of one to hold.
    Application->ClearHelpRequests();
    for (int i = 0; i < c.downs; ++i) Emu::KeyPress(VK_DOWN);
    Emu::KeyPress(VK_F1);
    // The keys are queued before Popup so that the menu's loop finds them waiting; Escape comes
    // last to end that loop.
    Emu::KeyPress(VK_ESCAPE);
    popup->Popup(200, 150);
    Emu::Pump();
    ASSERT_EQ(Application->HelpRequests().size(), 1u);
    EXPECT_EQ(Application->HelpRequests()[0].Command, c.command);
    EXPECT_EQ(Application->HelpRequests()[0].Data, c.context);
    delete popup;
  }
}

TEST_F(PopupMenus, NoHelpWithoutAnActiveForm) {
  TZORPopupMenu* popup = NewPopup();
  popup->SetHelpContext(50);
  // The form is never shown in this test, so no form is active. This is the precondition for the
  // empty request list below.
  ASSERT_EQ(Screen->ActiveForm(), nullptr);
  // Stands in for the F1 key: a menu item request that names the popup's own menu, with no entry
  // id and no context of its own.
  HELPINFO help{sizeof(HELPINFO), HELPINFO_MENUITEM, 0, popup->GetHandle(), 0, {0, 0}};
  SendMessageA(Application->Handle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
  EXPECT_TRUE(Application->HelpRequests().empty());
}

TEST_F(PopupMenus, PopupDetailsChangesClearTheSideBarCache) {
  struct Case {
    const char* name;
    std::function<void(TZORSubMenu*)> change;
  } cases[] = {
      {"Color", [](TZORSubMenu* d) { d->SetColor(clYellow); }},
      {"Enabled", [](TZORSubMenu* d) { d->SetEnabled(true); }},
      {"BarEnabled", [](TZORSubMenu* d) { d->SetBarEnabled(true); }},
      {"BarCaption", [](TZORSubMenu* d) { d->SetBarCaption("Side"); }},
      {"BarWidth", [](TZORSubMenu* d) { d->SetBarWidth(30); }},
      {"BarColor", [](TZORSubMenu* d) { d->SetBarColor(clRed); }},
      {"gradient", [](TZORSubMenu* d) { d->BarAsGradient()->SetActive(true); }},
      {"background picture", [](TZORSubMenu* d) { d->Background()->SetSize(4, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZORPopupMenu* popup = NewPopup();
    TZORMenuItem* root = popup->Items();
    ASSERT_NE(popup->PopupDetails(), nullptr);
    // Until something in PopupDetails changes, the root uses the saved details. The first change
    // makes it switch, so each row needs a new popup.
    EXPECT_EQ(root->SubMenuDetails(), popup->SavedSubMenuDetails());
    EXPECT_NE(root->SubMenuDetails(), popup->PopupDetails());
    // Marks the cache as belonging to this root without drawing anything, so a null owner
    // afterwards can only come from the change.
    SetSideBarCacheOwner(root);
    c.change(popup->PopupDetails());
    EXPECT_EQ(SideBarCacheOwner(), nullptr);
    EXPECT_EQ(root->SubMenuDetails(), popup->PopupDetails());
    delete popup;  // the root frees its own details, the popup its PopupDetails
  }
}

TEST_F(PopupMenus, SetPopupDetailsCopiesTheSettings) {
  TZORPopupMenu* popup = NewPopup();
  TZORSubMenu* owned = popup->PopupDetails();
  TZORSubMenu other(nullptr, nullptr);
  other.SetColor(clRed);
  other.SetBarCaption("Copied");
  other.SetBarWidth(25);
  // The source lives on the stack, so its values must be copied; keeping its address would leave
  // the popup with a dangling pointer. The root also switches to the popup's own details, as after
  // a direct change.
  popup->SetPopupDetails(&other);
  EXPECT_EQ(popup->PopupDetails(), owned);
  EXPECT_EQ(owned->Color(), clRed);
  EXPECT_EQ(owned->BarCaption(), "Copied");
  EXPECT_EQ(owned->BarWidth(), 25);
  EXPECT_EQ(popup->Items()->SubMenuDetails(), owned);
}

// A form class whose file can hold a popup menu.
class TPopupHost : public TForm {
  VCL_CLASS(TPopupHost, TForm)
 public:
  explicit TPopupHost(TComponent* AOwner) : TPopupHost(AOwner, StaticClass()) {}
  // Reports the components without a parent, which is how the popup gets into the written form.
  // The root argument is not used.
  void GetChildren(TGetChildProc Proc, TComponent*) override {
    for (int32_t i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) Proc(Components(i));
  }

 protected:
  TPopupHost(TComponent* AOwner, TClass cls) : TForm(AOwner, cls) {}
};

TEST_F(PopupMenus, PopupDetailsAndHelpContextAreStreamed) {
  // The reader creates Popup1 from the class name in the stream, so the classes must be registered
  // before ReadComponent.
  RegisterClasses({TPopupHost::StaticClass(), TZORPopupMenu::StaticClass()});
  TStringStream text(
      "object Host: TPopupHost\n"
      "  object Popup1: TZORPopupMenu\n"
      "    PopupDetails.Color = clYellow\n"
      "    PopupDetails.BarCaption = 'Side'\n"
      "    HelpContext = 50\n"
      "  end\n"
      "end\n");
  TMemoryStream binary;
  ObjectTextToBinary(&text, &binary);
  // Converting leaves the position at the end of the data; reading must start at the beginning.
  binary.SetPosition(0);
  // The host has no owner, so the test deletes it at the end, and the popup goes with it.
  auto* host = new TPopupHost(nullptr);
  binary.ReadComponent(host);
  auto* popup = static_cast<TZORPopupMenu*>(host->FindComponent("Popup1"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->PopupDetails()->Color(), clYellow);
  EXPECT_EQ(popup->PopupDetails()->BarCaption(), "Side");
  EXPECT_EQ(popup->HelpContext(), 50);
  // Loading the properties counts as a change, so the root uses PopupDetails without further
  // calls.
  EXPECT_EQ(popup->Items()->SubMenuDetails(), popup->PopupDetails());

  TMemoryStream written;
  written.WriteComponent(host);
  written.SetPosition(0);
  TStringStream back("");
  ObjectBinaryToText(&written, &back);
  EXPECT_NE(back.DataString().find("PopupDetails.Color = clYellow"), std::string::npos) << back.DataString();
  EXPECT_NE(back.DataString().find("HelpContext = 50"), std::string::npos);
  delete host;
}

TEST_F(PopupMenus, OpenPopupShowsItsOwnAppearance) {
  ShowForm();
  TZORPopupMenu* popup = NewPopup();
  TZORSubMenu* details = popup->PopupDetails();
  details->SetEnabled(true);
  details->SetColor(0xC8FFFF);  // pale yellow
  details->SetBarEnabled(true);
  details->SetBarWidth(20);
  details->SetBarColor(clNavy);
  details->SetBarCaption("Edit");
  COLORREF background = 0, bar = 0, selected = 0;
  HMENU menu = popup->GetHandle();
  // Queued before Popup, so it runs while the menu is open. Hovering over entry 1 leaves entry 0
  // unselected, and its pixels show the plain background and the bar.
  HoverEntryLater(menu, 1, [&] {
    RECT cut = EntryRect(menu, 0), copy = EntryRect(menu, 1);
    background = Emu::ScreenPixel(cut.right - 6, cut.top + 2);
    // Three pixels from the left lies inside the bar, which is 20 wide; the samples near the right
    // edge lie beyond it.
    bar = Emu::ScreenPixel(cut.left + 3, cut.top + 2);
    selected = Emu::ScreenPixel(copy.right - 6, copy.top + 2);
    Emu::SavePng(MessagesOutDir() + "/popup-menu-open.png");
    Emu::KeyPress(VK_ESCAPE);
  });
  popup->Popup(180, 120);
  Emu::Pump();
  // A COLORREF is laid out as 0x00BBGGRR, so this is full red and green with a little less blue.
  EXPECT_EQ(background, 0xC8FFFFu);
  EXPECT_EQ(bar, ColorToColorRef(clNavy));
  EXPECT_EQ(selected, ColorToColorRef(kSelected));
}

TEST_F(PopupMenus, FormMenuCommandsReachTheFormOrTheItems) {
  TZORFormMenu* menu = NewFormMenu();
  int closes = 0;
  FForm->SetOnClose(TCloseEvent([&](TObject*, TCloseAction&) { ++closes; }));
  ShowForm();
  HMENU system = GetSystemMenu(FForm->Handle(), FALSE);
  EXPECT_EQ(menu->Items()->CurrentHandle(), system);
  // The form's system menu now holds About, the divider and Close in place of the standard
  // entries.
  EXPECT_EQ(GetMenuItemCount(system), 3);
  EXPECT_TRUE(AllOwnerDrawn(system));
  EXPECT_EQ(GetMenuItemID(system, 2), static_cast<UINT>(SC_CLOSE));

  // About runs its click; the window never sees its command.
  COLORREF highlight = 0;
  OpenSystemMenu();
  HoverEntryLater(system, 0, [&] {
    RECT about = EntryRect(system, 0);
    highlight = Emu::ScreenPixel(about.right - 6, about.top + 2);
    Emu::SavePng(MessagesOutDir() + "/form-system-menu-open.png");
  });
  // The hover's callback is queued when the input reaches it, as is this click's mouse input, so
  // the selected color can be read before the menu closes.
  ClickEntryLater(system, 0);
  Emu::Pump();
  EXPECT_EQ(highlight, ColorToColorRef(kSelected));
  EXPECT_GE(FirstEvent("click &About"), 0);
  // The command is handled on the way, before the form's own procedure, so the fixture's log must
  // not contain it.
  EXPECT_FALSE(OwnSawSysCommand(FAbout->CommandId()));
  EXPECT_EQ(closes, 0);

  // Close is the window's own command.
  OpenSystemMenu();
  // The divider takes up position 1, so Close is entry 2.
  ClickEntryLater(system, 2);
  Emu::Pump();
  EXPECT_TRUE(OwnSawSysCommand(SC_CLOSE));
  EXPECT_EQ(closes, 1);
  // Closing only hides the form; it still exists for the fixture's destructor to delete.
  EXPECT_FALSE(FForm->Visible());
}

TEST_F(PopupMenus, ApplicationMenuEntriesRunTheirClicks) {
  ShowForm();
  auto* menu = new TZORApplicationMenu(FForm);
  menu->SetSelectedColor(kSelected);
  TZORMenuItem* restore = Add(menu->Items(), "&Restore all");
  LogClicks(restore);
  HMENU system = GetSystemMenu(Application->Handle(), FALSE);
  // The steps below look up entries by the window's system menu, so they depend on the root having
  // taken over that very handle.
  ASSERT_EQ(menu->Items()->CurrentHandle(), system);
  COLORREF highlight = 0;
  HoverEntryLater(system, 0, [&] {
    RECT r = EntryRect(system, 0);
    highlight = Emu::ScreenPixel(r.right - 6, r.top + 2);
  });
  ClickEntryLater(system, 0);
  menu->Popup(150, 150);
  Emu::Pump();  // the posted WM_SYSCOMMAND reaches the application's window
  EXPECT_EQ(highlight, ColorToColorRef(kSelected));
  EXPECT_GE(FirstEvent("click &Restore all"), 0);
  delete menu;
}

TEST_F(PopupMenus, SystemMenusAreTakenOverAtRunTimeOnly) {
  struct Case {
    const char* name;
    bool designing;
    bool application;
  } cases[] = {
      {"form menu at run time", false, false},
      {"application menu at run time", false, true},
      {"form menu in design mode", true, false},
      {"application menu in design mode", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* form = new TForm(Application);
    // Set before the menu is created, so that the menu meets the design state from the start.
    form->SetDesigning(c.designing);
    HWND window = c.application ? Application->Handle() : form->Handle();
    // Passing TRUE resets the window's system menu. The application's window is shared by the
    // rows, so without this a row could start from entries an earlier one left behind.
    GetSystemMenu(window, TRUE);  // the standard menu
    TZORPopupMenu* menu = c.application ? static_cast<TZORPopupMenu*>(new TZORApplicationMenu(form))
                                        : static_cast<TZORPopupMenu*>(new TZORFormMenu(form));
    Add(menu->Items(), "&One");
    Add(menu->Items(), "&Two");
    HMENU system = GetSystemMenu(window, FALSE);
    if (c.designing) {
      EXPECT_NE(menu->Items()->CurrentHandle(), system);
      // The standard menu has seven entries with Close last, at position 6. In design mode they
      // must remain, while One and Two go into a separate menu.
      EXPECT_EQ(GetMenuItemCount(system), 7);  // untouched
      EXPECT_EQ(GetMenuItemID(system, 6), static_cast<UINT>(SC_CLOSE));
      EXPECT_EQ(GetMenuItemCount(menu->GetHandle()), 2);
    } else {
      EXPECT_EQ(menu->Items()->CurrentHandle(), system);
      EXPECT_EQ(GetMenuItemCount(system), 2);
      EXPECT_TRUE(AllOwnerDrawn(system));
    }
    // The form owns the menu, so both go before the next row.
    delete form;
  }
}

}  // namespace
