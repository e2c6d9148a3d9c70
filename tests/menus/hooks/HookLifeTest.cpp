// Hooks across their window's life: re-creation and the posted re-install,
// exceptions that take a hook out, windows and hooks that go while messages
// run, and the unit's shut-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookFixtures.h"
#include "vcl/ObjectInstance.h"
#include "vcl/SysUtils.h"
#include "win32/Emulation.h"

namespace {

typedef std::vector<std::string> Names;

class HookLife : public HookTest {
 protected:
  ~HookLife() override { Application->SetOnException(TExceptionEvent()); }

  // Logs Name:before and Name:reload from the hook's reload events, with
  // whether the hook was installed at that moment.
  void LogReloads(const Hooked& H, const std::string& Name) {
    TZORMenuHookClass* hook = H.Hook;
    hook->SetBeforeReload(TNotifyEvent([this, hook, Name](TObject* Sender) {
      EXPECT_EQ(Sender, hook);
      FReloads.push_back(Name + (hook->Installed() ? ":before(in)" : ":before"));
    }));
    hook->SetOnReloadMenuHook(TNotifyEvent([this, hook, Name](TObject* Sender) {
      EXPECT_EQ(Sender, hook);
      FReloads.push_back(Name + (hook->Installed() ? ":reload(in)" : ":reload"));
    }));
  }

