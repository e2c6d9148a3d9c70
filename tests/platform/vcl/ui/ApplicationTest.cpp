// The application and the screen: help requests, hints, forms and their
// activation, closing, cursors and fonts.
#include <gtest/gtest.h>

#include "vcl/Forms.h"
#include "win32/WinUser.h"

namespace {

// These tests drive the global Application and Screen objects directly, without a fixture, so what
// one test sets is still there for the next. A test that installs a handler or a help file on
// Application therefore puts an empty one back before it ends. Forms are owned by Application but
// are deleted in the test that made them, unless closing has freed them already. Window results
// are checked from both sides, through the VCL properties and through Win32 calls on the same
// handle.
TEST(Application, ExistsBeforeMainWithAHiddenWindow) {
  ASSERT_NE(Application, nullptr);
  ASSERT_NE(Screen, nullptr);
  HWND wnd = Application->Handle();
  EXPECT_TRUE(IsWindow(wnd));
  EXPECT_FALSE(IsWindowVisible(wnd));
  // Asking again must return the same window, not create another.
  EXPECT_EQ(Application->Handle(), wnd);
  // Its own system menu, as the taskbar button shows it.
  EXPECT_NE(GetSystemMenu(wnd, FALSE), nullptr);
}

TEST(Application, HelpRequestsAreRecorded) {
  // Requests pile up in Application's list, so earlier ones would spoil the count of 2 below.
  Application->ClearHelpRequests();
  Application->SetHelpFile("menus.hlp");
  // HelpContext(50) is recorded as HELP_CONTEXT with data 50, while HelpCommand records the
  // command it was given.
  EXPECT_TRUE(Application->HelpContext(50));
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTEXTPOPUP, 51));
  ASSERT_EQ(Application->HelpRequests().size(), 2u);
  EXPECT_EQ(Application->HelpRequests()[0].Command, HELP_CONTEXT);
  EXPECT_EQ(Application->HelpRequests()[0].Data, 50);
  EXPECT_EQ(Application->HelpRequests()[0].HelpFile, "menus.hlp");
  EXPECT_EQ(Application->HelpRequests()[1].Command, HELP_CONTEXTPOPUP);
  EXPECT_EQ(Application->HelpRequests()[1].Data, 51);

  // OnHelp can take the request over.
  Application->SetOnHelp([](Word, int32_t, bool& callHelp) {
    // Clearing callHelp keeps the request out of the list: HelpContext(52) still reports success,
    // but the count stays at 2.
    callHelp = false;
    return true;
  });
  EXPECT_TRUE(Application->HelpContext(52));
  EXPECT_EQ(Application->HelpRequests().size(), 2u);
  Application->SetOnHelp(THelpEvent());
  Application->SetHelpFile("");
  Application->ClearHelpRequests();
}

TEST(Application, HintChangesRunOnHint) {
  std::vector<std::string> seen;
  Application->SetOnHint([&](TObject* sender) {
    EXPECT_EQ(sender, Application);
    // The handler reads Hint() back, so the new text must be stored before the event runs.
    seen.push_back(Application->Hint());
  });
  Application->SetHint("Opens a file");
  Application->SetHint("Opens a file");  // unchanged: no event
  Application->SetHint("");
  EXPECT_EQ(seen, (std::vector<std::string>{"Opens a file", ""}));
  // The handler holds a reference to the local seen and must be gone before the test returns.
  Application->SetOnHint(TNotifyEvent());
}

