// Making and freeing the menu components: defaults, the design-time fonts,
// the bar of a main menu, the conversion of a class-library main menu, the
// errors with nothing left behind, and the keyboard hook's life.
#include <string>

#include "ComponentFixtures.h"
#include "ZORMenuConst.h"
#include "vcl/Font.h"

namespace {

// Each test builds menus on the fixture's form, on extra forms or on a data module, and reads the
// outcome back from three sides: the menu's own accessors, Win32 calls such as GetMenu, and the
// globals MessageHook, ShortCutMenu and MenuHookList. Those globals are shared by all menus, so
// the order in which a test makes and deletes menus decides what it sees. The error tests record
// component and hook counts before a constructor that throws and compare them afterwards, which
// shows that a half-built menu undoes its own registration.
class Construction : public ComponentTest {};

TEST_F(Construction, DefaultsAndWiringOfEveryKind) {
  // All four can share the form because just one of them is a main menu; a second TZORMainMenu
  // here would throw EDuplicateMainMenu.
  TZORMenu* menus[] = {new TZORMainMenu(FForm), new TZORPopupMenu(FForm), new TZORFormMenu(FForm),
                       new TZORApplicationMenu(FForm)};
  for (TZORMenu* menu : menus) {
    SCOPED_TRACE(menu->ClassName());
    EXPECT_TRUE(menu->NewStyles());
    EXPECT_EQ(menu->SelectedColor(), clHighlight);
    EXPECT_EQ(menu->Cursor(), crDefault);
    EXPECT_EQ(menu->SelectType(), selNormal);
    EXPECT_TRUE(menu->FullSelect());
    EXPECT_TRUE(menu->AutoPopup());
    EXPECT_EQ(menu->PopupAlignment(), paLeft);
    ASSERT_NE(menu->MenuFont(), nullptr);
    // The two fonts must be separate objects, or a change to the font of the selected entry would
    // alter the others as well.
    EXPECT_NE(menu->MenuFont(), menu->SelectedFont());
    EXPECT_NE(menu->ImageChangeLink(), nullptr);
    EXPECT_EQ(menu->Items()->Owner(), menu);
    // The hook subclasses the menu's window with WndProc as BeforeMessage.
    ASSERT_NE(menu->Hook(), nullptr);
    EXPECT_TRUE(menu->Hook()->Installed());
    EXPECT_EQ(menu->Hook()->HookedWindow(), menu->WindowHandle());
    EXPECT_TRUE(menu->Hook()->BeforeMessage());
    EXPECT_TRUE(menu->Hook()->BeforeReload());
    EXPECT_TRUE(menu->Hook()->OnReloadMenuHook());
    // The root's click is DoPopup: OnPopup with the root as sender.
    TObject* sender = nullptr;
    menu->SetOnPopup(TNotifyEvent([&](TObject* s) { sender = s; }));
    menu->Items()->Click();
    EXPECT_EQ(sender, menu->Items());
  }
}

TEST_F(Construction, OnlyAMainMenuAttachesItsBar) {
  auto* popup = new TZORPopupMenu(FForm);
  // The popup menu already exists at this point, so a null result shows that its constructor left
  // the window's bar alone.
  EXPECT_EQ(GetMenu(FForm->Handle()), nullptr);
  auto* mainMenu = new TZORMainMenu(FForm);
  TZORMenuItem* file = Add(mainMenu->Items(), "File");
  EXPECT_EQ(GetMenu(FForm->Handle()), mainMenu->GetHandle());
  // GetMenuItemID gives -1 for an entry that opens a submenu, so this comparison works just
  // because File has no children.
  EXPECT_EQ(GetMenuItemID(mainMenu->GetHandle(), 0), file->CommandId());
  EXPECT_NE(popup->GetHandle(), mainMenu->GetHandle());
  delete mainMenu;  // the bar leaves the window before it goes
  EXPECT_EQ(GetMenu(FForm->Handle()), nullptr);
}

TEST_F(Construction, FontDefaultsDifferBetweenDesignAndRunTime) {
  struct Case {
    bool designing;
    TColor selectedColor;
    std::string dividerName;
    int dividerSize;
  } cases[] = {{false, TFont().Color(), TFont().Name(), TFont().Size()}, {true, clHighlightText, "Small Fonts", 7}};
  // The run-time row takes its expected values from a fresh TFont, so it follows whatever the
  // default font is. Each menu is deleted before the next row; otherwise the run-time menu's hook
  // would still be set when the design row expects none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.designing ? "design" : "run time");
    TForm* form = NewForm();
    // The flag has to be set before the menu is made, since fonts and hook are settled by the time
    // the constructor returns.
    form->SetDesigning(c.designing);
    auto* menu = new TZORPopupMenu(form);
    EXPECT_EQ(menu->SelectedFont()->Color(), c.selectedColor);
    EXPECT_EQ(menu->DividerFont()->Name(), c.dividerName);
    EXPECT_EQ(menu->DividerFont()->Size(), c.dividerSize);
    EXPECT_EQ(menu->MenuFont()->Name(), TFont().Name());
    // Only at run time does a menu install the keyboard hook.
    EXPECT_EQ(MessageHook != nullptr, !c.designing);
    EXPECT_EQ(ShortCutMenu == menu, !c.designing);
    delete menu;
  }
}

