// Windowed controls: the lazy window, re-creation, subclassing, messages
// to handlers and exceptions in window procedures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/Forms.h"
#include "win32/WinUser.h"

namespace {

// Records the messages that reach a window through a subclass procedure.
struct MessageSpy {
  HWND Wnd = nullptr;
  // Made by MakeObjectInstance so that Windows can call a method of this object; the spy owns it
  // and frees it in its destructor.
  WNDPROC Instance = nullptr;
  // The procedure that was in place before; Proc passes each message on to it, so the window
  // behaves as usual.
  WNDPROC Previous = nullptr;
  std::vector<UINT> Seen;

  // The instance must exist before it is installed, since messages can reach it from then on.
  explicit MessageSpy(HWND wnd) : Wnd(wnd) {
    Instance = MakeObjectInstance(TWndMethod(this, &MessageSpy::Proc));
    Previous = reinterpret_cast<WNDPROC>(SetWindowLongA(wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Instance)));
  }
  ~MessageSpy() { FreeObjectInstance(Instance); }
  void Proc(TMessage& m) {
    // Logged before the call, so a message counts as seen whatever its handling does to the
    // window.
    Seen.push_back(m.Msg);
    m.Result = CallWindowProcA(Previous, Wnd, m.Msg, m.WParam, m.LParam);
  }
  bool Saw(UINT msg) const { return std::find(Seen.begin(), Seen.end(), msg) != Seen.end(); }
};

// Gives each test a form with bounds but no window yet. The tests rely on this: the window appears
// when one of them first asks for the handle.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(Application);
    Form->SetBounds(30, 30, 240, 160);
  }
  void TearDown() override {
    delete Form;
    // The Application object is shared by all tests, so messages left here would show up in the
    // next one.
    Application->ClearExceptionMessages();
    // A handler set by a test refers to that test's local variables, so it must not stay installed
    // after the test.
    Application->SetOnException(TExceptionEvent());
  }
  TForm* Form = nullptr;
};

TEST_F(FormTest, WindowIsMadeOnFirstUse) {
  // Setting the bounds in SetUp did not need a window.
  EXPECT_FALSE(Form->HandleAllocated());
  HWND wnd = Form->Handle();
  EXPECT_TRUE(Form->HandleAllocated());
  EXPECT_TRUE(IsWindow(wnd));
  EXPECT_EQ(Form->Handle(), wnd);
  EXPECT_EQ(FindControl(wnd), Form);
  // The window's procedure is the form's object instance.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(wnd, GWL_WNDPROC)), Form->ObjectInstance());
  // Having a handle does not show the form; nothing has called Show.
  EXPECT_FALSE(IsWindowVisible(wnd));
  // The application window owns the form's window.
  EXPECT_EQ(GetWindow(wnd, GW_OWNER), Application->Handle());
}

TEST_F(FormTest, RecreateWndSendsDestroyAndGivesANewWindow) {
  HWND first = Form->Handle();
  // The spy outlives the old window, so its procedure is still there for WM_NCDESTROY, the last
  // message a window gets.
  MessageSpy spy(first);
  Form->RecreateWnd();
  EXPECT_TRUE(spy.Saw(WM_DESTROY));
  EXPECT_TRUE(spy.Saw(WM_NCDESTROY));
  EXPECT_FALSE(IsWindow(first));
  ASSERT_TRUE(Form->HandleAllocated());
  EXPECT_NE(Form->Handle(), first);
  EXPECT_TRUE(IsWindow(Form->Handle()));
  // The state flag must be cleared again once the new window exists.
  EXPECT_FALSE(Form->ControlState().Contains(csRecreating));
}

