// Hook chains on one window: every message passes the hooks newest first
// and reaches the window's own procedure; hooks leave in any order without
// breaking the others; a handled message stops; WM_QUERYENDSESSION is
// answered by the hook alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HookFixtures.h"
#include "vcl/ObjectInstance.h"

namespace {

// These tests send a probe message down a stack of hooks on one form window and compare the
// recorded log with a computed path. NewHooked puts a logging hook on top of the stack, and Probe
// clears the log, sends the message and returns who saw it. The log is a static shared by the
// hooks and the window's own procedure, so a test that sends a message itself clears it first. One
// parameterized test removes three hooks in every order; the others swap a hook's handlers or call
// its methods directly.
typedef std::vector<std::string> Names;

// The probe's path through hooks named Newest first: each hook on the way
// down, the window's own procedure, each hook's AfterMessage on the way up.
Names PathThrough(const Names& NewestFirst) {
  Names path = NewestFirst;
  path.push_back("own");
  // The way up runs backwards because a hook's AfterMessage comes only after the procedure below
  // it has returned. For {"C", "B", "A"} the whole path is C, B, A, own, A', B', C'.
  for (auto it = NewestFirst.rbegin(); it != NewestFirst.rend(); ++it) path.push_back(*it + "'");
  return path;
}

// The parameter is a removal order, as indexes into the hooks in order of creation: 0 is the
// oldest hook, A, and 2 the newest, C.
class HookChain : public HookTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(HookChain, RemovingInAnyOrderKeepsTheRestDelivering) {
  // Taken before the first hook exists, so the comparison at the end covers the instances of all
  // three hooks.
  const int instancesBefore = ObjectInstanceCount();
  std::vector<Hooked> hooks = {NewHooked("A"), NewHooked("B"), NewHooked("C")};
  Names alive = {"C", "B", "A"};
  LRESULT result = 0;
  ASSERT_EQ(Probe(&result), PathThrough(alive));
  EXPECT_EQ(result, ProbeAnswer);

  for (int index : GetParam()) {
    // Index 0 gives "A" and index 2 gives "C", which matches the order in which the hooks were
    // created.
    const std::string name(1, char('A' + index));
    SCOPED_TRACE("after removing " + name);
    // Deleting the menu takes its hook out of the chain. Erasing the name keeps the others newest
    // first, so removing B from C, B, A must leave the path C, A, own, A', C'.
    delete hooks[index].Menu;
    alive.erase(std::find(alive.begin(), alive.end(), name));
    EXPECT_EQ(Probe(&result), PathThrough(alive));
    EXPECT_EQ(result, ProbeAnswer);
  }
  // With no hook left, the window must hold the very procedure the fixture installed, not the
  // entry of a hook that has gone.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(FWindow, GWL_WNDPROC)), &OwnProc);
  EXPECT_EQ(ObjectInstanceCount(), instancesBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, HookChain,
                         ::testing::Values(std::vector<int>{0, 1, 2}, std::vector<int>{0, 2, 1},
                                           std::vector<int>{1, 0, 2}, std::vector<int>{1, 2, 0},
                                           std::vector<int>{2, 0, 1}, std::vector<int>{2, 1, 0}));

class HookMessages : public HookTest {};

TEST_F(HookMessages, InstallingMakesTheHookTheWindowsProcedure) {
  Hooked a = NewHooked("A");
  EXPECT_TRUE(a.Hook->Installed());
  EXPECT_EQ(a.Hook->HookedWindow(), FWindow);
  EXPECT_EQ(a.Hook->HookControl(), FForm);
  EXPECT_EQ(a.Hook->HookMenu(), a.Menu);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(FWindow, GWL_WNDPROC)), a.Hook->HookProcInstance());
  Hooked b = NewHooked("B");
  // Each hook remembers the procedure it displaced, so the links run from B to A to OwnProc.
  EXPECT_EQ(b.Hook->PrevWndProc(), a.Hook->HookProcInstance());
  EXPECT_EQ(a.Hook->PrevWndProc(), &OwnProc);
}

TEST_F(HookMessages, AHandledMessageStopsAtTheHookThatHandledIt) {
  NewHooked("A");
  Hooked b = NewHooked("B");
  NewHooked("C");
  // This replaces the logging handler that NewHooked set, so it has to log "B" itself. B's
  // AfterMessage logger stays in place; the missing "B'" below therefore shows that it is not run
  // for a message its own hook handled, while C above still gets its turn.
  b.Hook->SetBeforeMessage(TZORMenuHookMsg([](TMessage& Msg, bool& Handled) {
    if (Msg.Msg != WM_PROBE) return;
    Log().push_back("B");
    Msg.Result = 5;
    Handled = true;
  }));
  LRESULT result = 0;
  EXPECT_EQ(Probe(&result), (Names{"C", "B", "C'"}));
  EXPECT_EQ(result, 5);
}

TEST_F(HookMessages, AfterMessageSeesTheResultOfTheProcedureBelow) {
  Hooked a = NewHooked("A");
  LRESULT seen = 0;
  // Starts as true so that the final check can only pass if the handler ran and was given false.
  bool handledSeen = true;
  a.Hook->SetAfterMessage(TZORMenuHookMsg([&](TMessage& Msg, bool& Handled) {
    if (Msg.Msg != WM_PROBE) return;
    seen = Msg.Result;
    handledSeen = Handled;
  }));
  Probe();
  EXPECT_EQ(seen, ProbeAnswer);
  EXPECT_FALSE(handledSeen);
}

