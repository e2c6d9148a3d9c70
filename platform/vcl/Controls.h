// The class library's Controls unit: TControl and TWinControl, cursors,
// mouse and key events.
//
// Windows. A TWinControl makes its window on first use of Handle()
// (CreateHandle → CreateWnd → CreateWindowExA). Its window class is named
// after the control's class and starts every window with a procedure that
// hands the window to the control being created; from its first message on,
// the window's procedure is the control's object instance
// (MakeObjectInstance of MainWndProc), so GetWindowLongA(GWL_WNDPROC)
// returns it and subclassing chains on top of it. MainWndProc runs
// WindowProc (normally WndProc) and gives an exception raised there to
// Application->HandleException, so no exception leaves a window procedure.
// Messages WndProc does not handle go to DefWindowProcA.
//
// Choices of our own:
// - Child controls get their windows when their parent's window is made or
//   when they are put on a parent that has one; a windowed control with
//   WS_CHILD and no parent window raises EInvalidOperation
//   "Control 'X' has no parent window".
// - RecreateWnd destroys the window at once (WM_DESTROY and WM_NCDESTROY
//   reach the procedures, subclassing ones included) and makes a new one;
//   ControlState() holds csRecreating meanwhile.
// - Non-windowed controls (TGraphicControl) are painted by their parent,
//   which also hands them the mouse messages over their bounds.
// - Align lays the aligned children out in the library's order (top,
//   bottom, left, right, client) whenever the parent's size or an aligned
//   child changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Messages.h"
#include "vcl/ObjectInstance.h"
#include "vcl/ShiftState.h"
#include "vcl/Types.h"

class TFont;
class TCanvas;
class TPopupMenu;
class TWinControl;
class TCustomForm;

typedef int32_t TColor;
typedef int32_t THelpContext;

// ---------------------------------------------------------------- cursors

typedef int16_t TCursor;
enum : TCursor {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSize = -22,
  crSizeAll = -22,
};

// ---------------------------------------------------------------- types

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TControlStateFlag {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
  csRecreating,
};
typedef Set<TControlStateFlag> TControlState;

enum TControlStyleFlag {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
};
typedef Set<TControlStyleFlag> TControlStyle;

typedef TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)> TMouseEvent;
typedef TEvent<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)> TMouseMoveEvent;
typedef TEvent<void(TObject* Sender, Word& Key, TShiftState Shift)> TKeyEvent;
typedef TEvent<void(TObject* Sender, char& Key)> TKeyPressEvent;

const TEnumType& AlignType();

// The parameters CreateWnd passes to CreateWindowExA.
struct TCreateParams {
  std::string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  HMENU Menu = nullptr;  // the menu bar of a top-level window
  UINT ClassStyle = 0;
  std::string WinClassName;
};

// The shift state of a key message's moment (GetKeyState) or of a mouse
// message's key flags.
TShiftState KeyboardStateToShiftState();
TShiftState KeysToShiftState(WPARAM Keys);
TShiftState KeyDataToShiftState(LPARAM KeyData);

// ---------------------------------------------------------------- TControl

