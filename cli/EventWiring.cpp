/*
 * Wraps the menus' event handlers and hooks the thread's messages, so that what the user does in a
 * menu leaves lines in the log in the order it reaches the application. The constructor walks the
 * item tree of each menu; a wrapper writes its line first and then calls the original handler
 * under EventLog::Quiet, which keeps that handler from reporting a second time. Messages take
 * another path: the static hook procedures find the object through gActive and pass commands to
 * LogCommand, which looks up the item by window and id.
 */
#include "EventWiring.h"

#include <cstdio>

#include "EventLog.h"
#include "ZORMenu.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

// Windows hands a hook procedure no user pointer, so the static procedures find their object here.
EventWiring* gActive = nullptr;
TNotifyEvent gSavedAppHint;

std::string MethodSuffix(const TNotifyEvent& e) {
  return e && !e.MethodName().empty() ? " -> " + e.MethodName() : std::string();
}

std::string NameOf(TComponent* c) { return c->Name().empty() ? "(" + c->ClassName() + ")" : c->Name(); }

// Counts through the GetChildren callback, which serves both kinds of menu item without a cast.
int ChildCount(TComponent* item) {
  int count = 0;
  item->GetChildren(TGetChildProc([&](TComponent*) { ++count; }), nullptr);
  return count;
}

const char* SystemCommandName(UINT id) {
  // The system uses the low four bits of a WM_SYSCOMMAND id itself: $F012, sent when a caption is
  // dragged, becomes $F010 and is named SC_MOVE.
  switch (id & 0xFFF0) {
    case SC_SIZE: return "SC_SIZE";
    case SC_MOVE: return "SC_MOVE";
    case SC_MINIMIZE: return "SC_MINIMIZE";
    case SC_MAXIMIZE: return "SC_MAXIMIZE";
    case SC_NEXTWINDOW: return "SC_NEXTWINDOW";
    case SC_PREVWINDOW: return "SC_PREVWINDOW";
    case SC_CLOSE: return "SC_CLOSE";
    case SC_KEYMENU: return "SC_KEYMENU";
    case SC_MOUSEMENU: return "SC_MOUSEMENU";
    case SC_RESTORE: return "SC_RESTORE";
    case SC_TASKLIST: return "SC_TASKLIST";
    case SC_CONTEXTHELP: return "SC_CONTEXTHELP";
    default: return nullptr;
  }
}

}  // namespace

EventWiring::EventWiring(TForm* Form, const std::vector<TMenu*>& Menus, EventLog& Log)
    : FForm(Form), FMenus(Menus), FLog(Log) {
  gActive = this;
  for (TMenu* menu : FMenus) {
    if (menu->Is<TPopupMenu>()) {
      auto* popup = static_cast<TPopupMenu*>(menu);
      // Copied before SetOnPopup replaces it; the wrapper keeps this copy to call. An empty
      // original still gets a wrapper, so the popup is logged either way.
      const TNotifyEvent original = popup->OnPopup();
      TNotifyEvent wrapper([this, popup, original](TObject* Sender) {
        FLog.Line("popup " + NameOf(popup) + MethodSuffix(original));
        if (original) {
          EventLog::Quiet quiet(FLog);
          original(Sender);
        }
      });
      // Keeps the form's method name readable from the event after the wrapper has taken its
      // place.
      wrapper.SetMethodName(original.MethodName());
      popup->SetOnPopup(wrapper);
    }
    menu->GetChildren(TGetChildProc([this](TComponent* item) { WrapItem(item); }), nullptr);
  }
  gSavedAppHint = Application->OnHint();
  Application->SetOnHint(TNotifyEvent([this](TObject*) {
    if (!Application->Hint().empty()) FLog.Line("hint " + Quoted(Application->Hint()));
  }));
  // A null module with the current thread's id limits both hooks to this thread.
  FGetMessageHook = SetWindowsHookExA(WH_GETMESSAGE, &EventWiring::GetMessageProc, nullptr, GetCurrentThreadId());
  FCallWndHook = SetWindowsHookExA(WH_CALLWNDPROC, &EventWiring::CallWndProc, nullptr, GetCurrentThreadId());
}

EventWiring::~EventWiring() {
  // The hooks go before gActive is cleared, since the procedures read the next hook's handle from
  // the object.
  if (FGetMessageHook != nullptr) UnhookWindowsHookEx(FGetMessageHook);
  if (FCallWndHook != nullptr) UnhookWindowsHookEx(FCallWndHook);
  Application->SetOnHint(gSavedAppHint);
  gSavedAppHint = TNotifyEvent();
  gActive = nullptr;
}

