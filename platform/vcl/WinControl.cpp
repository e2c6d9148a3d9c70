// TWinControl: the window, its procedure, child controls, focus, keys,
// painting and alignment.
#include <algorithm>
#include <map>

#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "win32/WinUser.h"

namespace {

// The control whose window CreateWindowExA is making (its first message
// binds the window to it).
TWinControl*& CreationControl() {
  // A single slot: CreateWindowHandle fills it just before CreateWindowExA, and InitWndProc
  // empties it at the first message.
  static TWinControl* control = nullptr;
  return control;
}

// Never freed: forms that the application still owns at exit destroy their
// windows after the function-local statics made later than the forms' unit
// counter are gone.
std::map<HWND, TWinControl*>& ControlsByHandle() {
  static auto* map = new std::map<HWND, TWinControl*>;
  return *map;
}

}  // namespace

// Gives null for a window that no TWinControl is bound to, including one whose WM_NCDESTROY has
// already been handled.
TWinControl* FindControl(HWND Handle) {
  auto it = ControlsByHandle().find(Handle);
  return it == ControlsByHandle().end() ? nullptr : it->second;
}

void TWinControl::PublishProperties(TPropListBuilder&) {}

TWinControl::TWinControl(TComponent* AOwner, TClass cls) : TControl(AOwner, cls) {}

TWinControl::~TWinControl() {
  Destroying();
  // Leaves the parent first, while the window still exists, so that RemoveControl can take the
  // focus over before the window goes.
  if (Parent() != nullptr) Parent()->RemoveControl(this);
  DestroyHandle();
  // A windowed control frees its child controls, whoever owns them.
  while (!FControls.empty()) {
    // Unlinked before the delete: a windowed child's destructor would otherwise find its parent
    // and call RemoveControl on the list being emptied here.
    TControl* child = FControls.back();
    FControls.pop_back();
    child->FParent = nullptr;
    delete child;
  }
  // Released after DestroyHandle, because the window's last messages still arrive through this
  // procedure.
  if (FObjectInstance != nullptr) {
    FreeObjectInstance(FObjectInstance);
    FObjectInstance = nullptr;
  }
}

// ---------------------------------------------------------------- the window

LRESULT CALLBACK TWinControl::InitWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  // Procedure of the classes registered here. It serves a window's first message, then puts the
  // control's own FObjectInstance in its place, so later messages go straight to MainWndProc.
  TWinControl* control = CreationControl();
  if (control == nullptr) return DefWindowProcA(Wnd, Msg, WParam, LParam);
  // Emptied before the message is passed on, so that another window created by a handler cannot be
  // bound to this control.
  CreationControl() = nullptr;
  control->FHandle = Wnd;
  ControlsByHandle()[Wnd] = control;
  SetWindowLongA(Wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(control->FObjectInstance));
  // The first message is forwarded too; the control would otherwise miss it.
  return CallWindowProcA(control->FObjectInstance, Wnd, Msg, WParam, LParam);
}

HWND TWinControl::Handle() {
  // Asking for the handle creates the window, and the parents' windows with it, so this can throw.
  // Code that must not create one tests FHandle instead.
  if (FHandle == nullptr) CreateHandle();
  return FHandle;
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Caption = Text();
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (Visible()) Params.Style |= WS_VISIBLE;
  if (!Enabled()) Params.Style |= WS_DISABLED;
  if (TabStop()) Params.Style |= WS_TABSTOP;
  Params.ExStyle = 0;
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  // Parent()->Handle() makes the parent's window if there is none yet. FParentWindow counts only
  // for a control without a Parent.
  Params.WndParent = Parent() != nullptr ? Parent()->Handle() : FParentWindow;
  Params.ClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  Params.WinClassName = ClassName();
}

void TWinControl::RegisterWindowClass(const TCreateParams& Params) {
  // Classes go by name: the first control of a class registers it and later ones reuse it. A name
  // already known to the system is left alone, and CreateWindowHandle then subclasses the window.
  WNDCLASSA existing{};
  if (GetClassInfoA(nullptr, Params.WinClassName.c_str(), &existing)) return;
  WNDCLASSA cls{};
  cls.style = Params.ClassStyle;
  cls.lpfnWndProc = &TWinControl::InitWndProc;
  cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  cls.lpszClassName = Params.WinClassName.c_str();
  ::RegisterClassA(&cls);
}

