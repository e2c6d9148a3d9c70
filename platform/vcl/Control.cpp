// TControl: bounds, text, font, colour, visibility, popup menu, hints and
// the mouse messages shared by every control.
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"
#include "win32/WinUser.h"

// Implements what windowed and non-windowed controls share, and gives TGraphicControl and
// TCustomControl a canvas to paint on. Setters for text, colour, visibility and the like return
// early on an unchanged value, store the new one, then announce it through a CM_ message, a
// repaint or a realign. Messages enter through Perform and FWindowProc, reach WndProc unless the
// control is subclassed, and go to HandleMouseMessage before DefaultHandler. Screen position,
// inherited font and hints, alignment and repainting depend on FParent, which is null for a
// control not placed on a parent.
const TEnumType& AlignType() {
  // The names stand in the ordinal order of TAlign, so a new enum value needs its name at the same
  // position here.
  static const TEnumType type{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
  return type;
}

TShiftState KeysToShiftState(WPARAM Keys) {
  TShiftState s;
  if (Keys & MK_SHIFT) s << ssShift;
  if (Keys & MK_CONTROL) s << ssCtrl;
  if (Keys & MK_LBUTTON) s << ssLeft;
  if (Keys & MK_RBUTTON) s << ssRight;
  if (Keys & MK_MBUTTON) s << ssMiddle;
  // The MK_ flags of a mouse message carry no Alt bit, so Alt comes from the keyboard state; a
  // negative GetKeyState result means the key is down.
  if (GetKeyState(VK_MENU) < 0) s << ssAlt;
  return s;
}

TShiftState KeyDataToShiftState(LPARAM KeyData) {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s << ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s << ssCtrl;
  // Bit 29 of a key message's LParam is the context code, set while Alt is held, so Alt is taken
  // from the message itself and not from GetKeyState.
  if ((KeyData & 0x20000000) != 0) s << ssAlt;
  return s;
}

TShiftState KeyboardStateToShiftState() {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s << ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s << ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s << ssAlt;
  if (GetKeyState(VK_LBUTTON) < 0) s << ssLeft;
  if (GetKeyState(VK_RBUTTON) < 0) s << ssRight;
  if (GetKeyState(VK_MBUTTON) < 0) s << ssMiddle;
  return s;
}

void TControl::PublishProperties(TPropListBuilder& b) {
  b.Integer("Left", &TControl::Left, &TControl::SetLeft, 0);
  b.Integer("Top", &TControl::Top, &TControl::SetTop, 0);
  // Width and Height give up their default, so a value of 0 is not taken for an unchanged
  // property.
  b.Integer("Width", &TControl::Width, &TControl::SetWidth, 0).HasDefault = false;
  b.Integer("Height", &TControl::Height, &TControl::SetHeight, 0).HasDefault = false;
  b.Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, "TCursor");
  b.String("Hint", &TControl::Hint, &TControl::SetHint);
}

TControl::TControl(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls), FColor(clWindow) {
  FControlStyle << csCaptureMouse << csClickEvents << csSetCaption << csDoubleClicks;
  FFont = new TFont;
  // Connected only after the font exists; from here on a direct change to the font runs
  // FontChange, which clears FParentFont.
  FFont->SetOnChange(TNotifyEvent(this, &TControl::FontChange));
  // WndProc is virtual, so the pointer to it reaches the override of the derived class.
  FWindowProc = TWndMethod(this, &TControl::WndProc);
}

TControl::~TControl() {
  Destroying();
  // No call on the popup menu: a sibling of the same owner may be gone
  // already, and ~TComponent drops the free notifications of another owner's.
  FPopupMenu = nullptr;
  // The parent holds plain pointers in FControls, so the control has to leave that list before its
  // memory goes.
  if (FParent != nullptr) FParent->RemoveControl(this);
  // Disconnected first, so the dying font cannot call back into a half-destroyed control.
  FFont->SetOnChange(TNotifyEvent());
  delete FFont;
  FFont = nullptr;
}

void TControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  if (static_cast<TControl*>(AParent) == this)
    throw EInvalidOperation("A control cannot have itself as its parent");
  // FParent is not written here: RemoveControl and InsertControl maintain the link together with
  // the child list. Leaving the old parent first keeps the control out of two lists at once.
  if (FParent != nullptr) FParent->RemoveControl(this);
  if (AParent != nullptr) AParent->InsertControl(this);
}

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Clamped before the comparison below, so a width of -5 on a control already 0 wide counts as no
  // change.
  if (AWidth < 0) AWidth = 0;
  if (AHeight < 0) AHeight = 0;
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // Invalidate uses the current bounds, so it runs once for the area being left and again, after
  // the fields change, for the area now covered.
  Invalidate();
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Invalidate();
  RequestAlign();
}

TRect TControl::GetClientRect() { return TRect(0, 0, FWidth, FHeight); }

// Adds the frame's share to the wanted client size: width 200 with client width 184 and Value 100
// gives 200 - 184 + 100 = 116. Without a frame the result is Value itself.
void TControl::SetClientWidth(int32_t Value) { SetWidth(FWidth - ClientWidth() + Value); }
void TControl::SetClientHeight(int32_t Value) { SetHeight(FHeight - ClientHeight() + Value); }