TEST(Application, CreateFormMakesTheFirstFormTheMainForm) {
  TForm* first = nullptr;
  TForm* second = nullptr;
  Application->CreateForm(__classid(TForm), &first);
  Application->CreateForm(__classid(TForm), &second);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Application->MainForm(), first);
  EXPECT_EQ(second->Owner(), Application);
  EXPECT_THROW(Application->CreateForm(TObject::StaticClass(), static_cast<void*>(nullptr)),
               EInvalidOperation);
  delete second;
  delete first;
  // The main form is forgotten when it is deleted, so no dangling pointer is left.
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(Forms, ShowMakesTheFormVisibleAndActive) {
  auto* form = new TForm(Application);
  int activations = 0;
  // Set before Show, so that the first activation is counted.
  form->SetOnActivate([&](TObject*) { ++activations; });
  form->Show();
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(GetActiveWindow(), form->Handle());
  EXPECT_EQ(Screen->ActiveForm(), form);
  EXPECT_EQ(activations, 1);
  // A lower bound, so other living forms would not break the check.
  EXPECT_GE(Screen->FormCount(), 1);
  delete form;
  EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

TEST(Forms, CloseRunsOnCloseAndCarriesOutTheAction) {
  struct Case {
    TCloseAction Action;
    bool VisibleAfter;
    bool FreedAfterMessages;
  };
  const Case cases[] = {{caNone, true, false}, {caHide, false, false}, {caFree, false, true}};
  for (const Case& c : cases) {
    auto* form = new TForm(Application);
    bool destroyed = false;
    form->SetOnDestroy([&](TObject*) { destroyed = true; });
    form->SetOnCreate([](TObject*) {});
    form->Show();
    form->SetOnClose([&](TObject*, TCloseAction& action) {
      EXPECT_EQ(action, caHide);
      action = c.Action;
    });
    bool freed = false;
    // The form owns the Watch and destroys it with itself, so the flag tells of the form's end
    // without touching a pointer that may be dead.
    struct Watch : TComponent {
      bool* Flag;
      Watch(TComponent* owner, bool* flag) : TComponent(owner), Flag(flag) {}
      ~Watch() override { *Flag = true; }
    };
    new Watch(form, &freed);
    form->Close();
    if (!c.FreedAfterMessages) {
      EXPECT_EQ(form->Visible(), c.VisibleAfter);
    }
    EXPECT_FALSE(freed);  // caFree waits for the queued release
    Application->ProcessMessages();
    EXPECT_EQ(freed, c.FreedAfterMessages) << "action " << c.Action;
    // After caFree the form is already gone and a second delete would be a double free; the other
    // two actions leave it to the test.
    if (!freed) delete form;
    (void)destroyed;
  }
}

TEST(Forms, MDIChildNeedsAnMDIMainForm) {
  TForm* main = nullptr;
  Application->CreateForm(__classid(TForm), &main);
  auto* child = new TForm(Application);
  child->SetFormStyle(fsMDIChild);
  // The main form is not an MDI form yet, so the child's window has no client window to live in.
  // The failed attempt must leave the child usable, as it is shown further down.
  EXPECT_THROW(child->HandleNeeded(), EInvalidOperation);
  main->SetFormStyle(fsMDIForm);
  main->Show();
  ASSERT_NE(main->ClientHandle(), nullptr);
  child->Show();
  EXPECT_EQ(GetParent(child->Handle()), main->ClientHandle());
  EXPECT_EQ(Screen->ActiveForm(), child);
  delete child;
  delete main;
}

TEST(Screen, CursorsAreSystemHandles) {
  // With a null instance LoadCursorA returns shared system cursors, so handles can be compared
  // directly and need no freeing.
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  EXPECT_EQ(Screen->Cursors(crDefault), arrow);
  EXPECT_EQ(Screen->Cursors(crArrow), arrow);
  EXPECT_EQ(Screen->Cursors(crIBeam), LoadCursorA(nullptr, IDC_IBEAM));
  EXPECT_EQ(Screen->Cursors(crHourGlass), LoadCursorA(nullptr, IDC_WAIT));
  HCURSOR drag = Screen->Cursors(crDrag);
  EXPECT_NE(drag, nullptr);
  EXPECT_NE(drag, arrow);
  EXPECT_EQ(Screen->Cursors(crDrag), drag);
  HCURSOR custom = Screen->Cursors(crHelp);
  Screen->SetCursors(5, custom);
  EXPECT_EQ(Screen->Cursors(5), custom);
  EXPECT_EQ(Screen->Cursors(77), arrow);  // unknown: the default
}

TEST(Screen, FontsListInstalledFaces) {
  TStrings* fonts = Screen->Fonts();
  ASSERT_NE(fonts, nullptr);
  EXPECT_GE(fonts->IndexOf("MS Sans Serif"), 0);
  EXPECT_GE(fonts->IndexOf("DejaVu Sans"), 0);
  // CompareText ignores case, and equal neighbours are allowed.
  for (int i = 1; i < fonts->Count(); ++i) EXPECT_LE(CompareText(fonts->Strings(i - 1), fonts->Strings(i)), 0);
  EXPECT_EQ(Screen->Width(), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(Screen->Height(), GetSystemMetrics(SM_CYSCREEN));
}

}  // namespace