void EventWiring::WrapItem(TComponent* Item) {
  auto wrapClick = [this, Item](const TNotifyEvent& original) {
    TNotifyEvent wrapper([this, Item, original](TObject* Sender) {
      std::string caption;
      if (Item->Is<TZORMenuItem>()) caption = static_cast<TZORMenuItem*>(Item)->Caption();
      else if (Item->Is<TMenuItem>()) caption = static_cast<TMenuItem*>(Item)->Caption();
      // Children are counted when the event fires, not when the item is wrapped, so an item filled
      // later is logged as a popup from then on.
      if (ChildCount(Item) > 0)
        FLog.Line("popup " + NameOf(Item) + MethodSuffix(original));
      else
        FLog.Line("click " + NameOf(Item) + " " + Quoted(caption) + MethodSuffix(original));
      if (original) {
        EventLog::Quiet quiet(FLog);
        original(Sender);
      }
    });
    wrapper.SetMethodName(original.MethodName());
    return wrapper;
  };
  if (Item->Is<TZORMenuItem>()) {
    auto* item = static_cast<TZORMenuItem*>(Item);
    item->SetOnClick(wrapClick(item->OnClick()));
    // Unlike OnClick, which is wrapped even when empty, OnSelect gets a wrapper only if the item
    // has a handler; other items give no select line.
    if (const TNotifyEvent select = item->OnSelect()) {
      TNotifyEvent wrapper([this, item, select](TObject* Sender) {
        FLog.Line("select " + NameOf(item) + MethodSuffix(select));
        EventLog::Quiet quiet(FLog);
        select(Sender);
      });
      wrapper.SetMethodName(select.MethodName());
      item->SetOnSelect(wrapper);
    }
  } else if (Item->Is<TMenuItem>()) {
    auto* item = static_cast<TMenuItem*>(Item);
    item->SetOnClick(wrapClick(item->OnClick()));
  }
  // Goes down the tree, so items of nested submenus are wrapped too.
  Item->GetChildren(TGetChildProc([this](TComponent* child) { WrapItem(child); }), nullptr);
}

// Ids may repeat between menus, so the window decides where to look: a TZORMenu is searched only
// for its own window, a standard menu for the form's or the popup list's window. The first match
// in FMenus order wins; null means that the line shows the number alone.
TComponent* EventWiring::ItemOfCommand(HWND Window, UINT Id) const {
  for (TMenu* menu : FMenus) {
    if (menu->Is<TZORMenu>()) {
      auto* zor = static_cast<TZORMenu*>(menu);
      if (zor->WindowHandle() != Window) continue;
      if (TZORMenuItem* item = zor->FindItem(static_cast<int32_t>(Id), fkCommand)) return item;
    } else if (Window == PopupListWindow() || Window == FForm->Handle()) {
      if (TMenuItem* item = menu->FindItem(static_cast<int32_t>(Id), TFindItemKind::fkCommand)) return item;
    }
  }
  return nullptr;
}

void EventWiring::LogCommand(HWND Window, UINT Message, WPARAM wParam) {
  const bool ours = Window == FForm->Handle() || Window == Application->Handle() || Window == PopupListWindow();
  if (!ours) return;
  if (Message == WM_COMMAND) {
    if (HIWORD(wParam) != 0) return;  // a control's notification, not a menu's
    const UINT id = LOWORD(wParam);
    TComponent* item = ItemOfCommand(Window, id);
    FLog.Line("command " + std::to_string(id) + (item != nullptr ? " " + NameOf(item) : std::string()));
    return;
  }
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  char hex[16];
  std::snprintf(hex, sizeof hex, "$%04X", id);
  std::string line = std::string("syscommand ") + hex;
  // Ids from $F000 up are tried as system commands first. A lower id, or one without a name here,
  // is looked up as a menu item, so an item with id 12 gives "$000C" and its name.
  if (const char* name = id >= 0xF000 ? SystemCommandName(id) : nullptr) line += std::string(" ") + name;
  else if (TComponent* item = ItemOfCommand(Window, id)) line += " " + NameOf(item);
  FLog.Line(line);
}

LRESULT CALLBACK EventWiring::GetMessageProc(int Code, WPARAM wParam, LPARAM lParam) {
  // A message that is peeked at without being removed passes this hook again when it is taken;
  // testing for PM_REMOVE logs it once.
  if (Code == HC_ACTION && wParam == PM_REMOVE && gActive != nullptr && lParam != 0) {
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    if (m->message == WM_COMMAND || m->message == WM_SYSCOMMAND) gActive->LogCommand(m->hwnd, m->message, m->wParam);
  }
  return CallNextHookEx(gActive != nullptr ? gActive->FGetMessageHook : nullptr, Code, wParam, lParam);
}

LRESULT CALLBACK EventWiring::CallWndProc(int Code, WPARAM wParam, LPARAM lParam) {
  if (Code == HC_ACTION && gActive != nullptr && lParam != 0) {
    const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Of the sent messages only WM_SYSCOMMAND is logged; WM_COMMAND is logged when it is taken
    // from the queue.
    if (m->message == WM_SYSCOMMAND) gActive->LogCommand(m->hwnd, m->message, m->wParam);
  }
  return CallNextHookEx(gActive != nullptr ? gActive->FCallWndHook : nullptr, Code, wParam, lParam);
}

}  // namespace cli
