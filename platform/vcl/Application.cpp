// TApplication: the hidden application window, exceptions, help, hints
// and the message loop.
#include <cstdio>
#include <fstream>

#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/WinUser.h"

namespace {

const char kApplicationClass[] = "TApplication";

// Reads the process name kept by Linux, which is cut to 15 characters. If the file can't be read,
// the name stays empty.
std::string ProgramName() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

}  // namespace

TApplication::TApplication(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls), FTitle(ProgramName()) {}

TApplication::~TApplication() {
  Destroying();
  DestroyComponents();
  FMainForm = nullptr;
  if (FHandle != nullptr) {
    DeallocateHWnd(FHandle);
    FHandle = nullptr;
  }
}

// Creates the window on first use, and again if the old handle no longer names a window. It stays
// hidden, as it has no WS_VISIBLE and no size.
HWND TApplication::Handle() {
  if (FHandle != nullptr && !IsWindow(FHandle)) FHandle = nullptr;
  if (FHandle == nullptr) {
    WNDCLASSA existing{};
    if (!GetClassInfoA(nullptr, kApplicationClass, &existing)) {
      WNDCLASSA cls{};
      cls.lpfnWndProc = DefWindowProcA;
      cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
      cls.lpszClassName = kApplicationClass;
      ::RegisterClassA(&cls);
    }
    HWND wnd = CreateWindowExA(0, kApplicationClass, FTitle.c_str(),
                               WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                               nullptr, nullptr, nullptr);
    if (wnd == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
    // WndProc takes over only after creation. Until then DefWindowProcA gets the messages
    // directly, since WndProc would pass on FHandle, which is still null.
    SetWindowLongA(wnd, GWL_WNDPROC,
                   reinterpret_cast<LONG_PTR>(MakeObjectInstance(TWndMethod(this, &TApplication::WndProc))));
    FHandle = wnd;
  }
  return FHandle;
}

void TApplication::WndProc(TMessage& Message) {
  try {
    switch (Message.Msg) {
      case WM_QUERYENDSESSION:
        Message.Result = 1;
        return;
      // Not passed to DefWindowProcA, which would destroy the application window; the main form is
      // closed instead.
      case WM_CLOSE:
        if (FMainForm != nullptr) FMainForm->Close();
        return;
      // The last message a window gets. FHandle is cleared after the default handling, which still
      // needs it, and the next Handle() makes a new window.
      case WM_NCDESTROY:
        Message.Result = DefWindowProcA(FHandle, Message.Msg, Message.WParam, Message.LParam);
        FHandle = nullptr;
        return;
      default:
        break;
    }
    Message.Result = DefWindowProcA(FHandle, Message.Msg, Message.WParam, Message.LParam);
  } catch (...) {
    HandleException(this);
  }
}

void TApplication::SetTitle(const std::string& Value) {
  if (FTitle == Value) return;
  FTitle = Value;
  if (FHandle != nullptr) SetWindowTextA(FHandle, Value.c_str());
}

void TApplication::SetHint(const std::string& Value) {
  if (FHint == Value) return;
  FHint = Value;
  if (FOnHint) FOnHint(this);
}

// ---------------------------------------------------------------- exceptions

void TApplication::HandleException(TObject* Sender) {
  std::exception_ptr current = std::current_exception();
  if (!current) return;
  // Makes a window that has captured the mouse end its mode, so the capture does not get in the
  // way of the message box.
  if (HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
  try {
    std::rethrow_exception(current);
  } catch (EAbort&) {
  } catch (Exception& e) {
    if (FOnException)
      FOnException(Sender, &e);
    else
      ShowException(e);
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    if (FOnException)
      FOnException(Sender, &wrapped);
    else
      ShowException(wrapped);
  } catch (...) {
    Exception wrapped("Unknown exception");
    if (FOnException)
      FOnException(Sender, &wrapped);
    else
      ShowException(wrapped);
  }
}

void TApplication::ShowException(const std::exception& E) {
  std::string message = E.what();
  FExceptionMessages.push_back(message);
  std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), message.c_str());
  // Changes only the text of the box, as the message is already recorded. "File not found" gets a
  // full stop; text that ends in one is left alone.
  if (!message.empty() && message.back() > '.') message += '.';
  MessageBoxA(nullptr, message.c_str(), FTitle.c_str(), MB_OK | MB_ICONSTOP);
}