TEST_F(Construction, ConvertsTheFormsClassLibraryMainMenu) {
  auto* old = new TMainMenu(FForm);
  old->SetName("MainMenu1");
  // The form owns each source item while the parent just links it, so the items can be looked up
  // by name on the form after the conversion.
  auto source = [&](TMenuItem* parent, const char* name, const char* caption) {
    auto* item = new TMenuItem(FForm);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  };
  TMenuItem* file = source(old->Items(), "File1", "&File");
  TMenuItem* open = source(file, "Open1", "&Open");
  TMenuItem* exit = source(file, "Exit1", "E&xit");
  TMenuItem* help = source(old->Items(), "Help1", "&Help");
  int clicks = 0;
  open->SetShortCut(scCtrl | 'O');
  open->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
  open->SetHint("Open|Opens a file");
  open->SetHelpContext(12);
  // Set to a value other than the default so that the later check for mbNone can tell a skipped
  // property from a copied one.
  open->SetBreak(TMenuBreak::mbBreak);
  exit->SetEnabled(false);
  exit->SetChecked(true);
  help->SetGroupIndex(9);
  help->SetRadioItem(true);
  help->SetDefault(true);
  FForm->SetMenu(old);

  // The conversion happens inside this constructor. It removes the old menu and its items from the
  // form, so the pointers old, file, open, exit and help must not be used below this line.
  auto* menu = new TZORMainMenu(FForm);
  EXPECT_EQ(FForm->FindComponent("MainMenu1"), nullptr);
  EXPECT_EQ(FForm->FindComponent("File1"), nullptr);
  EXPECT_EQ(FForm->Menu(), nullptr);
  TZORMenuItem* root = menu->Items();
  ASSERT_EQ(root->Count(), 2);
  TZORMenuItem* zFile = root->Items(0);
  ASSERT_EQ(zFile->Count(), 2);
  TZORMenuItem* zOpen = zFile->Items(0);
  TZORMenuItem* zExit = zFile->Items(1);
  TZORMenuItem* zHelp = root->Items(1);
  // A copy is named by putting "ZOR" before the source name, File1 becoming ZORFile1. As the form
  // owns the copies, these names must be free among its components.
  EXPECT_EQ(zFile->Name(), "ZORFile1");
  EXPECT_EQ(zOpen->Name(), "ZOROpen1");
  EXPECT_EQ(zExit->Name(), "ZORExit1");
  EXPECT_EQ(zHelp->Name(), "ZORHelp1");
  for (TZORMenuItem* item : {zFile, zOpen, zExit, zHelp}) EXPECT_EQ(item->Owner(), FForm);
  EXPECT_EQ(zOpen->Caption(), "&Open");
  EXPECT_EQ(zOpen->ShortCut(), scCtrl | 'O');
  EXPECT_EQ(zOpen->Hint(), "Open|Opens a file");
  EXPECT_EQ(zOpen->HelpContext(), 12);
  EXPECT_EQ(zOpen->Break(), mbNone);  // not copied
  EXPECT_FALSE(zExit->Enabled());
  EXPECT_TRUE(zExit->Checked());
  EXPECT_EQ(zHelp->GroupIndex(), 9);
  EXPECT_TRUE(zHelp->RadioItem());
  EXPECT_TRUE(zHelp->Default());
  // Clicking the copy has to reach the handler that was set on the source item, taking clicks from
  // 0 to 1.
  zOpen->Click();
  EXPECT_EQ(clicks, 1);
  HMENU bar = GetMenu(FForm->Handle());
  EXPECT_EQ(bar, menu->GetHandle());
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetSubMenu(bar, 0), zFile->GetHandle());
  EXPECT_EQ(GetMenuItemCount(zFile->GetHandle()), 2);
}