void TWinControl::CreateHandle() {
  if (FHandle != nullptr) return;
  // The parent's window first; making it makes this one too.
  if (Parent() != nullptr && !Parent()->HandleAllocated()) {
    Parent()->HandleNeeded();
    if (FHandle != nullptr) return;
  }
  // The order matters: child windows need this one as their parent, and Realign should measure the
  // real client area.
  CreateWnd();
  CreateChildHandles();
  Realign();
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  // Checked before anything is allocated or registered; a WS_CHILD window cannot be created
  // without a parent.
  if (params.WndParent == nullptr && (params.Style & WS_CHILD) != 0)
    throw EInvalidOperation(Format(LoadStr(SParentRequired), {Name()}));
  // Made once and kept when the window is recreated; the destructor frees it.
  if (FObjectInstance == nullptr) FObjectInstance = MakeObjectInstance(TWndMethod(this, &TWinControl::MainWndProc));
  // The default for classes registered here. CreateWindowHandle replaces it when it subclasses a
  // foreign class, so it has to be set before that call.
  FDefWndProc = DefWindowProcA;
  RegisterWindowClass(params);
  CreateWindowHandle(params);
  if (FHandle == nullptr) throw EOutOfResources("Error creating window for " + ClassName());
  // The system may have given the window another size or place than the one asked for, so the
  // fields are read back.
  UpdateBoundsFromWindow();
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  CreationControl() = this;
  HWND wnd = CreateWindowExA(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style,
                             Params.X, Params.Y, Params.Width, Params.Height, Params.WndParent, Params.Menu,
                             nullptr, Params.Param);
  // Still set if creation failed before any message came or if a foreign class procedure took the
  // messages; the next window would then be bound to this control.
  CreationControl() = nullptr;
  if (wnd != nullptr && FHandle == nullptr) {
    // The class was registered by someone else: subclass now.
    FHandle = wnd;
    ControlsByHandle()[wnd] = this;
    // The class's former procedure becomes the default one, so messages that the control does not
    // handle keep their native behaviour.
    FDefWndProc = reinterpret_cast<WNDPROC>(SetWindowLongA(wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance)));
  }
  // A window can fail after its first message has already bound it. The binding is undone, and
  // CreateWnd sees the null handle and throws.
  if (wnd == nullptr && FHandle != nullptr) {
    ControlsByHandle().erase(FHandle);
    FHandle = nullptr;
  }
}

void TWinControl::CreateChildHandles() {
  // Walks a copy, since creating windows runs handlers that may add or remove controls.
  for (TControl* child : std::vector<TControl*>(FControls))
    if (auto* win = dynamic_cast<TWinControl*>(child)) win->HandleNeeded();
}

void TWinControl::DestroyHandle() {
  if (FHandle == nullptr) return;
  SetControlState(ControlState() << csDestroyingHandle);
  // Children go first through their own DestroyHandle, so that each runs its DestroyWnd;
  // destroying this window alone would take theirs down without it.
  for (TControl* child : std::vector<TControl*>(FControls))
    if (auto* win = dynamic_cast<TWinControl*>(child)) win->DestroyHandle();
  DestroyWnd();
  SetControlState(ControlState() >> csDestroyingHandle);
}

void TWinControl::DestroyWnd() { DestroyWindowHandle(); }

void TWinControl::DestroyWindowHandle() {
  // Kept in a local because WM_NCDESTROY, sent during DestroyWindow, clears FHandle. Erasing the
  // entry a second time does nothing.
  HWND wnd = FHandle;
  if (wnd == nullptr) return;
  ::DestroyWindow(wnd);
  ControlsByHandle().erase(wnd);
  FHandle = nullptr;
}

void TWinControl::RecreateWnd() {
  if (FHandle == nullptr) return;
  // The state covers both the destruction and the creation and is taken back on either way out. A
  // control without a window has nothing to recreate and returns above.
  SetControlState(ControlState() << csRecreating);
  try {
    DestroyHandle();
    HandleNeeded();
  } catch (...) {
    SetControlState(ControlState() >> csRecreating);
    throw;
  }
  SetControlState(ControlState() >> csRecreating);
}

