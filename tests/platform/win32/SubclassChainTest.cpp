// Subclassing through SetWindowLongA(GWL_WNDPROC) with procedures from the
// thunk pool: three procedures installed, then removed in every order, the
// way a subclassing component takes itself out of a chain (splice it out
// when another procedure was installed on top, else restore the previous
// one), and the chain keeps delivering.
#include <algorithm>
#include <array>

#include "UserTestSupport.h"
#include "win32/WndProcThunks.h"

namespace {

// One link of the chain. self is the thunk installed for it and previous is the procedure it
// passes messages on to.
struct Hook {
  char name = '?';
  HWND window = nullptr;
  WNDPROC self = nullptr;
  WNDPROC previous = nullptr;
  std::string* trace = nullptr;
};

// The parameter is the order in which the three hooks are removed, given as indices.
class SubclassChainTest : public usertest::UserTest, public ::testing::WithParamInterface<std::array<int, 3>> {
 protected:
  // The thunk keeps a reference to h, so the Hook must stay at its address until the thunk is
  // freed. It reads h.previous on each call, which is why a later change to that field reroutes
  // the chain at once.
  void Install(Hook& h) {
    h.self = User::AllocateWndProcThunk([&h](HWND hwnd, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
      if (msg == WM_USER) *h.trace += h.name;
      return CallWindowProcA(h.previous, hwnd, msg, w, l);
    });
    ASSERT_NE(h.self, nullptr);
    h.previous = reinterpret_cast<WNDPROC>(SetWindowLongA(h.window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(h.self)));
  }

  // If another hook forwards to h, that hook is pointed past it and the window's procedure stays
  // as it is. With A, B and C installed, removing B sets C.previous to A's thunk. If none does, h
  // is on top and the window gets h.previous back.
  void Remove(Hook& h, std::array<Hook, 3>& all, std::vector<Hook*>& installed) {
    bool spliced = false;
    for (Hook* other : installed)
      if (other != &h && other->previous == h.self) {
        other->previous = h.previous;
        spliced = true;
      }
    if (!spliced) {
      LONG_PTR replaced = SetWindowLongA(h.window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(h.previous));
      // The replaced procedure must be h's own, which confirms that h really was on top.
      EXPECT_EQ(reinterpret_cast<WNDPROC>(replaced), h.self);
    }
    // Freed only now, when neither the window nor another hook refers to the thunk any more.
    EXPECT_TRUE(User::FreeWndProcThunk(h.self));
    installed.erase(std::find(installed.begin(), installed.end(), &h));
    (void)all;
  }

  // Returns the letters of the hooks that saw the message, in call order, and a dot if the log
  // grew by exactly one entry. A message lost or delivered twice at the end of the chain therefore
  // shows as a missing dot.
  std::string Deliver(HWND w, std::string& trace) {
    trace.clear();
    size_t before = log().All(WM_USER).size();
    SendMessageA(w, WM_USER, 0, 0);
    if (log().All(WM_USER).size() == before + 1) trace += '.';  // reached the window's own procedure
    return trace;
  }
};

TEST_P(SubclassChainTest, RemovalInAnyOrderKeepsDelivering) {
  HWND w = MakeWindow();
  const size_t thunksBefore = User::WndProcThunksInUse();  // hidden windows of the libraries hold some
  std::string trace;
  std::array<Hook, 3> hooks;
  std::vector<Hook*> installed;
  for (int i = 0; i < 3; ++i) {
    // Filled in before Install, because the array element is what the thunk refers to. The array
    // never moves its elements.
    hooks[size_t(i)] = Hook{char('A' + i), w, nullptr, nullptr, &trace};
    Install(hooks[size_t(i)]);
    installed.push_back(&hooks[size_t(i)]);
  }
  // The hook installed last is called first.
  EXPECT_EQ(Deliver(w, trace), "CBA.");
  for (int index : GetParam()) {
    Remove(hooks[size_t(index)], hooks, installed);
    std::string expected;
    // Walks from newest to oldest, the order of calling. For the removal order 1, 0, 2 the
    // expected traces are "CA.", "C." and ".".
    for (auto it = installed.rbegin(); it != installed.rend(); ++it) expected += (*it)->name;
    EXPECT_EQ(Deliver(w, trace), expected + ".");
  }
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(w, GWL_WNDPROC)), &usertest::MessageLog::Proc);
  EXPECT_EQ(User::WndProcThunksInUse(), thunksBefore);
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, SubclassChainTest,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 1},
                                           std::array<int, 3>{1, 0, 2}, std::array<int, 3>{1, 2, 0},
                                           std::array<int, 3>{2, 0, 1}, std::array<int, 3>{2, 1, 0}));

TEST(WndProcThunkTest, PoolHandsOutDistinctProceduresAndSurvivesStaleCalls) {
  int calls = 0;
  WNDPROC a = User::AllocateWndProcThunk([&](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return ++calls; });
  WNDPROC b = User::AllocateWndProcThunk([&](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 100; });
  ASSERT_NE(a, b);
  EXPECT_TRUE(User::IsWndProcThunk(a));
  EXPECT_EQ(CallWindowProcA(a, nullptr, WM_USER, 0, 0), 1);
  EXPECT_EQ(CallWindowProcA(b, nullptr, WM_USER, 0, 0), 100);
  EXPECT_TRUE(User::FreeWndProcThunk(a));
  // A thunk can be freed only once.
  EXPECT_FALSE(User::FreeWndProcThunk(a));
  EXPECT_EQ(CallWindowProcA(a, nullptr, WM_USER, 0, 0), 0);  // unbound: DefWindowProcA
  // The stale call above did not run the old function, or the count would be 2.
  EXPECT_EQ(calls, 1);
  // A procedure that did not come from the pool is refused, and so is an empty function when
  // allocating.
  EXPECT_FALSE(User::FreeWndProcThunk(&usertest::MessageLog::Proc));
  EXPECT_EQ(User::AllocateWndProcThunk({}), nullptr);
  User::FreeWndProcThunk(b);
}

}  // namespace
