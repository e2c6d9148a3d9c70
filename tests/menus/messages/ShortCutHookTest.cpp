// Keyboard shortcuts through the thread's message hook: only the menus of
// ShortCutMenu's owner answer, only while their form is active, never while
// a menu is open; a recognised key never reaches the window.
#include "MessageFixtures.h"

#include "vcl/Menus.h"

namespace {

class ShortCutHook : public MessageTest {
 protected:
  ShortCutHook() {
    FMenu = new TZORMainMenu(FForm);
    TZORMenuItem* file = Add(FMenu->Items(), "&File");
    FCreate = Add(file, "Create", scCtrl | 'N');
    FCreate->SetOnClick(TNotifyEvent([this](TObject*) { ++FCreated; }));
    FPopup = new TZORPopupMenu(FForm);
    FPrint = Add(FPopup->Items(), "Print", scCtrl | 'P');
    FPrint->SetOnClick(TNotifyEvent([this](TObject*) { ++FPrinted; }));

    FOther->SetBounds(500, 300, 240, 160);
    FOtherMenu = new TZORMainMenu(FOther);
    auto* item = new TZORMenuItem(FOther);
    item->SetCaption("&Mark");
    FOtherMenu->Items()->Add(item);
    auto* mark = new TZORMenuItem(FOther);
    mark->SetCaption("Mark all");
    mark->SetShortCut(scCtrl | 'M');
    mark->SetOnClick(TNotifyEvent([this](TObject*) { ++FMarked; }));
    item->Add(mark);
    FOther->Show();
    ShowForm();
  }
  ~ShortCutHook() override { delete FOther; }

  // Presses Ctrl+Key and dispatches everything.
  static void PressCtrl(char Key) {
    PressWithModifier(VK_CONTROL, static_cast<UINT>(Key));
    Emu::Pump();
  }
  static bool KeyReachedForm(char Key) {
    return std::count(OwnKeys().begin(), OwnKeys().end(), static_cast<WPARAM>(Key)) > 0;
  }

  TZORMainMenu* FMenu = nullptr;
  TZORPopupMenu* FPopup = nullptr;
  TZORMenuItem* FCreate = nullptr;
  TZORMenuItem* FPrint = nullptr;
  TForm* FOther = new TForm(Application);
  TZORMainMenu* FOtherMenu = nullptr;
  int FCreated = 0, FPrinted = 0, FMarked = 0;
};

TEST_F(ShortCutHook, TheFirstMenuServesItsOwnersMenus) {
  ASSERT_NE(MessageHook, nullptr);
  ASSERT_EQ(ShortCutMenu, FMenu);
  ASSERT_EQ(GetActiveWindow(), FForm->Handle());
  PressCtrl('N');
  EXPECT_EQ(FCreated, 1);
  EXPECT_FALSE(KeyReachedForm('N'));  // swallowed
  // Every menu component of the same owner is asked.
  PressCtrl('P');
  EXPECT_EQ(FPrinted, 1);
  // A key that no item has goes on to the window.
  PressCtrl('Q');
  EXPECT_TRUE(KeyReachedForm('Q'));
}

TEST_F(ShortCutHook, MenusOfAnotherOwnerGetNone) {
  SetActiveWindow(FOther->Handle());
  ASSERT_EQ(GetActiveWindow(), FOther->Handle());
  PressCtrl('M');
  EXPECT_EQ(FMarked, 0);
  // ShortCutMenu's form is not the active one either.
  PressCtrl('N');
  EXPECT_EQ(FCreated, 0);
}

TEST_F(ShortCutHook, NoneWhileAMenuIsOpen) {
  HMENU duringLoop = nullptr;
  RECT bar = EntryRect(FMenu->GetHandle(), 0);
  Emu::Click(Center(bar).x, Center(bar).y);
  Emu::Call([&] { duringLoop = MenuLoopMenu; });
  PressWithModifier(VK_CONTROL, 'N');
  Emu::KeyPress(VK_ESCAPE);
  Emu::KeyPress(VK_ESCAPE);
  Emu::Pump();
  EXPECT_EQ(duringLoop, FMenu->GetHandle());
  EXPECT_EQ(FCreated, 0);
  // Once the loop is over the key works again.
  PressCtrl('N');
  EXPECT_EQ(FCreated, 1);
}

}  // namespace

namespace {

int olderHookCalls = 0;
LRESULT CALLBACK OlderHook(int Code, WPARAM wParam, LPARAM lParam) {
  ++olderHookCalls;
  return CallNextHookEx(nullptr, Code, wParam, lParam);
}

// What the keyboard hook hands on to an older WH_GETMESSAGE hook of the thread.
TEST(MessageHookChain, PassesOnOnlyNegativeCodesAndDuringMenuLoops) {
  HHOOK older = SetWindowsHookExA(WH_GETMESSAGE, &OlderHook, nullptr, GetCurrentThreadId());
  auto* form = new TForm(Application);
  auto* menu = new TZORMainMenu(form);
  ASSERT_NE(MessageHook, nullptr);
  struct Case {
    const char* name;
    int code;
    bool menuLoop;
    UINT message;
    bool passedOn;
  } cases[] = {
      {"negative code", -1, false, WM_KEYDOWN, true},
      {"during a menu loop", HC_ACTION, true, WM_KEYDOWN, true},
      {"key message", HC_ACTION, false, WM_KEYDOWN, false},
      {"other message", HC_ACTION, false, WM_PAINT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olderHookCalls = 0;
    MenuLoopMenu = c.menuLoop ? menu->GetHandle() : nullptr;
    MSG msg{form->Handle(), c.message, 'Q', 0, 0, {0, 0}};
    EXPECT_EQ(GetMsgHookProc(c.code, PM_REMOVE, reinterpret_cast<LPARAM>(&msg)), 0);
    EXPECT_EQ(olderHookCalls, c.passedOn ? 1 : 0);
    EXPECT_EQ(msg.message, c.message);  // no item has Ctrl+Q
  }
  MenuLoopMenu = nullptr;
  delete form;
  UnhookWindowsHookEx(older);
}

}  // namespace