void TWinControl::SetParentWindow(HWND Value) {
  if (FParentWindow == Value) return;
  FParentWindow = Value;
  // With a Parent the value is merely stored. Without a window it takes effect later, through
  // CreateParams.
  if (FHandle != nullptr && Parent() == nullptr) ::SetParent(FHandle, Value);
}

void TWinControl::UpdateBoundsFromWindow() {
  if (FHandle == nullptr) return;
  RECT r{};
  if (!GetWindowRect(FHandle, &r)) return;
  HWND parent = ::GetParent(FHandle);
  // GetWindowRect gives screen coordinates, but a child's Left and Top count from its parent's
  // client area: a window at (110, 220) in a parent whose client area starts at (100, 200) gets 10
  // and 20.
  if (parent != nullptr && (GetWindowLongA(FHandle, GWL_STYLE) & WS_CHILD) != 0)
    MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&r), 2);
  // Written straight to the fields: SetBounds would move the window again.
  TControl::FLeft = r.left;
  TControl::FTop = r.top;
  TControl::FWidth = r.right - r.left;
  TControl::FHeight = r.bottom - r.top;
}

// ---------------------------------------------------------------- children

TControl* TWinControl::Controls(int32_t Index) const {
  if (Index < 0 || Index >= ControlCount())
    throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  return FControls[static_cast<size_t>(Index)];
}

void TWinControl::InsertControl(TControl* AControl) {
  // Null or a control that is already here is ignored. A control with another parent must be
  // removed there first, since this only appends it and sets FParent.
  if (AControl == nullptr || AControl->FParent == this) return;
  FControls.push_back(AControl);
  AControl->FParent = this;
  AControl->ParentFontChanged();
  if (AControl->FParentShowHint) AControl->FShowHint = ShowHint();
  // No window is made while the form is loading or while this control has none; in the latter case
  // CreateChildHandles makes it later.
  if (auto* win = dynamic_cast<TWinControl*>(AControl); win != nullptr && FHandle != nullptr &&
                                                      !ComponentState().Contains(csLoading))
    win->HandleNeeded();
  AControl->RequestAlign();
  AControl->Invalidate();
}

void TWinControl::RemoveControl(TControl* AControl) {
  auto it = std::find(FControls.begin(), FControls.end(), AControl);
  if (it == FControls.end()) return;
  AControl->Invalidate();
  if (auto* win = dynamic_cast<TWinControl*>(AControl)) {
    // Moves the focus here before the child's window disappears, so that the keyboard is not left
    // without a window.
    if (win->Focused()) ::SetFocus(FHandle);
    win->DestroyHandle();
  }
  // Searched again, because the focus change and the window's destruction run handlers that may
  // have changed the list and made `it` invalid.
  FControls.erase(std::find(FControls.begin(), FControls.end(), AControl));
  AControl->FParent = nullptr;
  Realign();
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled) {
  // Children without a window are tried before windowed ones. Each pass runs from the back,
  // because PaintControls draws the last control on top, and where two overlap that one is hit.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (dynamic_cast<TWinControl*>(c) != nullptr) continue;
    if (c->Visible() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(Pos)) return c;
  }
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (dynamic_cast<TWinControl*>(c) == nullptr) continue;
    if (c->Visible() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(Pos)) return c;
  }
  return nullptr;
}

void TWinControl::GetChildren(TGetChildProc Proc, TComponent* Root) {
  // Passes on just the children owned by Root; the copy lets Proc change the list.
  for (TControl* child : std::vector<TControl*>(FControls))
    if (child->Owner() == Root) Proc(child);
}

// ---------------------------------------------------------------- alignment