TEST_F(FormTest, PropertyThatNeedsANewWindowRecreatesIt) {
  // Creates the window first, so that the property change has one to replace.
  HWND first = Form->Handle();
  Form->SetBorderIcons(TBorderIcons{biSystemMenu, biHelp});
  EXPECT_NE(Form->Handle(), first);
  // biHelp turns into an extended window style, which shows that the new window was created with
  // the changed icons.
  EXPECT_NE(GetWindowLongA(Form->Handle(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
}

TEST_F(FormTest, DestroyHandleKeepsTheFormAndItsText) {
  Form->SetCaption("Kept");
  HWND first = Form->Handle();
  Form->DestroyHandle();
  EXPECT_FALSE(Form->HandleAllocated());
  EXPECT_FALSE(IsWindow(first));
  char text[32] = {};
  // Handle() makes a second window here, and its title can only come from the text the form kept.
  GetWindowTextA(Form->Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "Kept");
}

TEST_F(FormTest, ChildControlsGetWindowsInsideTheirParent) {
  auto* child = new TWinControl(Form);
  child->SetBounds(10, 20, 50, 40);
  child->SetParent(Form);
  // Setting the parent makes no window for the child while the parent has none itself.
  EXPECT_FALSE(child->HandleAllocated());
  // Creating the form's window creates those of its children too.
  Form->HandleNeeded();
  ASSERT_TRUE(child->HandleAllocated());
  EXPECT_EQ(GetParent(child->Handle()), Form->Handle());
  RECT r{};
  GetWindowRect(child->Handle(), &r);
  POINT origin{0, 0};
  // The window rectangle is in screen coordinates; subtracting the screen position of the form's
  // client origin gives the child's place in its parent, 10 and 20.
  ClientToScreen(Form->Handle(), &origin);
  EXPECT_EQ(r.left - origin.x, 10);
  EXPECT_EQ(r.top - origin.y, 20);
  EXPECT_EQ(child->ClientRect(), TRect(0, 0, 50, 40));
}

TEST_F(FormTest, ControlWithoutParentWindowRaises) {
  // It has neither owner nor parent, so there is nothing a child window could be created in.
  TWinControl orphan(nullptr);
  orphan.SetName("Orphan");
  try {
    orphan.HandleNeeded();
    // Reached only when HandleNeeded returns normally, which would be wrong here.
    FAIL() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Control 'Orphan' has no parent window");
  }
}

TEST_F(FormTest, MessagesReachTheHandlers) {
  struct Case {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    const char* Expected;
  };
  std::vector<std::string> log;
  Form->SetOnMouseDown([&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    // The button is logged as its number: 0 for left, 1 for right.
    log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                  (s.Contains(ssShift) ? " shift" : ""));
  });
  Form->SetOnMouseUp([&](TObject*, TMouseButton b, TShiftState, int x, int y) {
    log.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  Form->SetOnMouseMove([&](TObject*, TShiftState, int x, int y) {
    log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  });
  Form->SetOnClick([&](TObject*) { log.push_back("click"); });
  Form->SetOnKeyDown([&](TObject*, Word& key, TShiftState) { log.push_back("key " + std::to_string(key)); });
  Form->SetOnKeyPress([&](TObject*, char& key) { log.push_back(std::string("char ") + key); });
  // The rows run in order on one form: the button-up row gives a click because the row before it
  // pressed the button.
  const Case cases[] = {
      {WM_MOUSEMOVE, 0, MAKELPARAM(5, 6), "move 5,6"},
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(7, 8), "down 0 7,8 shift"},
      {WM_LBUTTONUP, 0, MAKELPARAM(7, 8), "click|up 0 7,8"},
      {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 2), "down 1 1,2"},
      {WM_KEYDOWN, 'A', 0, "key 65"},
      {WM_CHAR, 'q', 0, "char q"},
  };
  for (const Case& c : cases) {
    log.clear();
    // SendMessage returns after the handlers have run, so the log is complete on the next line.
    SendMessageA(Form->Handle(), c.Msg, c.WParam, c.LParam);
    std::string joined;
    // Joins several events with a bar, which also checks their order: a button release gives
    // "click|up 0 7,8", the click first.
    for (const auto& s : log) joined += (joined.empty() ? "" : "|") + s;
    EXPECT_EQ(joined, c.Expected) << "message " << c.Msg;
  }
}

TEST_F(FormTest, KeyPreviewLetsTheFormSeeChildKeysFirst) {
  auto* child = new TWinControl(Form);
  child->SetParent(Form);
  std::vector<std::string> log;
  Form->SetKeyPreview(true);
  Form->SetOnKeyDown([&](TObject*, Word& key, TShiftState) {
    log.push_back("form");
    // Zeroing the key ends its handling, so the child never sees X. That is why the log holds two
    // entries for A but only one for X.
    if (key == 'X') key = 0;  // swallowed
  });
  child->SetOnKeyDown([&](TObject*, Word&, TShiftState) { log.push_back("child"); });
  SendMessageA(child->Handle(), WM_KEYDOWN, 'A', 0);
  SendMessageA(child->Handle(), WM_KEYDOWN, 'X', 0);
  EXPECT_EQ(log, (std::vector<std::string>{"form", "child", "form"}));
}

TEST_F(FormTest, PerformGoesThroughWindowProc) {
  std::vector<UINT> seen;
  // Kept both for passing messages on and for putting the procedure back.
  TWndMethod original = Form->WindowProc();
  Form->SetWindowProc([&](TMessage& m) {
    seen.push_back(m.Msg);
    original(m);
  });
  Form->Perform(CM_MENUCHANGED, 0, 0);
  EXPECT_EQ(seen, std::vector<UINT>{CM_MENUCHANGED});
  // The replacement refers to local variables of this test, so it has to go before TearDown
  // destroys the form.
  Form->SetWindowProc(original);
}

TEST_F(FormTest, ExceptionInAWindowProcedureGoesToTheApplication) {
  int clicks = 0;
  Form->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int) {
    // Counted before the throw, so the count shows that the handler ran although it never
    // finishes.
    ++clicks;
    throw EConvertError("bad value");
  });
  // The exception must not come out of SendMessage; with no handler set, the application records
  // its text instead.
  SendMessageA(Form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  ASSERT_EQ(Application->ExceptionMessages().size(), 1u);
  EXPECT_EQ(Application->ExceptionMessages()[0], "bad value");

  // The application keeps running: posted messages still arrive, and the
  // handler can see the sender.
  TObject* sender = nullptr;
  std::string message;
  Application->SetOnException([&](TObject* s, Exception* e) {
    sender = s;
    message = e->Message();
  });
  PostMessageA(Form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  // Delivers the posted message from the application's own loop, the second way into the window
  // procedure.
  Application->ProcessMessages();
  EXPECT_EQ(clicks, 2);
  // The sender is the control whose window procedure raised the exception.
  EXPECT_EQ(sender, Form);
  EXPECT_EQ(message, "bad value");
  EXPECT_TRUE(IsWindow(Form->Handle()));
}

TEST_F(FormTest, AbortIsSilent) {
  Form->SetOnClick([](TObject*) { throw EAbort("quiet"); });
  SendMessageA(Form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  // OnClick is raised on release, and only after a press, so both messages are needed to reach the
  // throw.
  SendMessageA(Form->Handle(), WM_LBUTTONUP, 0, 0);
  // EAbort ends the action without a report, so nothing may be recorded.
  EXPECT_TRUE(Application->ExceptionMessages().empty());
}

}  // namespace
