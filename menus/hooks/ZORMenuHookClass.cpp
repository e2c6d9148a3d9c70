// TZORMenuHookClass: one menu's subclass hook on its window.
#include "ZORTMhkClass.h"

#include "ZORMenu.h"
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/ObjectInstance.h"
#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"

// A running call of the hook; the destructor marks every one as freed.
struct TZORMenuHookClass::TAliveGuard {
  // Guards live on the stack of the running calls and form a list, the innermost first. Nested
  // calls, such as a message sent from within a handler, each add their own.
  explicit TAliveGuard(TZORMenuHookClass* AHook) : Hook(AHook), Outer(AHook->FAliveGuards) {
    Hook->FAliveGuards = this;
  }
  ~TAliveGuard() {
    // Once Freed is set, Hook points to freed memory and must not be touched.
    if (!Freed) Hook->FAliveGuards = Outer;
  }
  TAliveGuard(const TAliveGuard&) = delete;
  TAliveGuard& operator=(const TAliveGuard&) = delete;

  TZORMenuHookClass* Hook;
  TAliveGuard* Outer;
  bool Freed = false;
};

namespace {

bool ApplicationDestroying() {
  return Application != nullptr && Application->ComponentState().Contains(csDestroying);
}

}  // namespace

void TZORMenuHookClass::PublishProperties(TPropListBuilder& b) {
  b.Event<void(TObject*)>("OnReloadMenuHook", &TZORMenuHookClass::OnReloadMenuHook,
                          &TZORMenuHookClass::SetOnReloadMenuHook);
  b.Event<void(TObject*)>("BeforeReload", &TZORMenuHookClass::BeforeReload, &TZORMenuHookClass::SetBeforeReload);
  b.Event<void(TMessage&, bool&)>("BeforeMessage", &TZORMenuHookClass::BeforeMessage,
                                  &TZORMenuHookClass::SetBeforeMessage, "TZORMenuHookMsg");
  b.Event<void(TMessage&, bool&)>("AfterMessage", &TZORMenuHookClass::AfterMessage,
                                  &TZORMenuHookClass::SetAfterMessage, "TZORMenuHookMsg");
}

TZORMenuHookClass::TZORMenuHookClass(TZORMenu* AMenu, TComponent* AOwner) : TPersistent(StaticClass()) {
  FHookControl = As<TWinControl>(AOwner);
  FHookMenu = AMenu;
  if (FHookMenu != nullptr && FHookMenu->ComponentState().Contains(csDesigning) && FHookControl != nullptr)
    FHookControl->Update();
  // When there is no window yet, the object simply stays unhooked; ReloadMenuHook can install it
  // later.
  MenuHookWin();
}

TZORMenuHookClass::~TZORMenuHookClass() {
  // Handlers may free the hook while its calls are still running. Marking every guard lets those
  // calls return without reading a field again.
  for (TAliveGuard* g = FAliveGuards; g != nullptr; g = g->Outer) g->Freed = true;
  FAliveGuards = nullptr;
  FAfterMessage = nullptr;
  FOnReloadMenuHook = nullptr;
  FBeforeMessage = nullptr;
  FBeforeReload = nullptr;
  UnMenuHookWin();
  if (FHookProcInstance != nullptr) {
    FreeObjectInstance(FHookProcInstance);
    FHookProcInstance = nullptr;
  }
  FHookControl = nullptr;
  FHookMenu = nullptr;
}

bool TZORMenuHookClass::CanHook() {
  if (FHookMenu == nullptr) return false;
  return ApplicationDestroying() || (FHookControl != nullptr && FHookMenu->GetWindowHandle() != nullptr);
}

void TZORMenuHookClass::MenuHookWin() {
  if (!CanHook()) return;
  // The window is remembered, because the procedure must later be restored on this same window
  // even if the menu's handle has changed.
  FHookedWindow = FHookMenu->GetWindowHandle();
  // CanHook agrees without asking for the handle while the application is being destroyed, so a
  // null handle has to be caught here.
  if (FHookedWindow == nullptr) return;
  FHookProcInstance = MakeObjectInstance(TWndMethod(this, &TZORMenuHookClass::MenuHooked));
  FPrevWndProc = reinterpret_cast<WNDPROC>(
      SetWindowLongA(FHookedWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FHookProcInstance)));
  if (FPrevWndProc == nullptr) {
    // The window is gone: it did not take the procedure.
    FreeObjectInstance(FHookProcInstance);
    FHookProcInstance = nullptr;
  }
}