class TControl : public TComponent {
  VCL_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* AOwner) : TControl(AOwner, StaticClass()) {}
  ~TControl() override;

  static void PublishProperties(TPropListBuilder& b);

  TWinControl* Parent() const { return FParent; }
  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);

  // Bounds: relative to the parent's client area; for a top-level window,
  // on the screen (the whole window, frame and menu bar included).
  int32_t Left() const { return FLeft; }
  int32_t Top() const { return FTop; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  void SetLeft(int32_t Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int32_t Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int32_t Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int32_t Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  TRect BoundsRect() const { return TRect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.left, R.top, R.Width(), R.Height()); }
  virtual TRect GetClientRect();
  TRect ClientRect() { return GetClientRect(); }
  int32_t ClientWidth() { return GetClientRect().Width(); }
  int32_t ClientHeight() { return GetClientRect().Height(); }
  void SetClientWidth(int32_t Value);
  void SetClientHeight(int32_t Value);
  // The client origin on the screen.
  virtual TPoint ClientOrigin();
  TPoint ClientToScreen(const TPoint& Point);
  TPoint ScreenToClient(const TPoint& Point);

  const std::string& Caption() const { return FText; }
  void SetCaption(const std::string& Value) { SetText(Value); }
  const std::string& Text() const { return FText; }
  virtual void SetText(const std::string& Value);
  TFont* Font() const { return FFont; }
  void SetFont(TFont* Value);
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent showing too.
  virtual bool Showing() const;
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  THelpContext HelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value) { FHelpContext = Value; }
  bool IsStoredShowHint() const { return !FParentShowHint; }

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
  const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(const TNotifyEvent& Value) { FOnDblClick = Value; }
  const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(const TMouseEvent& Value) { FOnMouseDown = Value; }
  const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(const TMouseEvent& Value) { FOnMouseUp = Value; }
  const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(const TMouseMoveEvent& Value) { FOnMouseMove = Value; }

  TControlState ControlState() const { return FControlState; }
  void SetControlState(TControlState Value) { FControlState = Value; }
  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

  // Sends a message to the control's WindowProc and returns its result.
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
  // The message handler Perform and the window procedure call; WndProc
  // by default. Replacing it subclasses the control.
  const TWndMethod& WindowProc() const { return FWindowProc; }
  void SetWindowProc(const TWndMethod& Value) { FWindowProc = Value; }
  virtual void WndProc(TMessage& Message);
  // What a message no handler answered gets (DefWindowProcA for a window).
  virtual void DefaultHandler(TMessage& Message);

  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();

  // Streaming: controls are written inside their parent.
  bool HasParent() override { return true; }
  TComponent* GetParentComponent() override;
  void SetParentComponent(TComponent* Value) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  TControl(TComponent* AOwner, TClass cls);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void MouseMove(TShiftState Shift, int32_t X, int32_t Y);
  // Changes of the text, font, colour, visibility and enabled state.
  virtual void TextChanged() {}
  virtual void FontChanged();
  virtual void ColorChanged() { Invalidate(); }
  virtual void VisibleChanged();
  virtual void EnabledChanged() { Invalidate(); }
  // Shows PopupMenu at a screen point (the control's origin for (-1, -1));
  // true when it was shown.
  bool ShowPopupMenu(int32_t X, int32_t Y);
  // The parent's window; 0 when it has none.
  HWND ParentHandle() const;
  void RequestAlign();
  // Mouse messages, shared by windowed and non-windowed controls.
  bool HandleMouseMessage(TMessage& Message);
  void ParentFontChanged();

 private:
  friend class TWinControl;
  friend class TCustomForm;
  void FontChange(TObject* Sender);

  TWinControl* FParent = nullptr;
  int32_t FLeft = 0;
  int32_t FTop = 0;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  std::string FText;
  TFont* FFont = nullptr;
  bool FParentFont = true;
  TColor FColor;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  TPopupMenu* FPopupMenu = nullptr;
  bool FShowHint = false;
  bool FParentShowHint = true;
  std::string FHint;
  TCursor FCursor = crDefault;
  THelpContext FHelpContext = 0;
  TNotifyEvent FOnClick;
  TNotifyEvent FOnDblClick;
  TMouseEvent FOnMouseDown;
  TMouseEvent FOnMouseUp;
  TMouseMoveEvent FOnMouseMove;
  TControlState FControlState;
  TControlStyle FControlStyle;
  TWndMethod FWindowProc;
};

// ---------------------------------------------------------------- TWinControl

