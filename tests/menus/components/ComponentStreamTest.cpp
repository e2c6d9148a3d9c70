// A form with a main menu and a popup menu written and read back in both
// form-file formats: the settings come back, only values off their defaults
// are stored, and the menus work after Loaded (bar attached, hooks in).
#include <string>

#include "ComponentFixtures.h"
#include "vcl/Classes.h"
#include "vcl/Font.h"

namespace {

// Each test builds the source form, writes it to a memory stream and examines either the text form
// or a copy read back from the stream.
class ComponentStream : public ComponentTest {
 protected:
  static void SetUpTestSuite() {
    // Reading creates components from the class names in the stream, so the classes must be
    // registered before the first ReadComponent. Once for the whole suite is enough.
    RegisterClasses({TForm::StaticClass(), TZORMainMenu::StaticClass(), TZORPopupMenu::StaticClass()});
  }
  // Runs before the base destructor, so the copy goes first and the source form after it. Deleting
  // null is harmless in tests that read no copy.
  ~ComponentStream() override { delete FCopy; }

  // The name is what appears in the stream, as in "object File1: TZORMenuItem".
  TZORMenuItem* Named(TZORMenuItem* Parent, const char* Name, const char* Caption, TShortCut ShortCut = 0) {
    TZORMenuItem* item = Add(Parent, Caption, 0, ShortCut);
    item->SetName(Name);
    return item;
  }
  // Sets values that ExpectWorkingCopy and the text test look for, so a change here needs the same
  // change there. What is left unset matters too: the main menu's NewStyles and the popup's
  // SelectedColor are both checked.
  void BuildSource() {
    FForm->SetName("Form1");
    auto* mainMenu = new TZORMainMenu(FForm);
    mainMenu->SetName("MainMenu1");
    mainMenu->SetAutoMerge(true);
    mainMenu->SetSelectedColor(clRed);
    mainMenu->SetSelectType(selRaised);
    mainMenu->SetFullSelect(false);
    mainMenu->SetCursor(crCross);
    mainMenu->SetAboutMenus("(About)");
    mainMenu->MenuFont()->SetName("Arial");
    mainMenu->MenuFont()->SetSize(10);
    TZORMenuItem* file = Named(mainMenu->Items(), "File1", "&File");
    Named(file, "Open1", "&Open", scCtrl | 'O');
    Named(file, "Exit1", "E&xit");
    Named(mainMenu->Items(), "Help1", "&Help")->SetGroupIndex(9);
    auto* popup = new TZORPopupMenu(FForm);
    popup->SetName("PopupMenu1");
    popup->SetPopupAlignment(paRight);
    popup->SetHelpContext(50);
    popup->SetNewStyles(false);
    Named(popup->Items(), "Cut1", "Cu&t", scCtrl | 'X');
    Named(popup->Items(), "Paste1", "&Paste", scCtrl | 'V');
  }
  static std::string ToText(TStream* Binary) {
    // After writing, the stream stands at its end; without going back there would be nothing to
    // read.
    Binary->SetPosition(0);
    TStringStream text;
    ObjectBinaryToText(Binary, &text);
    return text.DataString();
  }
  TForm* ReadForm(TStream* Binary) {
    Binary->SetPosition(0);
    // The form has no owner, so the fixture has to free it. It is stored before reading starts, so
    // it is freed even if reading throws. Call this once per test, as FCopy keeps only the latest
    // form.
    FCopy = new TForm(nullptr);
    Binary->ReadComponent(FCopy);
    return FCopy;
  }
  void ExpectWorkingCopy(TForm* Copy) {
    auto* mainMenu = static_cast<TZORMainMenu*>(Copy->FindComponent("MainMenu1"));
    auto* popup = static_cast<TZORPopupMenu*>(Copy->FindComponent("PopupMenu1"));
    // A failed ASSERT leaves only this helper, which is enough to keep the null pointers from
    // being used below.
    ASSERT_NE(mainMenu, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(mainMenu->AutoMerge());
    EXPECT_EQ(mainMenu->SelectedColor(), clRed);
    EXPECT_EQ(mainMenu->SelectType(), selRaised);
    EXPECT_FALSE(mainMenu->FullSelect());
    EXPECT_EQ(mainMenu->Cursor(), crCross);
    EXPECT_EQ(mainMenu->AboutMenus(), "(About)");
    EXPECT_EQ(mainMenu->MenuFont()->Name(), "Arial");
    EXPECT_EQ(mainMenu->MenuFont()->Size(), 10);
    // Not set by BuildSource, so this is the default, in contrast to the False that comes back for
    // the popup.
    EXPECT_TRUE(mainMenu->NewStyles());
    EXPECT_EQ(popup->PopupAlignment(), paRight);
    EXPECT_EQ(popup->HelpContext(), 50);
    EXPECT_FALSE(popup->NewStyles());
    // The tree, with its entries in the attached bar.
    ASSERT_EQ(mainMenu->Items()->Count(), 2);
    TZORMenuItem* file = mainMenu->Items()->Items(0);
    EXPECT_EQ(file->Owner(), Copy);
    EXPECT_EQ(file->Count(), 2);
    EXPECT_EQ(file->Items(0)->ShortCut(), scCtrl | 'O');
    EXPECT_EQ(mainMenu->Items()->Items(1)->GroupIndex(), 9);
    HMENU bar = GetMenu(Copy->Handle());
    // The native bar of the window and the handle of the component must be the same menu, not two
    // with equal entries.
    EXPECT_EQ(bar, mainMenu->GetHandle());
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 0), file->GetHandle());
    EXPECT_EQ(GetMenuItemCount(file->GetHandle()), 2);
    // Captions read after an entry was made reach the popup's entries when
    // its menu loop begins (SetOwnerDrawAll).
    std::string shown;
    // Queued before Popup, so it runs while the popup's menu loop is active and sees the entries
    // as they are then.
    Emu::Call([&] { shown = EntryTexts(popup->Items()->CurrentHandle()); });
    popup->Popup(10, 10);
    // Drops input that is still queued, so that it cannot reach later steps.
    Emu::ClearInput();
    // The shortcut follows the caption after a tab, and EntryTexts puts '|' between entries:
    // "Cu&t" with scCtrl | 'X' reads as "Cu&t\tCtrl+X".
    EXPECT_EQ(shown, "Cu&t\tCtrl+X|&Paste\tCtrl+V");
    // The hooks sit on the menus' windows.
    EXPECT_TRUE(mainMenu->Hook()->Installed());
    EXPECT_EQ(mainMenu->Hook()->HookedWindow(), Copy->Handle());
    // The window procedure in place is the main menu's hook itself, so no other hook lies in front
    // of it.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(Copy->Handle(), GWL_WNDPROC)),
              mainMenu->Hook()->HookProcInstance());
    EXPECT_TRUE(popup->Hook()->Installed());
    // Unlike the main menu, the popup hooks the application's window and not the form's.
    EXPECT_EQ(popup->Hook()->HookedWindow(), Application->Handle());
  }

  TForm* FCopy = nullptr;
};