TEST_F(Construction, AFailedConversionStillFreesTheClassLibraryMainMenu) {
  auto* old = new TMainMenu(FForm);
  auto* file = new TMenuItem(FForm);
  file->SetName("File1");
  old->Items()->Add(file);
  auto* stray = new TZORMenuItem(FForm);
  stray->SetName("ZORFile1");  // the copy's name is taken
  // Taken before the failing constructor, so that equality afterwards means no hook entry of the
  // half-built menu stays in the list.
  const int32_t hooks = MenuHookList->Count();
  EXPECT_THROW(new TZORMainMenu(FForm), EComponentError);
  // The form held the old menu, its File1 item and the stray. Just the stray may survive: the
  // sources are freed although the copy failed, and the new menu and its partial copies are gone
  // too.
  EXPECT_EQ(FForm->ComponentCount(), 1);
  EXPECT_EQ(FForm->Components(0), stray);
  EXPECT_EQ(MenuHookList->Count(), hooks);
  EXPECT_EQ(GetMenu(FForm->Handle()), nullptr);
}

TEST_F(Construction, ASecondMainMenuOnlyCountsWhenBeforeAClassLibraryMainMenu) {
  auto* first = new TZORMainMenu(FForm);
  // Put a class-library main menu before the existing one.
  FForm->RemoveComponent(first);
  // With first out of the list the old menu takes index 0, and inserting first again appends it at
  // index 1. The order counts because the new menu's constructor acts on whichever main menu it
  // meets first.
  auto* old = new TMainMenu(FForm);
  FForm->InsertComponent(first);
  ASSERT_EQ(old->ComponentIndex(), first->ComponentIndex() - 1);
  auto* second = new TZORMainMenu(FForm);  // converts the old menu; the first one is not seen
  EXPECT_EQ(second->Owner(), FForm);
  // The old menu was consumed by the conversion, so the same constructor call now meets a
  // TZORMainMenu first and throws.
  EXPECT_THROW(new TZORMainMenu(FForm), EDuplicateMainMenu);
}