class TWinControl : public TControl {
  VCL_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* AOwner) : TWinControl(AOwner, StaticClass()) {}
  ~TWinControl() override;

  static void PublishProperties(TPropListBuilder& b);

  // The window, made on first use.
  HWND Handle();
  HWND GetHandle() { return Handle(); }
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded() { Handle(); }
  // Destroys the window (and the children's); the next Handle() makes a new one.
  void DestroyHandle();
  // Destroys the window and makes a new one (when there was one).
  void RecreateWnd();
  // The window procedure this control's window was made with (its object
  // instance) and the one unhandled messages go to.
  WNDPROC ObjectInstance() const { return FObjectInstance; }
  WNDPROC DefWndProc() const { return FDefWndProc; }
  // A window to be the parent of this control's window when it has no
  // Parent control (for example a window of another program).
  HWND ParentWindow() const { return FParentWindow; }
  void SetParentWindow(HWND Value);

  int32_t ControlCount() const { return static_cast<int32_t>(FControls.size()); }
  TControl* Controls(int32_t Index) const;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  // The child control at a client point (non-windowed ones first), or none.
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled);

  bool Focused() const;
  virtual bool CanFocus();
  virtual void SetFocus();
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value) { FTabStop = Value; }
  const TKeyEvent& OnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(const TKeyEvent& Value) { FOnKeyDown = Value; }
  const TKeyEvent& OnKeyUp() const { return FOnKeyUp; }
  void SetOnKeyUp(const TKeyEvent& Value) { FOnKeyUp = Value; }
  const TKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
  void SetOnKeyPress(const TKeyPressEvent& Value) { FOnKeyPress = Value; }
  const TNotifyEvent& OnEnter() const { return FOnEnter; }
  void SetOnEnter(const TNotifyEvent& Value) { FOnEnter = Value; }
  const TNotifyEvent& OnExit() const { return FOnExit; }
  void SetOnExit(const TNotifyEvent& Value) { FOnExit = Value; }

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  TRect GetClientRect() override;
  TPoint ClientOrigin() override;
  void SetText(const std::string& Value) override;
  void SetVisible(bool Value) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  void WndProc(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  // Lays out the aligned children.
  void Realign();

  void GetChildren(TGetChildProc Proc, TComponent* Root) override;

 protected:
  TWinControl(TComponent* AOwner, TClass cls);
  virtual void CreateParams(TCreateParams& Params);
  virtual void CreateHandle();
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& Params);
  virtual void DestroyWnd();
  virtual void DestroyWindowHandle();
  // Paints the client area (after the background was erased with Color).
  virtual void PaintWindow(HDC DC);
  // Paints the non-windowed children that intersect the update area.
  void PaintControls(HDC DC);
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  // The key messages, with the form's KeyPreview first; true when handled.
  bool DoKeyDown(TWMKey& Message);
  bool DoKeyUp(TWMKey& Message);
  bool DoKeyPress(TWMKey& Message);
  virtual void DoEnter();
  virtual void DoExit();
  // Makes the windows of the child controls.
  void CreateChildHandles();
  // Bounds read back from the window (after a move or size).
  void UpdateBoundsFromWindow();
  virtual void AlignControls(TRect& Rect);
  void MainWndProc(TMessage& Message);

 private:
  friend class TControl;
  static LRESULT CALLBACK InitWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
  void RegisterWindowClass(const TCreateParams& Params);

  HWND FHandle = nullptr;
  WNDPROC FObjectInstance = nullptr;
  WNDPROC FDefWndProc = nullptr;
  HWND FParentWindow = nullptr;
  std::vector<TControl*> FControls;
  bool FTabStop = false;
  bool FAligning = false;
  TKeyEvent FOnKeyDown;
  TKeyEvent FOnKeyUp;
  TKeyPressEvent FOnKeyPress;
  TNotifyEvent FOnEnter;
  TNotifyEvent FOnExit;
};

// ---------------------------------------------------------------- graphic and custom controls

// A control without a window of its own, painted by its parent on Canvas.
class TGraphicControl : public TControl {
  VCL_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* AOwner) : TGraphicControl(AOwner, StaticClass()) {}
  ~TGraphicControl() override;
  TCanvas* Canvas() const { return FCanvas; }
  // Paints the control on DC, whose origin is the control's top-left corner.
  void PaintTo(HDC DC);

 protected:
  TGraphicControl(TComponent* AOwner, TClass cls);
  virtual void Paint() {}

 private:
  TCanvas* FCanvas = nullptr;
};

// A windowed control with a canvas for its own painting.
class TCustomControl : public TWinControl {
  VCL_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* AOwner) : TCustomControl(AOwner, StaticClass()) {}
  ~TCustomControl() override;
  TCanvas* Canvas() const { return FCanvas; }

 protected:
  TCustomControl(TComponent* AOwner, TClass cls);
  void PaintWindow(HDC DC) override;
  virtual void Paint() {}

 private:
  TCanvas* FCanvas = nullptr;
};

// The form that holds a control (its topmost parent that is a form), or none.
TCustomForm* GetParentForm(TControl* Control);
// The control whose window is Handle, or none.
TWinControl* FindControl(HWND Handle);

// ---------------------------------------------------------------- unit start-up

enum : int32_t {
  SParentRequired = 61210,  // "Control '%s' has no parent window"
};

void InitializeControls();
void FinalizeControls();

namespace controls_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeControls(); }
  ~TUnitCounter() { FinalizeControls(); }
};
static const TUnitCounter UnitCounter;
}  // namespace controls_detail
