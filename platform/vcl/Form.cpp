// TCustomForm: the form window, its menu bar, activation, showing and
// closing.
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"
#include "win32/WinUser.h"

// In this table and those below, the names must stand in enumerator order.
const TEnumType& FormStyleType() {
  static const TEnumType type{"TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};
  return type;
}

const TEnumType& BorderIconType() {
  static const TEnumType type{"TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
  return type;
}

const TEnumType& FormBorderStyleType() {
  static const TEnumType type{"TFormBorderStyle",
                              {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
  return type;
}

const TEnumType& PositionType() {
  static const TEnumType type{"TPosition",
                              {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter"}};
  return type;
}

const TEnumType& WindowStateType() {
  static const TEnumType type{"TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"}};
  return type;
}

namespace {
// One bit for each icon, used both as the published default and as the constructor's initial
// value.
constexpr uint64_t kDefaultBorderIcons = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);

const char kMDIClientClass[] = "TMDIClient";

bool ShowsMenuBar(HMENU menu) { return menu != nullptr; }
}  // namespace

// Registers what the form streams and how. The defaults given here have to match the fields as the
// constructor sets them, for example Visible false and Color clBtnFace.
void TCustomForm::PublishProperties(TPropListBuilder& b) {
  b.Reference("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl,
              TWinControl::StaticClass());
  b.Boolean("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll, true);
  b.SetOf("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons, BorderIconType(),
          "TBorderIcons", kDefaultBorderIcons);
  b.Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, FormBorderStyleType(),
         bsSizeable);
  b.String("Caption", &TControl::Caption, &TControl::SetCaption);
  TPropInfo& cw = b.Integer("ClientHeight", &TCustomForm::ClientHeightValue, &TCustomForm::SetClientHeightValue);
  cw.HasDefault = false;
  TPropInfo& ch = b.Integer("ClientWidth", &TCustomForm::ClientWidthValue, &TCustomForm::SetClientWidthValue);
  ch.HasDefault = false;
  b.Integer("Color", &TControl::Color, &TControl::SetColor, clBtnFace, "TColor");
  b.Boolean("Ctl3D", &TCustomForm::Ctl3D, &TCustomForm::SetCtl3D, true);
  b.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
  b.Object("Font", &TControl::Font, &TControl::SetFont, TFont::StaticClass());
  b.Enum("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle, FormStyleType(), fsNormal);
  b.Integer("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0, "THelpContext");
  b.Boolean("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false);
  b.Reference("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu, TMainMenu::StaticClass());
  b.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, false);
  b.Integer("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch).HasDefault = false;
  b.Reference("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu, TPopupMenu::StaticClass());
  b.Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition, PositionType(), poDesigned);
  b.Boolean("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled, true);
  b.Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false).Stored = [](TObject* o) {
    return static_cast<TControl*>(o)->IsStoredShowHint();
  };
  b.Boolean("Visible", &TControl::Visible, &TControl::SetVisible, false);
  b.Enum("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState, WindowStateType(), wsNormal);
  b.Integer("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight).HasDefault = false;
  b.Event<void(TObject*)>("OnActivate", &TCustomForm::OnActivate, &TCustomForm::SetOnActivate);
  b.Event<void(TObject*)>("OnClick", &TControl::OnClick, &TControl::SetOnClick);
  b.Event<void(TObject*, TCloseAction&)>("OnClose", &TCustomForm::OnClose, &TCustomForm::SetOnClose, "TCloseEvent");
  b.Event<void(TObject*, bool&)>("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::SetOnCloseQuery,
                                 "TCloseQueryEvent");
  b.Event<void(TObject*)>("OnCreate", &TCustomForm::OnCreate, &TCustomForm::SetOnCreate);
  b.Event<void(TObject*)>("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick);
  b.Event<void(TObject*)>("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::SetOnDeactivate);
  b.Event<void(TObject*)>("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::SetOnDestroy);
  b.Event<void(TObject*)>("OnHide", &TCustomForm::OnHide, &TCustomForm::SetOnHide);
  b.Event<void(TObject*, Word&, TShiftState)>("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::SetOnKeyDown,
                                              "TKeyEvent");
  b.Event<void(TObject*, char&)>("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::SetOnKeyPress,
                                 "TKeyPressEvent");
  b.Event<void(TObject*, Word&, TShiftState)>("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::SetOnKeyUp,
                                              "TKeyEvent");
  b.Event<void(TObject*, TMouseButton, TShiftState, int32_t, int32_t)>(
      "OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown, "TMouseEvent");
  b.Event<void(TObject*, TShiftState, int32_t, int32_t)>("OnMouseMove", &TControl::OnMouseMove,
                                                         &TControl::SetOnMouseMove, "TMouseMoveEvent");
  b.Event<void(TObject*, TMouseButton, TShiftState, int32_t, int32_t)>("OnMouseUp", &TControl::OnMouseUp,
                                                                       &TControl::SetOnMouseUp, "TMouseEvent");
  b.Event<void(TObject*)>("OnPaint", &TCustomForm::OnPaint, &TCustomForm::SetOnPaint);
  b.Event<void(TObject*)>("OnResize", &TCustomForm::OnResize, &TCustomForm::SetOnResize);
  b.Event<void(TObject*)>("OnShow", &TCustomForm::OnShow, &TCustomForm::SetOnShow);
}

TCustomForm::TCustomForm(TComponent* AOwner, TClass cls) : TWinControl(AOwner, cls) {
  FBorderIcons = TBorderIcons::FromInt(kDefaultBorderIcons);
  TControl::FVisible = false;
  TControl::FParentFont = false;
  TControl::FColor = clBtnFace;
  TControl::FLeft = 0;
  TControl::FTop = 0;
  TControl::FWidth = 320;
  TControl::FHeight = 240;
  SetControlStyle(ControlStyle() << csAcceptsControls);
  FCanvas = new TCanvas;
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  Destroying();
  // OnDestroy runs first, while the form, its window and its components all still exist.
  DoDestroy();
  // Owned components go while the form and its window are still whole.
  DestroyComponents();
  // The main form holds a plain pointer to its active MDI child, which must not outlive the child.
  if (Application != nullptr && Application->MainForm() != nullptr && Application->MainForm()->FActiveMDIChild == this)
    Application->MainForm()->FActiveMDIChild = nullptr;
  if (FMenu != nullptr && MergesIntoMainForm()) Application->MainForm()->Menu()->Unmerge(FMenu);
  // Done while the window still exists, so that UpdateMenu can take the bar off it. A menu owned
  // by the form is already gone and was cleared through Notification.
  SetMenu(nullptr);
  // Destroyed here rather than in the base destructor, where virtual calls would no longer reach
  // this class.
  DestroyHandle();
  if (Screen != nullptr) Screen->RemoveForm(this);
  delete FCanvas;
  FCanvas = nullptr;
}

// ---------------------------------------------------------------- properties

void TCustomForm::SetFormStyle(TFormStyle Value) {
  if (FFormStyle == Value) return;
  FFormStyle = Value;
  // An MDI child left at the designed position takes part in the cascade of PlaceOnShow instead.
  if (Value == fsMDIChild && FPosition == poDesigned) FPosition = poDefault;
  // Style bits are fixed in CreateParams, so a change needs a new window; the border setters do
  // the same.
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  if (FBorderIcons == Value) return;
  FBorderIcons = Value;
  RecreateWnd();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TCustomForm::SetWindowState(TWindowState Value) {
  if (FWindowState == Value) return;
  FWindowState = Value;
  // ShowWindow would reveal a hidden form, so the state is only noted then; SetVisible applies it
  // later.
  if (HandleAllocated() && Visible()) {
    static const int kShow[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
    ShowWindow(Handle(), kShow[Value]);
  }
}

void TCustomForm::SetClientWidthValue(int32_t Value) {
  // While loading, border and menu may not be read yet, so the client size cannot be turned into a
  // window size. It waits for Loaded; a negative field means none is waiting.
  if (ComponentState().Contains(csLoading)) {
    FLoadedClientWidth = Value;
    return;
  }
  SetClientWidth(Value);
}

void TCustomForm::SetClientHeightValue(int32_t Value) {
  if (ComponentState().Contains(csLoading)) {
    FLoadedClientHeight = Value;
    return;
  }
  SetClientHeight(Value);
}

void TCustomForm::SetMenu(TMainMenu* Value) {
  if (FMenu == Value) return;
  if (FMenu != nullptr) {
    // Has to happen before FMenu changes, because MergesIntoMainForm looks at FMenu.
    if (MergesIntoMainForm()) Application->MainForm()->Menu()->Unmerge(FMenu);
    FMenu->RemoveFreeNotification(this);
    FMenu->SetWindowHandle(nullptr);
  }
  FMenu = Value;
  if (Value != nullptr) Value->FreeNotification(this);
  UpdateMenu();
}

// True when this form's menu belongs inside the main form's menu: an MDI child's always does,
// another form's only with AutoMerge. A true result also proves that Application, its main form
// and that form's menu are not null, which callers rely on when they call Merge or Unmerge.
bool TCustomForm::MergesIntoMainForm() const {
  if (FMenu == nullptr || Application == nullptr) return false;
  TCustomForm* main = Application->MainForm();
  if (main == nullptr || main == this || main->Menu() == nullptr) return false;
  return FFormStyle == fsMDIChild || FMenu->AutoMerge();
}

// Brings the window's bar in line with FMenu. Without a window or during loading it does nothing;
// CreateWnd and Loaded call it again.
void TCustomForm::UpdateMenu() {
  if (!HandleAllocated() || ComponentState().Contains(csLoading)) return;
  HWND wnd = Handle();
  HMENU wanted = nullptr;
  if (FMenu != nullptr) {
    FMenu->SetWindowHandle(wnd);
    // An MDI child gets no bar of its own, even when there is no main menu to merge into.
    if (!MergesIntoMainForm() && FFormStyle != fsMDIChild) wanted = FMenu->Handle();
  }
  // Leave alone a bar that somebody else attached.
  HMENU current = ::GetMenu(wnd);
  // FShownMenu remembers the bar set here. With no menu wanted and a different handle found on the
  // window, that handle is not ours to remove.
  if (wanted == nullptr && current != FShownMenu) return;
  if (current != wanted) ::SetMenu(wnd, wanted);
  FShownMenu = wanted;
  if (ShowsMenuBar(wanted)) DrawMenuBar(wnd);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (FActiveControl == Control) return;
  if (FActiveControl != nullptr) FActiveControl->RemoveFreeNotification(this);
  FActiveControl = Control;
  if (Control != nullptr) {
    Control->FreeNotification(this);
    // Focus moves only in an active form that is not loading; otherwise the control is just
    // remembered for SetFocus.
    if (FActive && Control->HandleAllocated() && !ComponentState().Contains(csLoading)) ::SetFocus(Control->Handle());
  }
}

// Clears pointers to components that are going away. The fields are set directly, since SetMenu
// would call methods on a menu that may be half destroyed.
void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (static_cast<TComponent*>(FMenu) == AComponent) {
    FMenu = nullptr;
    if (HandleAllocated() && FShownMenu != nullptr && ::GetMenu(Handle()) == FShownMenu) ::SetMenu(Handle(), nullptr);
    FShownMenu = nullptr;
  }
  if (static_cast<TComponent*>(FActiveControl) == AComponent) FActiveControl = nullptr;
}

void TCustomForm::GetChildren(TGetChildProc Proc, TComponent* Root) {
  // Non-visual components first, then the controls placed on the form.
  for (int32_t i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    // A component with a parent is passed on by that parent, so listing it here would write it
    // twice.
    if (!c->HasParent()) Proc(c);
  }
  TWinControl::GetChildren(Proc, Root);
}

void TCustomForm::Loaded() {
  // The inherited call comes first; UpdateMenu and SetVisible hold back as long as csLoading is
  // set.
  TWinControl::Loaded();
  if (FLoadedClientWidth >= 0) SetClientWidth(FLoadedClientWidth);
  if (FLoadedClientHeight >= 0) SetClientHeight(FLoadedClientHeight);
  FLoadedClientWidth = FLoadedClientHeight = -1;
  Realign();
  UpdateMenu();
  if (!FCreated) DoCreate();
  // A form stored as visible shows once it is read.
  if (Visible()) {
    // The flag is already true from the stream, and SetVisible would see no change and skip
    // placing and OnShow.
    TControl::FVisible = false;
    SetVisible(true);
  }
}

TRect TCustomForm::GetClientRect() {
  if (HandleAllocated()) return TWinControl::GetClientRect();
  // Before the window exists: the frame that its style will give.
  TCreateParams params;
  CreateParams(params);
  RECT frame{0, 0, 0, 0};
  // Growing an empty rectangle yields the frame alone. With left -8 and right 8 the frame takes
  // 16, so a Width of 320 leaves 304. A menu bar counts only if it is not merged into the main
  // form's.
  AdjustWindowRectEx(&frame, params.Style, FMenu != nullptr && !MergesIntoMainForm(), params.ExStyle);
  int32_t w = Width() - (frame.right - frame.left);
  int32_t h = Height() - (frame.bottom - frame.top);
  return TRect(0, 0, w < 0 ? 0 : w, h < 0 ? 0 : h);
}

// ---------------------------------------------------------------- the window

void TCustomForm::CreateParams(TCreateParams& Params) {
  // Everything is worked out without touching this form's window, because GetClientRect also calls
  // this before one exists.
  Params.Caption = Text();
  Params.Style = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  Params.ExStyle = 0;
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  Params.ClassStyle = CS_DBLCLKS;
  Params.WinClassName = ClassName();
  if (FFormStyle == fsMDIChild) {
    TCustomForm* main = Application->MainForm();
    Params.WndParent = main != nullptr ? main->ClientHandle() : nullptr;
    Params.Style |= WS_CHILD;
    Params.ExStyle |= WS_EX_MDICHILD;
  } else {
    Params.WndParent = ParentWindow() != nullptr ? ParentWindow() : Application->Handle();
  }
  switch (FBorderStyle) {
    case bsNone:
      // Without WS_POPUP the system would treat it as an overlapped window and give it a caption.
      // WS_CHILD and WS_POPUP exclude each other, hence the MDI test.
      if (FFormStyle != fsMDIChild) Params.Style |= WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      Params.Style |= WS_CAPTION | WS_BORDER;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      Params.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      Params.Style |= WS_POPUP | WS_CAPTION;
      Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
  }
  // Tool windows share the frames of bsSingle and bsSizeable above and differ by this flag; they
  // also get no minimize or maximize box below.
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) Params.ExStyle |= WS_EX_TOOLWINDOW;
  if (FBorderStyle != bsNone) {
    if (FBorderIcons.Contains(biSystemMenu)) Params.Style |= WS_SYSMENU;
    const bool framed = FBorderStyle == bsSingle || FBorderStyle == bsSizeable;
    if (framed && FBorderIcons.Contains(biMinimize)) Params.Style |= WS_MINIMIZEBOX;
    if (framed && FBorderIcons.Contains(biMaximize)) Params.Style |= WS_MAXIMIZEBOX;
    // The help button only shows without minimize and maximize boxes.
    if (FBorderIcons.Contains(biHelp) && FBorderIcons.Contains(biSystemMenu) &&
        (FBorderStyle == bsDialog || (Params.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0))
      Params.ExStyle |= WS_EX_CONTEXTHELP;
  }
  if (FFormStyle == fsStayOnTop) Params.ExStyle |= WS_EX_TOPMOST;
  // SetVisible sets the flag before it asks for the handle, so a window made then is born visible;
  // a recreated one stays visible too.
  if (Visible()) Params.Style |= WS_VISIBLE;
  if (!Enabled()) Params.Style |= WS_DISABLED;
}

void TCustomForm::CreateWnd() {
  // Checked before any window is made. An MDI child needs a main form other than itself, of style
  // fsMDIForm, whose client window exists; designing is exempt.
  if (FFormStyle == fsMDIChild && !ComponentState().Contains(csDesigning)) {
    TCustomForm* main = Application->MainForm();
    if (main == nullptr || main == this || main->FormStyle() != fsMDIForm || main->ClientHandle() == nullptr)
      throw EInvalidOperation(LoadStr(SNoMDIForm));
  }
  // A new window carries no bar yet, so UpdateMenu must not compare against the old one.
  FShownMenu = nullptr;
  TWinControl::CreateWnd();
  if (FFormStyle == fsMDIForm) {
    WNDCLASSA existing{};
    if (!GetClassInfoA(nullptr, kMDIClientClass, &existing)) {
      WNDCLASSA cls{};
      cls.lpfnWndProc = DefWindowProcA;
      cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
      cls.lpszClassName = kMDIClientClass;
      ::RegisterClassA(&cls);
    }
    RECT r{};
    ::GetClientRect(Handle(), &r);
    // Made after the inherited call, because the form's window is its parent. It fills the client
    // area now and WM_SIZE keeps it so.
    FClientHandle = CreateWindowExA(WS_EX_CLIENTEDGE, kMDIClientClass, "",
                                    WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, r.right,
                                    r.bottom, Handle(), nullptr, nullptr, nullptr);
  }
  UpdateMenu();
}

void TCustomForm::DestroyWnd() {
  // Our menu bar outlives the window (DestroyWindow would destroy it).
  if (HandleAllocated() && FShownMenu != nullptr && ::GetMenu(Handle()) == FShownMenu) ::SetMenu(Handle(), nullptr);
  FShownMenu = nullptr;
  FClientHandle = nullptr;
  if (FActive) {
    // Set directly, so no OnDeactivate fires, and a recreated window can be activated anew.
    FActive = false;
  }
  TWinControl::DestroyWnd();
}

void TCustomForm::PaintWindow(HDC DC) {
  // The canvas borrows DC for the length of this call. It is taken away on both exits so that
  // nothing draws on a DC that is no longer valid.
  FCanvas->SetHandle(DC);
  try {
    FCanvas->Font()->Assign(Font());
    Paint();
  } catch (...) {
    FCanvas->SetHandle(nullptr);
    throw;
  }
  FCanvas->SetHandle(nullptr);
}

void TCustomForm::Paint() {
  if (FOnPaint) FOnPaint(this);
}

// ---------------------------------------------------------------- showing and activation

void TCustomForm::PlaceOnShow() {
  // Placed once only: a form hidden and shown again stays where it was moved.
  if (FPlaced) return;
  FPlaced = true;
  switch (FPosition) {
    case poScreenCenter:
      SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
      break;
    case poDefault:
    case poDefaultPosOnly: {
      // Cascade from the screen's top-left corner, as the system places windows.
      static int cascade = 0;
      const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
      // The counter is shared by all forms. With a step of 23 they open at 0, 23, 46 up to 161,
      // and the ninth starts again at 0.
      int offset = (cascade++ % 8) * step;
      SetBounds(offset, offset, Width(), Height());
      break;
    }
    default:
      break;
  }
}

void TCustomForm::SetVisible(bool Value) {
  if (Visible() == Value) {
    if (Value && HandleAllocated() && !IsWindowVisible(Handle())) ShowWindow(Handle(), SW_SHOW);
    return;
  }
  TControl::FVisible = Value;
  // While reading a stream only the flag is kept; Loaded does the showing.
  if (ComponentState().Contains(csLoading)) return;
  if (Value) {
    // Placed before Handle() can create the window, so that it appears at its final position.
    PlaceOnShow();
    HWND wnd = Handle();
    static const int kShow[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
    ShowWindow(wnd, kShow[FWindowState]);
    DoShow();
  } else {
    if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
    if (FMenu != nullptr && MergesIntoMainForm()) Application->MainForm()->Menu()->Unmerge(FMenu);
    DoHide();
  }
  VisibleChanged();
}

void TCustomForm::Show() {
  SetVisible(true);
  BringToFront();
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::BringToFront() {
  if (!HandleAllocated()) return;
  if (FFormStyle == fsMDIChild) {
    BringWindowToTop(Handle());
    if (TCustomForm* main = Application->MainForm()) {
      // The main form tracks the active MDI child itself. The former one is deactivated before
      // this one is activated, so OnDeactivate comes before OnActivate.
      if (main->FActiveMDIChild != nullptr && main->FActiveMDIChild != this) main->FActiveMDIChild->SetActive(false);
      main->FActiveMDIChild = this;
    }
    SetActive(true);
    return;
  }
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetActiveWindow(Handle());
  // Without activation messages (an emulation that sends none) the form
  // still becomes the active one.
  if (!FActive && GetActiveWindow() == Handle()) SetActive(true);
}

void TCustomForm::SetFocus() {
  if (!HandleAllocated() || !Visible()) return;
  SetActiveWindow(Handle());
  if (FActiveControl != nullptr && FActiveControl->CanFocus())
    ::SetFocus(FActiveControl->Handle());
  else
    ::SetFocus(Handle());
}

void TCustomForm::SetActive(bool Value) {
  // Activation can arrive both from WM_ACTIVATE and from BringToFront; this test lets the events
  // fire once.
  if (FActive == Value) return;
  FActive = Value;
  if (Value) {
    // Merged before Activate, so an OnActivate handler finds the menus combined. Deactivation
    // leaves them merged; hiding the form or replacing its menu undoes it.
    if (FMenu != nullptr && MergesIntoMainForm()) Application->MainForm()->Menu()->Merge(FMenu);
    Activate();
  } else {
    Deactivate();
  }
}

void TCustomForm::Activate() {
  if (FOnActivate) FOnActivate(this);
}

void TCustomForm::Deactivate() {
  if (FOnDeactivate) FOnDeactivate(this);
}

void TCustomForm::DoCreate() {
  // Set before the handler runs, so Loaded does not fire OnCreate a second time.
  FCreated = true;
  if (FOnCreate) FOnCreate(this);
}

void TCustomForm::DoDestroy() {
  if (FOnDestroy) FOnDestroy(this);
}

void TCustomForm::DoShow() {
  if (FOnShow) FOnShow(this);
}

void TCustomForm::DoHide() {
  if (FOnHide) FOnHide(this);
}

// ---------------------------------------------------------------- closing

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (FOnCloseQuery) FOnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  // An MDI child is minimized by default, or stays put if it has no minimize icon; OnClose may
  // still choose otherwise.
  if (FFormStyle == fsMDIChild) action = FBorderIcons.Contains(biMinimize) ? caMinimize : caNone;
  if (FOnClose) FOnClose(this, action);
  if (action == caNone) return;
  // For the main form any action other than caNone ends the application.
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

// Deletion is posted, not done at once, so an event handler of the form can call this and still
// return into a living object.
void TCustomForm::Release() { PostMessageA(Handle(), CM_RELEASE, 0, 0); }

// ---------------------------------------------------------------- messages

void TCustomForm::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_RELEASE:
      // Nothing may touch the form after this, so the message is not passed on.
      delete this;
      return;
    case WM_CLOSE:
      Close();
      // Not passed on, because the default handling of WM_CLOSE destroys the window whatever Close
      // decided.
      Message.Result = 0;
      return;
    case WM_ACTIVATE:
      SetActive(Message.WParamLo != WA_INACTIVE);
      break;
    case WM_COMMAND:
      // LParam is zero for menus and accelerators; for a control's notification it holds the
      // control's window.
      if (Message.LParam == 0 && FMenu != nullptr && FMenu->DispatchCommand(Message.WParamLo)) {
        Message.Result = 0;
        return;
      }
      break;
    case WM_INITMENUPOPUP:
      if (FMenu != nullptr && FMenu->DispatchPopup(reinterpret_cast<HMENU>(Message.WParam))) return;
      break;
    case WM_MENUSELECT: {
      auto& select = reinterpret_cast<TWMMenuSelect&>(Message);
      if (FMenu != nullptr) {
        TMenuItem* item = nullptr;
        // This pair signals that the menu has closed, so the hint is cleared. For a popup, IDItem
        // is a position rather than a command, hence the lookup by submenu handle.
        if (select.MenuFlag == 0xFFFF && select.Menu == nullptr)
          item = nullptr;
        else if (select.MenuFlag & MF_POPUP)
          item = FMenu->FindItem(static_cast<int32_t>(HandleIndex(GetSubMenu(select.Menu, select.IDItem))),
                                 TFindItemKind::fkHandle);
        else
          item = FMenu->FindItem(select.IDItem, TFindItemKind::fkCommand);
        Application->SetHint(item != nullptr ? GetLongHint(item->Hint()) : std::string());
      }
      break;
    }
    case WM_SIZE:
      // The inherited handling runs first and just once, hence the return below. LParam carries
      // the new client width and height, which the MDI client window takes over before OnResize
      // fires.
      TWinControl::WndProc(Message);
      if (FClientHandle != nullptr) MoveWindow(FClientHandle, 0, 0, Message.LParamLo, Message.LParamHi, TRUE);
      if (FOnResize) FOnResize(this);
      return;
    case WM_SHOWWINDOW:
      break;
    default:
      break;
  }
  TWinControl::WndProc(Message);
}