// ---------------------------------------------------------------- help

bool TApplication::HelpCommand(Word Command, int64_t Data) {
  bool callHelp = true;
  bool result = false;
  if (FOnHelp) result = FOnHelp(Command, static_cast<int32_t>(Data), callHelp);
  if (!callHelp) return result;
  // The help stand-in: the request is recorded (also with no HelpFile).
  FHelpRequests.push_back(THelpRequest{FHelpFile, Command, Data});
  return true;
}

bool TApplication::HelpContext(THelpContext Context) { return HelpCommand(HELP_CONTEXT, Context); }

bool TApplication::HelpJump(const std::string& JumpID) {
  FHelpRequests.push_back(THelpRequest{FHelpFile + ">" + JumpID, HELP_KEY, 0});
  return true;
}

// ---------------------------------------------------------------- messages

bool TApplication::ProcessMessage(MSG& Msg) {
  if (!PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (Msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  if (Msg.message == 0 && Msg.hwnd == nullptr) return true;  // a record a hook emptied
  if (Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN) {
    // Menu shortcuts of the form that holds the focused control.
    TCustomForm* form = GetParentForm(FindControl(Msg.hwnd));
    if (form != nullptr && form->Menu() != nullptr) {
      TWMKey key{};
      key.Msg = Msg.message;
      key.CharCode = LOWORD(Msg.wParam);
      key.KeyData = Msg.lParam;
      // Tested before TranslateMessage, so a key used as a shortcut produces no WM_CHAR.
      if (form->Menu()->IsShortCut(key)) return true;
    }
  }
  TranslateMessage(&Msg);
  DispatchMessageA(&Msg);
  return true;
}

void TApplication::ProcessMessages() {
  MSG msg{};
  while (ProcessMessage(msg)) {
  }
}

void TApplication::Idle() {
  if (FOnIdle) FOnIdle(this);
}

void TApplication::HandleMessage() {
  MSG msg{};
  if (!ProcessMessage(msg)) Idle();
}

// Returns after WM_QUIT, but also as soon as the queue is empty, because ProcessMessage does not
// wait. Idle is not called from this loop.
void TApplication::Run() {
  if (FMainForm != nullptr) FMainForm->Show();
  MSG msg{};
  while (!FTerminated && ProcessMessage(msg)) {
  }
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::CreateForm(TClass InstanceClass, void* Reference) {
  if (InstanceClass == nullptr || !InstanceClass->CanCreate() ||
      !InstanceClass->InheritsFrom(TComponent::StaticClass()))
    throw EInvalidOperation("Cannot create an instance of " +
                            (InstanceClass != nullptr ? InstanceClass->ClassName() : std::string("nil")));
  TComponent* instance = static_cast<TComponent*>(InstanceClass->Create(this));
  // Filled only after the constructor has returned, so code that runs during construction can't
  // use the caller's variable yet.
  if (Reference != nullptr) *static_cast<TComponent**>(Reference) = instance;
  if (FMainForm == nullptr && instance->InheritsFrom(TCustomForm::StaticClass())) {
    FMainForm = static_cast<TCustomForm*>(instance);
    FMainForm->HandleNeeded();
  }
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Without this, FMainForm would point to a destroyed form, which Run and WM_CLOSE would then
  // use.
  if (Operation == opRemove && AComponent == static_cast<TComponent*>(FMainForm)) FMainForm = nullptr;
}