// Sums offsets up the parent chain: a parent origin of (100, 50) and a control at (10, 20) give
// (110, 70). A control without a parent uses its own Left and Top as screen coordinates.
TPoint TControl::ClientOrigin() {
  if (FParent == nullptr) return TPoint(FLeft, FTop);
  TPoint origin = FParent->ClientOrigin();
  return TPoint(origin.x + FLeft, origin.y + FTop);
}

TPoint TControl::ClientToScreen(const TPoint& Point) {
  TPoint origin = ClientOrigin();
  return TPoint(Point.x + origin.x, Point.y + origin.y);
}

TPoint TControl::ScreenToClient(const TPoint& Point) {
  TPoint origin = ClientOrigin();
  return TPoint(Point.x - origin.x, Point.y - origin.y);
}

void TControl::SetText(const std::string& Value) {
  if (FText == Value) return;
  FText = Value;
  TextChanged();
  Perform(CM_TEXTCHANGED, 0, 0);
  Invalidate();
}

void TControl::SetFont(TFont* Value) {
  // Copies into the control's own font, so the caller keeps ownership of Value; null leaves the
  // font as it was.
  if (Value != nullptr) FFont->Assign(Value);
}

void TControl::FontChange(TObject*) {
  // A font changed directly no longer follows the parent's, so later ParentFontChanged calls
  // return early.
  FParentFont = false;
  FontChanged();
}

void TControl::FontChanged() {
  Perform(CM_FONTCHANGED, 0, 0);
  Invalidate();
}

void TControl::SetParentFont(bool Value) {
  if (FParentFont == Value) return;
  FParentFont = Value;
  // Switching to true copies the parent's font at once; switching to false keeps the current font.
  if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || FParent == nullptr) return;
  // The handler is detached during the copy, because FontChange would clear FParentFont and end
  // the inheritance being applied. FontChanged is then called by hand to announce the new font.
  FFont->SetOnChange(TNotifyEvent());
  FFont->Assign(FParent->Font());
  FFont->SetOnChange(TNotifyEvent(this, &TControl::FontChange));
  FontChanged();
}

void TControl::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  ColorChanged();
}

void TControl::SetAlign(TAlign Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  RequestAlign();
}

void TControl::RequestAlign() {
  // While the component is loading, bounds and alignments arrive one by one, so no layout is
  // requested for them.
  if (FParent != nullptr && !ComponentState().Contains(csLoading)) FParent->Realign();
}

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  Perform(CM_VISIBLECHANGED, FVisible ? 1 : 0, 0);
  // The parent is invalidated because the control's own Invalidate does nothing once FVisible is
  // false, which would leave a hidden control's image on the screen.
  if (FParent != nullptr) FParent->Invalidate();
  RequestAlign();
}

bool TControl::Showing() const { return FVisible && (FParent == nullptr || FParent->Showing()); }

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED, 0, 0);
  EnabledChanged();
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
  if (FPopupMenu == Value) return;
  // Each request for a free notification is withdrawn when the menu is replaced; the one made
  // below lets Notification clear FPopupMenu when the menu is destroyed first.
  if (FPopupMenu != nullptr) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

void TControl::SetShowHint(bool Value) {
  // Cleared before the comparison: assigning even the current value detaches the control from its
  // parent's setting.
  FParentShowHint = false;
  if (FShowHint == Value) return;
  FShowHint = Value;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool Value) {
  if (FParentShowHint == Value) return;
  FParentShowHint = Value;
  if (Value && FParent != nullptr) FShowHint = FParent->ShowHint();
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent != nullptr &&
      static_cast<TComponent*>(FPopupMenu) == AComponent)
    FPopupMenu = nullptr;
}

TComponent* TControl::GetParentComponent() { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
  // The class test guards the downcast; a component that is not a TWinControl leaves the parent
  // unchanged, while null removes it.
  if (Value == nullptr || Value->InheritsFrom(TWinControl::StaticClass()))
    SetParent(static_cast<TWinControl*>(Value));
}

HWND TControl::ParentHandle() const {
  // Tests HandleAllocated and reads FHandle directly, since calling Handle() would create the
  // parent's window as a side effect.
  return FParent != nullptr && FParent->HandleAllocated() ? FParent->FHandle : nullptr;
}

// ---------------------------------------------------------------- messages

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage message{};
  message.Msg = Msg;
  message.WParam = WParam;
  message.LParam = LParam;
  message.Result = 0;
  // Going through FWindowProc lets a subclassing handler see performed messages too; WndProc is
  // the fallback when it is empty.
  if (FWindowProc)
    FWindowProc(message);
  else
    WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& Message) {
  if (HandleMouseMessage(Message)) return;
  DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage& Message) {
  if (Message.Msg == WM_GETTEXTLENGTH) Message.Result = static_cast<LRESULT>(FText.size());
}

