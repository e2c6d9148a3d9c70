// Shared parts of the menu-component tests: a shown form to put menus on,
// items built from a compact description, and readers of native entries.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZORMenu.h"
#include "ZORTMhkClass.h"
#include "vcl/Forms.h"
#include "vcl/Messages.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

// The text of a native entry as the system keeps it.
inline std::string EntryText(HMENU Menu, int Position) {
  char buffer[256] = {};
  GetMenuStringA(Menu, Position, buffer, sizeof(buffer), MF_BYPOSITION);
  return buffer;
}

// The texts of all entries, joined with '|'.
inline std::string EntryTexts(HMENU Menu) {
  std::string texts;
  for (int i = 0; i < GetMenuItemCount(Menu); ++i) texts += (i ? "|" : "") + EntryText(Menu, i);
  return texts;
}

inline MENUITEMINFOA EntryInfo(HMENU Menu, int Position) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
  GetMenuItemInfoA(Menu, Position, TRUE, &info);
  return info;
}

// Records the messages a window receives while it lives, ahead of every
// hook on the window. One at a time; the window's chain is restored.
class MessageRecorder {
 public:
  explicit MessageRecorder(HWND Window) : FWindow(Window) {
    Messages().clear();
    Previous() = reinterpret_cast<WNDPROC>(SetWindowLongA(Window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Record)));
  }
  ~MessageRecorder() { SetWindowLongA(FWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Previous())); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  int Count(UINT Msg) const {
    int n = 0;
    for (UINT m : Messages()) n += m == Msg;
    return n;
  }

 private:
  static std::vector<UINT>& Messages() {
    static std::vector<UINT> messages;
    return messages;
  }
  static WNDPROC& Previous() {
    static WNDPROC previous = nullptr;
    return previous;
  }
  static LRESULT CALLBACK Record(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    Messages().push_back(Msg);
    return CallWindowProcA(Previous(), Wnd, Msg, WParam, LParam);
  }
  HWND FWindow;
};

class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() {
    FForm->SetBounds(40, 40, 400, 300);
    FForm->Show();
  }
  ~ComponentTest() override {
    for (TForm* form : FForms) delete form;
    delete FForm;
  }

  // An item owned by the form, with a caption, added to Parent.
  TZORMenuItem* Add(TZORMenuItem* Parent, const std::string& Caption, Byte GroupIndex = 0, TShortCut ShortCut = 0) {
    auto* item = new TZORMenuItem(FForm);
    item->SetCaption(Caption);
    item->SetGroupIndex(GroupIndex);
    item->SetShortCut(ShortCut);
    Parent->Add(item);
    return item;
  }
  // Top-level entries (caption, group) under a menu's root.
  void AddTop(TZORMenu* Menu, const std::vector<std::pair<std::string, int>>& Entries) {
    for (const auto& [caption, group] : Entries) Add(Menu->Items(), caption, static_cast<Byte>(group));
  }
  // Another shown form, freed with the fixture.
  TForm* NewForm() {
    auto* form = new TForm(Application);
    form->SetBounds(500, 60, 300, 200);
    form->Show();
    FForms.push_back(form);
    return form;
  }

  TForm* FForm = new TForm(Application);
  std::vector<TForm*> FForms;
};