  Names FReloads;
};

TEST_F(HookLife, RecreatedWindowGetsItsHooksBackInTheSameOrder) {
  Hooked a = NewHooked("A");
  Hooked b = NewHooked("B");
  LogReloads(a, "A");
  LogReloads(b, "B");
  FForm->RecreateWnd();
  EXPECT_FALSE(a.Hook->Installed());
  EXPECT_FALSE(b.Hook->Installed());
  EXPECT_TRUE(Probe().empty());
  EXPECT_TRUE(FReloads.empty());

  Emu::Pump();
  EXPECT_EQ(FReloads, (Names{"A:before", "A:reload(in)", "B:before", "B:reload(in)"}));
  EXPECT_EQ(a.Hook->HookedWindow(), FForm->Handle());
  EXPECT_EQ(b.Hook->HookedWindow(), FForm->Handle());
  EXPECT_EQ(Probe(), (Names{"B", "A", "A'", "B'"}));
}

TEST_F(HookLife, SecondPendingReinstallOfAnInstalledHookDoesNothing) {
  Hooked a = NewHooked("A");
  LogReloads(a, "A");
  const int instances = ObjectInstanceCount();
  FForm->RecreateWnd();
  a.Hook->UpdateMenuHooks();  // back on the new window before the post arrives
  FForm->RecreateWnd();       // and out again: a second post
  Emu::Pump();
  EXPECT_EQ(FReloads, (Names{"A:before", "A:reload(in)"}));
  EXPECT_EQ(Probe(), (Names{"A", "A'"}));
  EXPECT_EQ(ObjectInstanceCount(), instances);
}

TEST_F(HookLife, WindowDestroyedFromOutsideIsHookedAgainWhenTheControlMakesANewOne) {
  Hooked a = NewHooked("A");
  DestroyWindow(FWindow);
  EXPECT_FALSE(a.Hook->Installed());
  Emu::Pump();
  EXPECT_TRUE(a.Hook->Installed());
  EXPECT_NE(FForm->HandleAllocated(), false);
  EXPECT_EQ(a.Hook->HookedWindow(), FForm->Handle());
  EXPECT_EQ(Probe(), (Names{"A", "A'"}));
}

TEST_F(HookLife, ReinstallNamingAFreedHookDoesNothing) {
  Hooked a = NewHooked("A");
  Hooked b = NewHooked("B");
  LogReloads(b, "B");
  FForm->RecreateWnd();
  delete a.Menu;  // its hook goes with its CM_RELOADMENUHOOK still queued
  PostMessageA(MenuHookList->MessageWindow(), CM_RELOADMENUHOOK, 0, 12345);
  Emu::Pump();
  EXPECT_EQ(FReloads, (Names{"B:before", "B:reload(in)"}));
  EXPECT_EQ(Probe(), (Names{"B", "B'"}));
}

TEST_F(HookLife, ReinstallThatRaisesIsDroppedAndTheHookStaysOut) {
  auto* panel = new TWinControl(FForm);
  panel->SetParent(FForm);
  auto* menu = new TZORFormMenu(panel);
  TZORMenuHookClass* hook = HookOf(menu);
  ASSERT_TRUE(hook->Installed());
  panel->SetParent(nullptr);  // destroys its window; a new one needs a parent
  Emu::Pump();
  EXPECT_FALSE(hook->Installed());
  panel->SetParent(FForm);
  hook->UpdateMenuHooks();
  EXPECT_TRUE(hook->Installed());
  EXPECT_EQ(hook->HookedWindow(), panel->Handle());
}

TEST_F(HookLife, HiddenWindowAnswersQueryEndSessionAndNothingElse) {
  EXPECT_EQ(MenuHookList->ClassName(), "TZORMenuHookList");
  HWND hidden = MenuHookList->MessageWindow();
  ASSERT_TRUE(IsWindow(hidden));
  EXPECT_EQ(SendMessageA(hidden, WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_EQ(SendMessageA(hidden, WM_PROBE, 0, 0), 0);
  EXPECT_EQ(SendMessageA(hidden, CM_RELOADMENUHOOK, 0, 0), 0);
}

// An exception in one hook's BeforeMessage: reported with the hook as
// sender, the hook taken out, the others and the window's own procedure
// still served, also after the other hook leaves too.
struct ThrowCase {
  int Thrower;  // 0: the older hook A, 1: the newer hook B
  Names Left;   // who sees the probe once the thrower is out
};

class HookException : public HookLife, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(HookException, GoesToTheApplicationAndTakesTheHookOut) {
  const ThrowCase& c = GetParam();
  std::vector<Hooked> hooks = {NewHooked("A"), NewHooked("B")};
  Hooked thrower = hooks[c.Thrower];
  Hooked other = hooks[1 - c.Thrower];
  thrower.Hook->SetBeforeMessage(TZORMenuHookMsg([](TMessage& Msg, bool&) {
    if (Msg.Msg == WM_PROBE) throw Exception("hook failed");
  }));
  TObject* sender = nullptr;
  std::string message;
  Application->SetOnException(TExceptionEvent([&](TObject* Sender, Exception* E) {
    sender = Sender;
    message = E->Message();
  }));

  Probe();
  EXPECT_EQ(sender, thrower.Hook);
  EXPECT_EQ(message, "hook failed");
  EXPECT_FALSE(thrower.Hook->Installed());
  EXPECT_TRUE(other.Hook->Installed());
  LRESULT result = 0;
  EXPECT_EQ(Probe(&result), c.Left);
  EXPECT_EQ(result, ProbeAnswer);

  delete other.Menu;
  EXPECT_EQ(Probe(&result), Names{"own"});
  EXPECT_EQ(result, ProbeAnswer);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(FWindow, GWL_WNDPROC)), &OwnProc);
}

INSTANTIATE_TEST_SUITE_P(EitherHook, HookException,
                         ::testing::Values(ThrowCase{0, {"B", "own", "B'"}}, ThrowCase{1, {"A", "own", "A'"}}));

TEST_F(HookLife, FormReleasedWhileItsHooksRunFreesThemSafely) {
  Hooked a = NewHooked("A");
  NewHooked("B");
  const int32_t count = MenuHookList->Count();
  FForm->Release();
  Emu::Pump();  // CM_RELEASE passes both hooks on its way to the form, which frees itself
  FForm = nullptr;
  EXPECT_EQ(MenuHookList->Count(), count - 2);
  EXPECT_EQ(MenuHookList->IndexOf(a.Hook), -1);
}

TEST_F(HookLife, MenuFreedByItsOwnHandlerStopsTheHookSafely) {
  NewHooked("A");
  Hooked b = NewHooked("B");
  b.Hook->SetBeforeMessage(TZORMenuHookMsg([menu = b.Menu](TMessage& Msg, bool&) {
    if (Msg.Msg == WM_PROBE) delete menu;
  }));
  EXPECT_TRUE(Probe().empty());  // B's call ended with its hook
  EXPECT_EQ(Probe(), (Names{"A", "own", "A'"}));
}

TEST_F(HookLife, UnitShutDownFreesEveryHookAndLaterMenusSkipRemove) {
  const int instances = ObjectInstanceCount();
  Hooked a = NewHooked("A");
  NewHooked("B");
  FinalizeZORTMhkClass();
  EXPECT_EQ(MenuHookList, nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(FWindow, GWL_WNDPROC)), &OwnProc);
  EXPECT_EQ(ObjectInstanceCount(), instances - 1);  // the hidden window's went too
  EXPECT_EQ(Probe(), Names{"own"});
  delete a.Menu;

  InitializeZORTMhkClass();
  ASSERT_NE(MenuHookList, nullptr);
  NewHooked("C");
  EXPECT_EQ(Probe(), (Names{"C", "own", "C'"}));
}

}  // namespace