bool TControl::HandleMouseMessage(TMessage& Message) {
  // The cast keeps the sign: a low word of 0xFFF6 becomes -10, as happens when a captured mouse
  // moves left of the control.
  const int32_t x = static_cast<SmallInt>(Message.LParamLo);
  const int32_t y = static_cast<SmallInt>(Message.LParamHi);
  TShiftState shift = KeysToShiftState(Message.WParam);
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (Message.Msg == WM_LBUTTONDBLCLK && FControlStyle.Contains(csDoubleClicks)) {
        shift << ssDouble;
        // DblClick runs before MouseDown, and csClicked is set again below, so releasing the
        // button after a double click also raises Click.
        DblClick();
      }
      FControlState << csLButtonDown;
      if (FControlStyle.Contains(csClickEvents)) FControlState << csClicked;
      MouseDown(mbLeft, shift, x, y);
      return false;
    case WM_LBUTTONUP: {
      const bool clicked = FControlState.Contains(csClicked);
      // The flags are cleared before the handlers run, so code called from Click already sees the
      // button as released.
      FControlState >> csLButtonDown >> csClicked;
      // A click needs both the press and the release on the control: with FWidth 75, a release at
      // x = 80 raises only MouseUp.
      if (clicked && TRect(0, 0, FWidth, FHeight).Contains(TPoint(x, y))) Click();
      MouseUp(mbLeft, shift, x, y);
      return false;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      MouseDown(mbRight, shift, x, y);
      return false;
    case WM_RBUTTONUP:
      MouseUp(mbRight, shift, x, y);
      return false;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      MouseDown(mbMiddle, shift, x, y);
      return false;
    case WM_MBUTTONUP:
      MouseUp(mbMiddle, shift, x, y);
      return false;
    case WM_MOUSEMOVE:
      MouseMove(shift, x, y);
      return false;
    case WM_CONTEXTMENU:
      if (ShowPopupMenu(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi))) {
        // Returning true stops WndProc from calling DefaultHandler; the button and move cases
        // return false so default processing still follows.
        Message.Result = 1;
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool TControl::ShowPopupMenu(int32_t X, int32_t Y) {
  if (FPopupMenu == nullptr || !FPopupMenu->AutoPopup()) return false;
  // Windows sends (-1, -1) when the menu is asked for from the keyboard, so the control's top-left
  // corner stands in for the mouse position.
  if (X == -1 && Y == -1) {
    TPoint origin = ClientToScreen(TPoint(0, 0));
    X = origin.x;
    Y = origin.y;
  }
  // Set before Popup, so the menu's handlers can tell which control it was opened for.
  FPopupMenu->SetPopupComponent(this);
  FPopupMenu->Popup(X, Y);
  return true;
}

void TControl::Click() {
  if (FOnClick) FOnClick(this);
}

void TControl::DblClick() {
  if (FOnDblClick) FOnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (FOnMouseDown) FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (FOnMouseUp) FOnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  if (FOnMouseMove) FOnMouseMove(this, Shift, X, Y);
}

// ---------------------------------------------------------------- painting

void TControl::Invalidate() {
  HWND parent = ParentHandle();
  if (parent != nullptr && FVisible) {
    RECT r = BoundsRect();
    InvalidateRect(parent, &r, TRUE);
  }
}

void TControl::Update() {
  if (FParent != nullptr) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (FParent == nullptr) return;
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  // Moves the control to the end of the parent's list, turning A, B, C into B, C, A for A. The
  // test matters because erasing end() is undefined.
  if (it != list.end()) {
    list.erase(it);
    list.push_back(this);
  }
  Invalidate();
}

// ---------------------------------------------------------------- graphic and custom controls

namespace {
// Runs a control's Paint on its canvas bound to DC for the call, with the
// control's font; the canvas lets the DC go again also when Paint raises.
template <class PaintFn>
void PaintOnCanvas(TCanvas* Canvas, HDC DC, TFont* Font, PaintFn Paint) {
  Canvas->SetHandle(DC);
  try {
    // Inside the try, so a failure while copying the font also releases the DC.
    Canvas->Font()->Assign(Font);
    Paint();
  } catch (...) {
    Canvas->SetHandle(nullptr);
    throw;
  }
  Canvas->SetHandle(nullptr);
}
}  // namespace


TGraphicControl::TGraphicControl(TComponent* AOwner, TClass cls) : TControl(AOwner, cls) { FCanvas = new TCanvas; }

TGraphicControl::~TGraphicControl() {
  delete FCanvas;
  FCanvas = nullptr;
}

// The lambda calls the virtual Paint, so a derived class draws on Canvas without handling the DC;
// the canvas holds that DC only during this call.
void TGraphicControl::PaintTo(HDC DC) { PaintOnCanvas(FCanvas, DC, Font(), [this] { Paint(); }); }

TCustomControl::TCustomControl(TComponent* AOwner, TClass cls) : TWinControl(AOwner, cls) { FCanvas = new TCanvas; }

TCustomControl::~TCustomControl() {
  // The window goes first, because a paint message reaching PaintWindow would still need FCanvas.
  DestroyHandle();
  delete FCanvas;
  FCanvas = nullptr;
}

void TCustomControl::PaintWindow(HDC DC) { PaintOnCanvas(FCanvas, DC, Font(), [this] { Paint(); }); }