void TWinControl::Realign() {
  // FAligning stops recursion: moving the children can lead back here through their own requests.
  // The flag is cleared on an exception too, or alignment would stay off for good.
  if (FAligning || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  FAligning = true;
  try {
    TRect rect = GetClientRect();
    AlignControls(rect);
  } catch (...) {
    FAligning = false;
    throw;
  }
  FAligning = false;
}

void TWinControl::AlignControls(TRect& Rect) {
  // The order decides who gets the corners. In a 200 x 100 area a top child 20 high takes the full
  // width, a left child 50 wide then gets (0, 20) with height 80, and a client child gets the
  // remaining 150 x 80 at (50, 20).
  static const TAlign kOrder[] = {alTop, alBottom, alLeft, alRight, alClient};
  for (TAlign align : kOrder) {
    for (TControl* c : std::vector<TControl*>(FControls)) {
      // Hidden children take no space; the others move up into it.
      if (c->Align() != align || !c->Visible()) continue;
      int32_t w = c->Width(), h = c->Height();
      switch (align) {
        case alTop:
          c->SetBounds(Rect.left, Rect.top, Rect.Width(), h);
          Rect.top += h;
          break;
        case alBottom:
          c->SetBounds(Rect.left, Rect.bottom - h, Rect.Width(), h);
          Rect.bottom -= h;
          break;
        case alLeft:
          c->SetBounds(Rect.left, Rect.top, w, Rect.Height());
          Rect.left += w;
          break;
        case alRight:
          c->SetBounds(Rect.right - w, Rect.top, w, Rect.Height());
          Rect.right -= w;
          break;
        case alClient:
          // Rect is not reduced here, so several alClient children share the same area.
          c->SetBounds(Rect.left, Rect.top, Rect.Width(), Rect.Height());
          break;
        default:
          break;
      }
    }
  }
}

// ---------------------------------------------------------------- properties

void TWinControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  if (AWidth < 0) AWidth = 0;
  if (AHeight < 0) AHeight = 0;
  // Unchanged bounds end here, which also stops alignment passes from setting each other off.
  if (ALeft == Left() && ATop == Top() && AWidth == Width() && AHeight == Height()) return;
  if (FHandle != nullptr) {
    SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    // Reads back what the window really got, since it may limit its size; without a window the
    // values are stored as given.
    UpdateBoundsFromWindow();
  } else {
    TControl::FLeft = ALeft;
    TControl::FTop = ATop;
    TControl::FWidth = AWidth;
    TControl::FHeight = AHeight;
  }
  RequestAlign();
  Realign();
}

TRect TWinControl::GetClientRect() {
  // Without a window (yet): the whole control; no window is made for this.
  if (FHandle == nullptr) return TRect(0, 0, Width(), Height());
  RECT r{};
  ::GetClientRect(FHandle, &r);
  return TRect(r);
}

TPoint TWinControl::ClientOrigin() {
  if (FHandle == nullptr) return TControl::ClientOrigin();
  POINT p{0, 0};
  ::ClientToScreen(FHandle, &p);
  return TPoint(p);
}

