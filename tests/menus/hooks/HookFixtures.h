// Shared parts of the window-hook tests: a form whose own window procedure
// is recorded, and menus on it whose hooks log what they see.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZORMenu.h"
#include "ZORTMhkClass.h"
#include "vcl/Forms.h"
#include "vcl/Messages.h"
#include "win32/WinUser.h"

// The hook the menu made for itself.
inline TZORMenuHookClass* HookOf(TZORMenu* Menu) {
  TZORMenuHookClass* hook = Menu->Hook();
  EXPECT_NE(hook, nullptr);
  EXPECT_NE(MenuHookList->IndexOf(hook), -1);
  return hook;
}

// A message that the recorded procedure answers itself.
inline constexpr UINT WM_PROBE = WM_USER + 1;
inline constexpr LRESULT ProbeAnswer = 0x77;

class HookTest : public ::testing::Test {
 protected:
  struct Hooked {
    TZORMenu* Menu;
    TZORMenuHookClass* Hook;
  };

  HookTest() {
    Log().clear();
    FWindow = FForm->Handle();
    OwnPrevious() =
        reinterpret_cast<WNDPROC>(SetWindowLongA(FWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&OwnProc)));
  }
  ~HookTest() override { delete FForm; }

  // A form menu on the form whose hook logs Name before and Name' after
  // the procedure below it.
  Hooked NewHooked(const std::string& Name) { return LogThrough(new TZORFormMenu(FForm), Name); }

  // Makes Menu's hook log Name before its menu's own handler sees WM_PROBE
  // and Name' after the procedure below it.
  static Hooked LogThrough(TZORMenu* Menu, const std::string& Name) {
    TZORMenuHookClass* hook = HookOf(Menu);
    TZORMenuHookMsg own = hook->BeforeMessage();
    hook->SetBeforeMessage(TZORMenuHookMsg([Name, own](TMessage& Msg, bool& Handled) {
      if (Msg.Msg == WM_PROBE) Log().push_back(Name);
      if (own) own(Msg, Handled);
    }));
    hook->SetAfterMessage(TZORMenuHookMsg([Name](TMessage& Msg, bool&) {
      if (Msg.Msg == WM_PROBE) Log().push_back(Name + "'");
    }));
    return {Menu, hook};
  }

  // Sends WM_PROBE and returns who saw it, in order.
  std::vector<std::string> Probe(LRESULT* Result = nullptr) {
    Log().clear();
    LRESULT r = SendMessageA(FForm->Handle(), WM_PROBE, 0, 0);
    if (Result != nullptr) *Result = r;
    return Log();
  }

  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  static WNDPROC& OwnPrevious() {
    static WNDPROC previous = nullptr;
    return previous;
  }
  // The form's own procedure as the hooks see it: logs "own" for the
  // messages the tests send and answers WM_PROBE itself.
  static LRESULT CALLBACK OwnProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_PROBE) {
      Log().push_back("own");
      return ProbeAnswer;
    }
    if (Msg == WM_QUERYENDSESSION) Log().push_back("own");
    return CallWindowProcA(OwnPrevious(), Wnd, Msg, WParam, LParam);
  }

  TForm* FForm = new TForm(Application);
  HWND FWindow = nullptr;
};