TEST_F(ComponentStream, BinaryRoundTripComesBackWorking) {
  BuildSource();
  TMemoryStream binary;
  binary.WriteComponent(FForm);
  ExpectWorkingCopy(ReadForm(&binary));
}

TEST_F(ComponentStream, TextRoundTripComesBackWorking) {
  BuildSource();
  TMemoryStream binary;
  binary.WriteComponent(FForm);
  std::string text = ToText(&binary);
  TStringStream input(text);
  TMemoryStream again;
  ObjectTextToBinary(&input, &again);
  ExpectWorkingCopy(ReadForm(&again));
  // Writing the converted binary as text again must give the same text, so nothing is lost or
  // reordered on the way.
  EXPECT_EQ(ToText(&again), text);
}

TEST_F(ComponentStream, TextHoldsTheValuesOffTheirDefaults) {
  BuildSource();
  TMemoryStream binary;
  binary.WriteComponent(FForm);
  std::string text = ToText(&binary);
  // clHighlight can only come from the popup, since the main menu's colour is clRed. It is stored
  // although BuildSource does not set it.
  for (const char* expected :
       {"object MainMenu1: TZORMainMenu", "AutoMerge = True", "SelectedColor = clRed", "SelectType = selRaised",
        "FullSelect = False", "Cursor = crCross", "AboutMenus = '(About)'", "MenuFont.Name = 'Arial'",
        "object File1: TZORMenuItem", "object PopupMenu1: TZORPopupMenu", "PopupAlignment = paRight",
        "HelpContext = 50", "NewStyles = False", "SelectedColor = clHighlight"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // Settings left alone or equal to their defaults must not appear. "Items." would mean that
  // entries were written as a property instead of as nested objects.
  for (const char* absent : {"Items.", "NewStyles = True", "AutoPopup", "PopupAlignment = paLeft", "SelectType = selNormal",
                             "Cursor = crDefault", "FullSelect = True", "AutoMerge = False"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

}  // namespace