TEST_F(Construction, ErrorsLeaveNothingBehind) {
  auto* dataModule = new TDataModule(nullptr);
  new TZORMainMenu(FForm);  // the one main menu of the form
  struct Case {
    const char* what;
    TComponent* owner;
    // A plain function pointer is enough because the lambdas below capture nothing; the owner is
    // passed in as an argument.
    TZORMenu* (*make)(TComponent*);
    std::string message;
  } cases[] = {
      {"second main menu", FForm, [](TComponent* o) -> TZORMenu* { return new TZORMainMenu(o); },
       "You can not have two TZORMainMenus on the same form"},
      {"main menu on a data module", dataModule, [](TComponent* o) -> TZORMenu* { return new TZORMainMenu(o); },
       "TZORMainMenu needs to reside on a TWincontrol Descendant"},
      {"form menu on a data module", dataModule, [](TComponent* o) -> TZORMenu* { return new TZORFormMenu(o); },
       "TZORFormMenu needs to reside on a TWincontrol Descendant"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed afresh in every round, because the failed constructor of the round before has cleared
    // the hook. The new form keeps this popup out of the component count of the owner under test.
    new TZORPopupMenu(NewForm());  // installs the keyboard hook
    ASSERT_NE(MessageHook, nullptr);
    const int32_t components = c.owner->ComponentCount();
    const int32_t hooks = MenuHookList->Count();
    // Compared after the error to show that no subclassing of the form's window is left in place.
    const LONG_PTR windowProc = GetWindowLongA(FForm->Handle(), GWL_WNDPROC);
    try {
      c.make(c.owner);
      ADD_FAILURE() << "no error";
    } catch (const EDuplicateMainMenu& e) {
      // A missing window is reported with the same exception class as a second main menu, so the
      // message alone tells the cases apart.
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(c.owner->ComponentCount(), components);
    EXPECT_EQ(MenuHookList->Count(), hooks);
    EXPECT_EQ(GetWindowLongA(FForm->Handle(), GWL_WNDPROC), windowProc);
    // The tear-down ran the destructor's steps: no keyboard hook is left.
    EXPECT_EQ(MessageHook, nullptr);
    EXPECT_EQ(ShortCutMenu, nullptr);
  }
  // Made without an owner, so no form frees it.
  delete dataModule;
}

TEST_F(Construction, NoNativeMenuRaisesOutOfSystemResources) {
  const int32_t hooks = MenuHookList->Count();
  // This switch acts on the whole emulation, so it encloses just the one constructor call and is
  // turned off again before the checks.
  Emu::SetMenuCreationFails(true);
  try {
    new TZORPopupMenu(FForm);
    ADD_FAILURE() << "no error";
  } catch (const EZORMenuError& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  Emu::SetMenuCreationFails(false);
  EXPECT_EQ(FForm->ComponentCount(), 0);
  EXPECT_EQ(MenuHookList->Count(), hooks);
  EXPECT_EQ(MessageHook, nullptr);
}

TEST_F(Construction, AClassLibraryMainMenuCannotJoinAFormWithOurMenus) {
  new TZORPopupMenu(FForm);
  const int32_t components = FForm->ComponentCount();
  // A popup menu is enough to make the form refuse the class-library menu, although the message
  // speaks of TZORMainMenu.
  try {
    new TMainMenu(FForm);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "You can not use a TMainMenu in conjunction with TZORMainMenu ");
  }
  // The refused menu must not stay registered with the form after its constructor has thrown.
  EXPECT_EQ(FForm->ComponentCount(), components);
  delete new TMainMenu(NewForm());  // another form is fine
}

TEST_F(Construction, AnyMenusEndRemovesTheKeyboardHookForAll) {
  auto* first = new TZORPopupMenu(FForm);
  // A copy of the handle is kept because the global is null by the time the test tries to unhook
  // it.
  HHOOK hook = MessageHook;
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(ShortCutMenu, first);
  auto* second = new TZORMainMenu(NewForm());
  // A later menu reuses the installed hook and leaves ShortCutMenu with the earlier one.
  EXPECT_EQ(MessageHook, hook);
  EXPECT_EQ(ShortCutMenu, first);
  // The menu being deleted is not the ShortCutMenu, yet both globals are cleared while first is
  // still alive.
  delete second;
  EXPECT_EQ(MessageHook, nullptr);
  EXPECT_EQ(ShortCutMenu, nullptr);
  EXPECT_FALSE(UnhookWindowsHookEx(hook));  // really removed
  // The next constructor finds no hook, installs a new one and becomes ShortCutMenu itself, even
  // though first is the older menu on this form.
  auto* third = new TZORPopupMenu(FForm);
  EXPECT_NE(MessageHook, nullptr);
  EXPECT_EQ(ShortCutMenu, third);
}

TEST_F(Construction, ShortCutMenuPassesOnWhenItLeavesItsOwner) {
  auto* first = new TZORPopupMenu(FForm);
  auto* second = new TZORPopupMenu(FForm);
  ASSERT_EQ(ShortCutMenu, first);
  // Removal leaves the menu alive without an owner. ShortCutMenu must then move to the other menu
  // on the form rather than keep pointing at the one that left.
  FForm->RemoveComponent(first);
  EXPECT_EQ(ShortCutMenu, second);
  // The form no longer owns this menu, so the test has to free it.
  delete first;
}

}  // namespace