TEST_F(HookMessages, QueryEndSessionIsAnsweredByTheNewestHookAlone) {
  bool eventSaw = false;
  Hooked a = NewHooked("A");
  a.Hook->SetBeforeMessage(TZORMenuHookMsg([&](TMessage& Msg, bool&) { eventSaw |= Msg.Msg == WM_QUERYENDSESSION; }));
  a.Hook->SetAfterMessage(TZORMenuHookMsg([&](TMessage& Msg, bool&) { eventSaw |= Msg.Msg == WM_QUERYENDSESSION; }));
  // OwnProc logs "own" for this message too, so a log that stays empty after the send shows that
  // the window's own procedure was not reached.
  Log().clear();
  EXPECT_EQ(SendMessageA(FWindow, WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(eventSaw);
}

TEST_F(HookMessages, DefaultMessageAsksTheProcedureBelow) {
  Hooked a = NewHooked("A");
  TMessage msg{};
  msg.Msg = WM_PROBE;
  // The call bypasses A's own events: only "own" is logged, and the answer comes back in
  // msg.Result.
  a.Hook->DefaultMessage(msg, FWindow);
  EXPECT_EQ(msg.Result, ProbeAnswer);
  EXPECT_EQ(Log(), Names{"own"});
}

TEST_F(HookMessages, UpdateMenuHooksPutsAHookOnTopOfTheChain) {
  Hooked a = NewHooked("A");
  NewHooked("B");
  // A was the older hook; after this call it sits above B. Deleting its menu then tests removal
  // from the new position.
  a.Hook->UpdateMenuHooks();
  EXPECT_EQ(Probe(), PathThrough({"A", "B"}));
  delete a.Menu;
  EXPECT_EQ(Probe(), PathThrough({"B"}));
}

TEST_F(HookMessages, AMenuWithoutAnOwnerGetsAHookThatIsNotInstalled) {
  auto* loose = new TZORPopupMenu(nullptr);
  TZORMenuHookClass* hook = HookOf(loose);
  EXPECT_FALSE(hook->Installed());
  EXPECT_EQ(hook->HookControl(), nullptr);
  EXPECT_EQ(hook->HookedWindow(), nullptr);
  // A message reaching such a hook by hand is not passed on.
  TMessage msg{};
  msg.Msg = WM_PROBE;
  msg.Result = 9;
  hook->MenuHooked(msg);
  EXPECT_EQ(msg.Result, 9);
  MenuHookList->Remove(loose);
  EXPECT_EQ(MenuHookList->IndexOf(hook), -1);
  delete loose;
}

TEST_F(HookMessages, AnOwnerThatIsNoWindowedControlIsAnInvalidCast) {
  TComponent dataModule(nullptr);
  // The baseline shows that a failed constructor leaves no hook in the list. Later the count is
  // one higher because of A's own hook alone, so the refused Add has left nothing behind either.
  const int32_t count = MenuHookList->Count();
  EXPECT_THROW(new TZORPopupMenu(&dataModule), EInvalidCast);
  EXPECT_EQ(MenuHookList->Count(), count);
  EXPECT_EQ(dataModule.ComponentCount(), 0);
  Hooked a = NewHooked("A");
  EXPECT_THROW(MenuHookList->Add(a.Menu, &dataModule), EInvalidCast);
  EXPECT_EQ(MenuHookList->Count(), count + 1);
}

TEST_F(HookMessages, RemoveFreesEveryHookOfTheMenuAndNoOther) {
  Hooked a = NewHooked("A");
  Hooked b = NewHooked("B");
  // A menu can have more than one hook. This one gets no AfterMessage handler, which is why the
  // expected path has "A2" on the way down but no "A2'" on the way up.
  TZORMenuHookClass* second = MenuHookList->Add(a.Menu, FForm);
  second->SetBeforeMessage(TZORMenuHookMsg([](TMessage& Msg, bool&) {
    if (Msg.Msg == WM_PROBE) Log().push_back("A2");
  }));
  EXPECT_EQ(Probe(), (Names{"A2", "B", "A", "own", "A'", "B'"}));
  MenuHookList->Remove(a.Menu);
  EXPECT_EQ(MenuHookList->IndexOf(a.Hook), -1);
  EXPECT_EQ(MenuHookList->IndexOf(second), -1);
  EXPECT_NE(MenuHookList->IndexOf(b.Hook), -1);
  EXPECT_EQ(Probe(), PathThrough({"B"}));
}

TEST_F(HookMessages, TheHooksEventsArePublished) {
  for (const char* name : {"OnReloadMenuHook", "BeforeReload", "BeforeMessage", "AfterMessage"}) {
    SCOPED_TRACE(name);
    const TPropInfo* info = GetPropInfo(TZORMenuHookClass::StaticClass(), name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Kind, tkMethod);
  }
  EXPECT_EQ(GetPropInfo(TZORMenuHookClass::StaticClass(), "BeforeMessage")->TypeName, "TZORMenuHookMsg");
}

}  // namespace