// Hooks on one window form a chain through FPrevWndProc. Say the window's procedure is W, A hooked
// first (previous W) and B second (previous A). Removing A finds B pointing to it, so B gets W as
// its previous and the window keeps B. Removing B finds no hook pointing to it, so the window gets
// A back. The instance is freed only after the chain is closed.
void TZORMenuHookClass::UnMenuHookWin() {
  if (FHookProcInstance == nullptr || FHookedWindow == nullptr || Application == nullptr) return;
  bool spliced = false;
  if (MenuHookList != nullptr) {
    for (int32_t i = 0; i < MenuHookList->Count(); ++i) {
      TZORMenuHookClass* hook = MenuHookList->Hooks(i);
      if (hook == nullptr || hook == this || !hook->Installed()) continue;
      if (hook->FHookedWindow == FHookedWindow && hook->FPrevWndProc == FHookProcInstance) {
        hook->FPrevWndProc = FPrevWndProc;
        spliced = true;
      }
    }
  }
  if (!spliced) SetWindowLongA(FHookedWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevWndProc));
  FreeObjectInstance(FHookProcInstance);
  FHookProcInstance = nullptr;
}

void TZORMenuHookClass::UpdateMenuHooks() {
  // Unhooking comes first, since MenuHookWin overwrites the instance, the window and the previous
  // procedure that are needed to undo the old hook.
  UnMenuHookWin();
  MenuHookWin();
}

void TZORMenuHookClass::ReloadMenuHook() {
  if (FHookMenu == nullptr || FHookMenu->ComponentState().Contains(csDestroying)) return;
  // A second reload must not hook again: the first instance and its previous procedure would be
  // lost.
  if (Installed()) return;
  TAliveGuard guard(this);
  if (FBeforeReload) {
    // The handler is called through a local copy, because it may replace the event or free this
    // object while it runs.
    TNotifyEvent before = FBeforeReload;
    before(this);
    if (guard.Freed) return;
  }
  MenuHookWin();
  // Runs whether or not MenuHookWin found a window to hook.
  if (FOnReloadMenuHook) {
    TNotifyEvent reloaded = FOnReloadMenuHook;
    reloaded(this);
  }
}

// Without a previous procedure the message's result is returned as it stands.
LRESULT TZORMenuHookClass::CallPrevious(const TMessage& Message, HWND Window) {
  if (FPrevWndProc == nullptr) return Message.Result;
  return CallWindowProcA(FPrevWndProc, Window, Message.Msg, Message.WParam, Message.LParam);
}

void TZORMenuHookClass::MenuHooked(TMessage& Message) {
  // Answered at once with 1, which agrees to the end of the session; neither the event handlers
  // nor the previous procedure see this message.
  if (Message.Msg == WM_QUERYENDSESSION) {
    Message.Result = 1;
    return;
  }
  TAliveGuard guard(this);
  try {
    Dispatch(Message, guard);
  } catch (...) {
    // A freed hook can't be named as the sender, so null is passed instead.
    if (Application != nullptr) Application->HandleException(guard.Freed ? nullptr : this);
    // After an error the hook leaves the window, so a failing handler doesn't raise again with
    // each further message.
    if (!guard.Freed) UnMenuHookWin();
  }
}

void TZORMenuHookClass::Dispatch(TMessage& Message, const TAliveGuard& Guard) {
  if (FHookControl == nullptr || FHookMenu == nullptr) {
    UnMenuHookWin();
    return;
  }
  if (Message.Msg == WM_DESTROY && !FHookControl->ComponentState().Contains(csDestroying)) {
    // The control re-creates its window: step out and come back later.
    Message.Result = CallPrevious(Message, FHookedWindow);
    if (Guard.Freed) return;
    UnMenuHookWin();
    // The message is posted, not sent, so it is handled only after the current one has returned.
    // It carries this hook as its parameter and is left out when the application is going down.
    if (!ApplicationDestroying() && MenuHookList != nullptr)
      PostMessageA(MenuHookList->MessageWindow(), CM_RELOADMENUHOOK, 0, reinterpret_cast<LPARAM>(this));
    return;
  }
  bool handled = false;
  if (FBeforeMessage) {
    TZORMenuHookMsg before = FBeforeMessage;
    before(Message, handled);
    if (Guard.Freed) return;
  }
  // A BeforeMessage handler that sets handled has the last word: its Message.Result stands, and
  // both the previous procedure and AfterMessage are skipped.
  if (handled) return;
  if (FHookMenu != nullptr) {
    Message.Result = CallPrevious(Message, FHookedWindow);
    if (Guard.Freed) return;
  }
  if (FAfterMessage) {
    TZORMenuHookMsg after = FAfterMessage;
    // No guard check is needed afterwards, as no field is read once this handler returns; the
    // value it leaves in handled is not used.
    after(Message, handled);
  }
}

void TZORMenuHookClass::DefaultMessage(TMessage& Message, HWND Window) {
  try {
    // If the call raises, the assignment doesn't happen and Message.Result keeps its earlier
    // value.
    Message.Result = CallPrevious(Message, Window);
  } catch (...) {
    if (Application != nullptr) Application->HandleException(this);
  }
}
