// Window procedures bound to methods: chains through SetWindowLongA and
// CallWindowProcA, freeing, and hidden utility windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/ObjectInstance.h"
#include "win32/WinUser.h"

namespace {

// A window procedure of a test object that logs its name and passes the
// message on to the procedure it replaced.
struct Subclass {
  // Tests fill the first three members by aggregate initialisation, so their order matters;
  // Instance and Previous are set by Install.
  std::string Name;
  std::vector<std::string>* Log = nullptr;
  HWND Wnd = nullptr;
  WNDPROC Instance = nullptr;
  WNDPROC Previous = nullptr;

  // Logs before it forwards, so names appear in call order, outermost first. Adding 1 to the inner
  // result lets the final value count the links passed: a base answer of 100 through three of
  // these comes back as 103.
  void Proc(TMessage& m) {
    Log->push_back(Name);
    m.Result = CallWindowProcA(Previous, Wnd, m.Msg, m.WParam, m.LParam) + 1;
  }
  void Install() {
    // The instance is bound to this object's address, so the object must stay where it is and
    // outlive its time on the window.
    Instance = MakeObjectInstance(TWndMethod(this, &Subclass::Proc));
    // SetWindowLongA returns the procedure it replaces, and that return value is the one link to
    // the rest of the chain.
    Previous = reinterpret_cast<WNDPROC>(SetWindowLongA(Wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Instance)));
  }
};

// Numbers from WM_USER up are private to a window class, so the system does not send this one by
// itself and the log holds just what a test sent.
constexpr UINT kProbe = WM_USER + 7;

class ObjectInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The probe is answered without reaching DefWindowProcA, which gives the chain a known end
    // value of 100. Other messages get the default handling.
    Wnd = AllocateHWnd([this](TMessage& m) {
      if (m.Msg == kProbe) {
        Log.push_back("base");
        m.Result = 100;
        return;
      }
      m.Result = DefWindowProcA(Wnd, m.Msg, m.WParam, m.LParam);
    });
    ASSERT_NE(Wnd, nullptr);
  }
  void TearDown() override { DeallocateHWnd(Wnd); }

  HWND Wnd = nullptr;
  std::vector<std::string> Log;
};

TEST_F(ObjectInstanceTest, AllocatedWindowCallsTheMethod) {
  EXPECT_EQ(SendMessageA(Wnd, kProbe, 0, 0), 100);
  EXPECT_EQ(Log, std::vector<std::string>{"base"});
  EXPECT_NE(GetWindowLongA(Wnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(DefWindowProcA));
}

TEST_F(ObjectInstanceTest, ThreeSubclassesChainNewestFirst) {
  Subclass a{"a", &Log, Wnd}, b{"b", &Log, Wnd}, c{"c", &Log, Wnd};
  WNDPROC original = reinterpret_cast<WNDPROC>(GetWindowLongA(Wnd, GWL_WNDPROC));
  a.Install();
  b.Install();
  c.Install();
  EXPECT_EQ(a.Previous, original);
  EXPECT_EQ(b.Previous, a.Instance);
  EXPECT_EQ(c.Previous, b.Instance);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(Wnd, GWL_WNDPROC)), c.Instance);
  EXPECT_NE(a.Instance, b.Instance);
  EXPECT_NE(b.Instance, c.Instance);

  EXPECT_EQ(SendMessageA(Wnd, kProbe, 0, 0), 103);
  EXPECT_EQ(Log, (std::vector<std::string>{"c", "b", "a", "base"}));

  // Taking them off in the reverse order restores each previous procedure.
  for (Subclass* s : {&c, &b, &a}) {
    // The order matters: each call must find s on top, which holds just when the newest comes off
    // first. Starting with a would put the original procedure back and cut b and c out at once.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(SetWindowLongA(Wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(s->Previous))),
              s->Instance);
    // Freed after it has left the window, so no message can arrive at a freed instance.
    FreeObjectInstance(s->Instance);
  }
  Log.clear();
  EXPECT_EQ(SendMessageA(Wnd, kProbe, 0, 0), 100);
  EXPECT_EQ(Log, std::vector<std::string>{"base"});
}

TEST_F(ObjectInstanceTest, FreedInstanceAnswersZeroAndIsCounted) {
  // The fixture's own window may already account for instances, so the counts are compared with
  // this starting value and not with zero.
  const int before = ObjectInstanceCount();
  std::vector<std::string> log;
  Subclass s{"s", &log, Wnd};
  s.Install();
  EXPECT_EQ(ObjectInstanceCount(), before + 1);
  SetWindowLongA(Wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(s.Previous));
  FreeObjectInstance(s.Instance);
  EXPECT_EQ(ObjectInstanceCount(), before);
  // The window's base procedure would answer 100, so 0 together with the empty log shows that the
  // freed instance neither ran Proc nor passed the message on.
  EXPECT_EQ(CallWindowProcA(s.Instance, Wnd, kProbe, 0, 0), 0);
  EXPECT_TRUE(log.empty());
  FreeObjectInstance(s.Instance);  // twice: no effect
  FreeObjectInstance(static_cast<WNDPROC>(nullptr));
  EXPECT_EQ(ObjectInstanceCount(), before);
}

TEST_F(ObjectInstanceTest, DeallocatedWindowIsGone) {
  HWND other = AllocateHWnd([](TMessage& m) { m.Result = 0; });
  EXPECT_TRUE(IsWindow(other));
  DeallocateHWnd(other);
  EXPECT_FALSE(IsWindow(other));
  DeallocateHWnd(other);  // a stale handle: nothing happens
}

}  // namespace
