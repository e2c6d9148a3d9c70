// Shared parts of the message-handling tests: a shown form whose own window
// procedure records what reaches it (below every menu hook), a recorder on
// top of the hooks that logs the menu messages in order, and the input that
// opens menus through the emulation's tracker.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ZORMenu.h"
#include "vcl/Forms.h"
#include "vcl/Messages.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

// Where the tests leave their screen pictures.
inline std::string MessagesOutDir() {
  std::string dir = std::string(ZOR_SOURCE_DIR) + "/out/messages";
  std::filesystem::create_directories(dir);
  return dir;
}

inline POINT Center(const RECT& R) { return POINT{(R.left + R.right) / 2, (R.top + R.bottom) / 2}; }

// The screen rectangle of entry Position of Menu (an open popup or a bar).
inline RECT EntryRect(HMENU Menu, int Position) {
  RECT rect{};
  EXPECT_TRUE(Emu::MenuItemScreenRect(Menu, Position, rect)) << "entry " << Position << " is not shown";
  return rect;
}

// Queues a click on entry Position of Menu once the input reaches it (the
// entry must be shown by then), then runs Then.
inline void ClickEntryLater(HMENU Menu, int Position, std::function<void()> Then = nullptr) {
  Emu::Call([=] {
    POINT p = Center(EntryRect(Menu, Position));
    Emu::Click(p.x, p.y);
    if (Then) Emu::Call(Then);
  });
}

// Queues a move onto entry Position of Menu once the input reaches it, then
// runs Then.
inline void HoverEntryLater(HMENU Menu, int Position, std::function<void()> Then = nullptr) {
  Emu::Call([=] {
    RECT r = EntryRect(Menu, Position);
    Emu::MouseMove(r.left + 6, (r.top + r.bottom) / 2);
    if (Then) Emu::Call(Then);
  });
}

inline void PressWithModifier(UINT Modifier, UINT Key) {
  Emu::KeyDown(Modifier);
  Emu::KeyPress(Key);
  Emu::KeyUp(Modifier);
}

class MessageTest : public ::testing::Test {
 protected:
  MessageTest() {
    Own().clear();
    OwnKeys().clear();
    OwnSysCommands().clear();
    Events().clear();
    FForm->SetBounds(60, 50, 360, 240);
    FForm->SetCaption("Messages");
    OwnPrevious() = Subclass(FForm->Handle(), &OwnProc);
  }
  ~MessageTest() override {
    delete FForm;
    Application->SetHint("");
    Application->ClearHelpRequests();
    Application->ClearExceptionMessages();
  }

  TZORMenuItem* Add(TZORMenuItem* Parent, const std::string& Caption, TShortCut ShortCut = 0) {
    auto* item = new TZORMenuItem(FForm);
    item->SetCaption(Caption);
    item->SetShortCut(ShortCut);
    Parent->Add(item);
    return item;
  }
  // An OnClick that logs "click <caption>".
  static void LogClicks(TZORMenuItem* Item) {
    std::string name = Item->Caption();
    Item->SetOnClick(TNotifyEvent([name](TObject*) { Events().push_back("click " + name); }));
  }

  // Puts the recorder on top of the form's window procedure chain (newer
  // than every hook made so far).
  void WatchOnTop() { TopPrevious() = Subclass(FForm->Handle(), &TopProc); }

  // Shows the form and forgets what showing it logged.
  void ShowForm() {
    FForm->Show();
    Emu::Pump();
    Own().clear();
    Events().clear();
  }
  static std::string Id(TZORMenuItem* Item) { return std::to_string(Item->CommandId()); }

  // Messages that reached the form's own procedure.
  static std::vector<UINT>& Own() {
    static std::vector<UINT> log;
    return log;
  }
  static bool OwnSaw(UINT Msg) { return std::count(Own().begin(), Own().end(), Msg) > 0; }
  // Virtual keys of the WM_KEYDOWN messages that reached the form's own
  // procedure.
  static std::vector<WPARAM>& OwnKeys() {
    static std::vector<WPARAM> keys;
    return keys;
  }
  // The commands of the WM_SYSCOMMAND messages that reached it.
  static std::vector<WPARAM>& OwnSysCommands() {
    static std::vector<WPARAM> commands;
    return commands;
  }
  static bool OwnSawSysCommand(WPARAM Command) {
    return std::count(OwnSysCommands().begin(), OwnSysCommands().end(), Command) > 0;
  }
  // Menu messages seen on top of the hooks ("measure <id>", "draw <id>",
  // "select <id>", "command <id>", "enter", "initpopup", "exit"), and what
  // the handlers logged.
  static std::vector<std::string>& Events() {
    static std::vector<std::string> log;
    return log;
  }
  // Position of the first event Name, or -1.
  static int FirstEvent(const std::string& Name) {
    auto it = std::find(Events().begin(), Events().end(), Name);
    return it == Events().end() ? -1 : static_cast<int>(it - Events().begin());
  }

  TForm* FForm = new TForm(Application);

 private:
  static WNDPROC Subclass(HWND Window, WNDPROC Proc) {
    return reinterpret_cast<WNDPROC>(SetWindowLongA(Window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  static WNDPROC& OwnPrevious() {
    static WNDPROC previous = nullptr;
    return previous;
  }
  static WNDPROC& TopPrevious() {
    static WNDPROC previous = nullptr;
    return previous;
  }
  static LRESULT CALLBACK OwnProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    Own().push_back(Msg);
    if (Msg == WM_KEYDOWN) OwnKeys().push_back(WParam);
    if (Msg == WM_SYSCOMMAND) OwnSysCommands().push_back(WParam & 0xFFFF);
    return CallWindowProcA(OwnPrevious(), Wnd, Msg, WParam, LParam);
  }
  static LRESULT CALLBACK TopProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
      case WM_ENTERMENULOOP: Events().push_back("enter"); break;
      case WM_INITMENUPOPUP: Events().push_back("initpopup"); break;
      case WM_MEASUREITEM:
        Events().push_back("measure " + std::to_string(reinterpret_cast<MEASUREITEMSTRUCT*>(LParam)->itemID));
        break;
      case WM_DRAWITEM:
        Events().push_back("draw " + std::to_string(reinterpret_cast<DRAWITEMSTRUCT*>(LParam)->itemID));
        break;
      case WM_MENUSELECT: Events().push_back("select " + std::to_string(LOWORD(WParam))); break;
      case WM_COMMAND: Events().push_back("command " + std::to_string(LOWORD(WParam))); break;
      case WM_EXITMENULOOP: Events().push_back("exit"); break;
      default: break;
    }
    return CallWindowProcA(TopPrevious(), Wnd, Msg, WParam, LParam);
  }
};