void TWinControl::SetText(const std::string& Value) {
  if (Value == Text()) return;
  TControl::FText = Value;
  // Comes back to WndProc as WM_SETTEXT, which stores the same text in FText once more.
  if (FHandle != nullptr) SetWindowTextA(FHandle, Value.c_str());
  TextChanged();
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TWinControl::SetVisible(bool Value) {
  if (Visible() == Value) return;
  TControl::FVisible = Value;
  if (FHandle != nullptr) ShowWindow(FHandle, Value ? SW_SHOW : SW_HIDE);
  VisibleChanged();
}

// True for this very window; focus in a child window does not count.
bool TWinControl::Focused() const { return FHandle != nullptr && GetFocus() == FHandle; }

bool TWinControl::CanFocus() {
  // One hidden or disabled control on the way up is enough to refuse the focus.
  for (TControl* c = this; c != nullptr; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  // The form learns of its new active control before the focus moves. Handle() then creates the
  // window if there is none.
  if (TCustomForm* form = GetParentForm(this); form != nullptr && form != this) form->SetActiveControl(this);
  ::SetFocus(Handle());
}

// ---------------------------------------------------------------- painting

void TWinControl::Invalidate() {
  if (FHandle != nullptr) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Update() {
  if (FHandle != nullptr) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  Invalidate();
  Update();
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC DC) {
  for (TControl* c : std::vector<TControl*>(FControls)) {
    auto* graphic = dynamic_cast<TGraphicControl*>(c);
    if (graphic == nullptr || !graphic->Visible()) continue;
    // Saving and restoring the DC per child undoes both the origin and the clipping, which would
    // otherwise add up from child to child.
    const int saved = SaveDC(DC);
    POINT old{};
    // Lets the child draw from its own (0, 0): for one at Left 30, Top 10 that point falls on (30,
    // 10). The clip then keeps it within its size.
    SetViewportOrgEx(DC, graphic->Left(), graphic->Top(), &old);
    IntersectClipRect(DC, 0, 0, graphic->Width(), graphic->Height());
    graphic->PaintTo(DC);
    RestoreDC(DC, saved);
  }
}

// ---------------------------------------------------------------- keys and focus

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (FOnKeyUp) FOnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (FOnKeyPress) FOnKeyPress(this, Key);
}

bool TWinControl::DoKeyDown(TWMKey& Message) {
  TCustomForm* form = GetParentForm(this);
  // With KeyPreview the form sees the key first, and if it consumes the key the control gets none.
  // The form != this test keeps a form from previewing its own keys without end.
  if (form != nullptr && form != this && form->KeyPreview() && form->DoKeyDown(Message)) return true;
  Word key = Message.CharCode;
  KeyDown(key, KeyDataToShiftState(Message.KeyData));
  // A handler consumes the key by setting it to 0; any other change is written back, so default
  // handling sees the new key.
  Message.CharCode = key;
  return key == 0;
}

bool TWinControl::DoKeyUp(TWMKey& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() && form->DoKeyUp(Message)) return true;
  Word key = Message.CharCode;
  KeyUp(key, KeyDataToShiftState(Message.KeyData));
  Message.CharCode = key;
  return key == 0;
}

bool TWinControl::DoKeyPress(TWMKey& Message) {
  TCustomForm* form = GetParentForm(this);
  if (form != nullptr && form != this && form->KeyPreview() && form->DoKeyPress(Message)) return true;
  char key = static_cast<char>(Message.CharCode);
  KeyPress(key);
  // The Byte cast avoids sign extension: 0xE9 held in a signed char is -23 and would be stored as
  // 0xFFE9.
  Message.CharCode = static_cast<Byte>(key);
  return key == 0;
}

void TWinControl::DoEnter() {
  if (FOnEnter) FOnEnter(this);
}

void TWinControl::DoExit() {
  if (FOnExit) FOnExit(this);
}

// ---------------------------------------------------------------- messages

void TWinControl::MainWndProc(TMessage& Message) {
  // Exceptions stop here, because they must not unwind through the system code that called the
  // window procedure.
  try {
    // A copy: the handler may free the control (CM_RELEASE).
    TWndMethod proc = WindowProc();
    if (proc)
      proc(Message);
    else
      WndProc(Message);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TWinControl::WndProc(TMessage& Message) {
  // A case that returns has dealt with the message completely; one that breaks goes on to
  // DefaultHandler, so events run before the native behaviour.
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEMOVE: {
      // Mouse messages over a non-windowed child are that child's.
      TPoint pos(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi));
      TControl* child = ControlAtPos(pos, false);
      if (child != nullptr && dynamic_cast<TWinControl*>(child) == nullptr) {
        // The child expects coordinates from its own corner: (35, 12) over a child at (30, 10)
        // becomes (5, 2).
        Message.Result = child->Perform(
            Message.Msg, Message.WParam,
            static_cast<LPARAM>(MAKELPARAM(pos.x - child->Left(), pos.y - child->Top())));
        return;
      }
      if (Message.Msg == WM_LBUTTONDOWN && ControlStyle().Contains(csCaptureMouse) && FHandle != nullptr)
        SetCapture(FHandle);
      // Released before the handler runs, so a capture that the handler takes itself is kept.
      if (Message.Msg == WM_LBUTTONUP && FHandle != nullptr && GetCapture() == FHandle) ReleaseCapture();
      HandleMouseMessage(Message);
      break;
    }
    case WM_CONTEXTMENU:
      if (HandleMouseMessage(Message)) return;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // The cast views the same message, so a key changed in DoKeyDown is what DefaultHandler
      // passes on.
      if (DoKeyDown(reinterpret_cast<TWMKey&>(Message))) return;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (DoKeyUp(reinterpret_cast<TWMKey&>(Message))) return;
      break;
    case WM_CHAR:
      if (DoKeyPress(reinterpret_cast<TWMKey&>(Message))) return;
      break;
    case WM_SETFOCUS:
      DoEnter();
      break;
    case WM_KILLFOCUS:
      DoExit();
      break;
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(Message.WParam);
      RECT r{};
      ::GetClientRect(FHandle, &r);
      HBRUSH brush = CreateSolidBrush(ColorToRGB(Color()) & 0xFFFFFF);
      FillRect(dc, &r, brush);
      DeleteObject(brush);
      // Tells the system that the background is done, so that it does not erase it again.
      Message.Result = 1;
      return;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      HDC dc = reinterpret_cast<HDC>(Message.WParam);
      // A DC in WParam means painting into the caller's DC, without BeginPaint, which belongs to
      // the window's own update region.
      if (dc != nullptr) {
        PaintWindow(dc);
        PaintControls(dc);
      } else {
        dc = BeginPaint(FHandle, &ps);
        try {
          PaintWindow(dc);
          PaintControls(dc);
        } catch (...) {
          // Needed on the exception path as well, since each BeginPaint must be matched by
          // EndPaint.
          EndPaint(FHandle, &ps);
          throw;
        }
        EndPaint(FHandle, &ps);
      }
      Message.Result = 0;
      return;
    }
    case WM_SETCURSOR:
      // Limited to the client area, so borders keep their sizing cursors.
      if (Cursor() != crDefault && LOWORD(Message.LParam) == HTCLIENT) {
        ::SetCursor(Screen->Cursors(Cursor()));
        Message.Result = 1;
        return;
      }
      break;
    case WM_SETTEXT:
      // Keeps FText in step when other code sets the window text; the default procedure then
      // stores it in the window.
      if (Message.LParam != 0) TControl::FText = reinterpret_cast<const char*>(Message.LParam);
      break;
    case WM_WINDOWPOSCHANGED:
      // First, because the default procedure derives WM_MOVE and WM_SIZE from this message. The
      // fields follow, then the children are fitted to the new client area.
      DefaultHandler(Message);
      UpdateBoundsFromWindow();
      Realign();
      return;
    case WM_NCDESTROY: {
      // Has to come before FHandle is cleared, as DefaultHandler needs the handle to reach the
      // window's procedure.
      DefaultHandler(Message);
      // The window is gone (also when destroyed from outside).
      if (FHandle != nullptr) ControlsByHandle().erase(FHandle);
      FHandle = nullptr;
      return;
    }
    default:
      break;
  }
  DefaultHandler(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
  if (FHandle == nullptr) {
    TControl::DefaultHandler(Message);
    return;
  }
  Message.Result = CallWindowProcA(FDefWndProc != nullptr ? FDefWndProc : DefWindowProcA, FHandle, Message.Msg,
                                   Message.WParam, Message.LParam);
}

// ---------------------------------------------------------------- helpers

TCustomForm* GetParentForm(TControl* Control) {
  while (Control != nullptr && Control->Parent() != nullptr) Control = Control->Parent();
  // The topmost control if it is a form, else null. A form without a parent gives itself, hence
  // the form != this tests in the callers.
  return dynamic_cast<TCustomForm*>(Control);
}

// ---------------------------------------------------------------- start-up

namespace {
int& ControlsCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

void InitializeControls() {
  // Counts nested calls, so the registrations run on the first one alone.
  if (ControlsCounter()++ != 0) return;
  RegisterResourceString(SParentRequired, "Control '%s' has no parent window");
  RegisterIntegerConsts("TCursor", {{crDefault, "crDefault"},     {crNone, "crNone"},         {crArrow, "crArrow"},
                                    {crCross, "crCross"},         {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"},
                                    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
                                    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
                                    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},
                                    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},   {crNo, "crNo"},
                                    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},         {crHandPoint, "crHandPoint"},
                                    {crSizeAll, "crSizeAll"}});
}

void FinalizeControls() {
  // The first test keeps the count from falling below zero when there was no matching
  // InitializeControls.
  if (ControlsCounter() <= 0 || --ControlsCounter() != 0) return;
}
