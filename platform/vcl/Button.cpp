// TButton: a classic push button painted by the control.
#include "vcl/StdCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/ControlProps.h"
#include "vcl/Forms.h"
#include "win32/WinUser.h"

// ---------------------------------------------------------------- TButton

void TButton::PublishProperties(TPropListBuilder& b) {
  control_props::PublishCommon(b, clBtnFace, true);
  b.Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel, false);
  b.Boolean("Default", &TButton::Default, &TButton::SetDefault, false);
  b.Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0, "TModalResult");
  control_props::PublishWinControl(b, true);
}

TButton::TButton(TComponent* AOwner, TClass cls) : TCustomControl(AOwner, cls) {
  SetColor(clBtnFace);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool Value) {
  if (FDefault == Value) return;
  FDefault = Value;
  Invalidate();
}

// The form's modal result is set before the inherited Click runs, so it is already in place there.
// With FModalResult 0 or no parent form, only the inherited part happens.
void TButton::Click() {
  if (FModalResult != 0)
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TCustomControl::Click();
}

// Mouse messages only switch the pressed look here and go on to the inherited WndProc. Space and
// Return call Click() and stop, so the inherited WndProc does not see those keys.
void TButton::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      FPressed = true;
      Invalidate();
      break;
    case WM_LBUTTONUP:
      if (FPressed) {
        FPressed = false;
        Invalidate();
      }
      break;
    case WM_KEYDOWN:
      if (Message.WParam == VK_SPACE || Message.WParam == VK_RETURN) {
        Click();
        return;
      }
      break;
    default:
      break;
  }
  TCustomControl::WndProc(Message);
}

void TButton::Paint() {
  TCanvas* canvas = Canvas();
  RECT r = GetClientRect();
  HDC dc = canvas->Handle();
  if (FDefault) {
    // SetColor also makes the brush solid again after an earlier PaintContent left it bsClear;
    // FrameRect paints with this brush.
    canvas->Brush()->SetColor(clWindowFrame);
    canvas->FrameRect(TRect(r));
    InflateRect(&r, -1, -1);
    dc = canvas->Handle();
  }
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (FPressed ? DFCS_PUSHED : 0));
  TRect content(r);
  // For a 75 by 25 client area, a default button's face is (1,1)-(74,24) and its content
  // (3,3)-(72,22), moved to (4,4)-(73,23) while pressed.
  InflateRect(&content, -2, -2);
  if (FPressed) OffsetRect(&content, 1, 1);
  PaintContent(content);
}

void TButton::PaintContent(TRect Rect) {
  if (Caption().empty()) return;
  TCanvas* canvas = Canvas();
  // A clear brush gives the context a TRANSPARENT background mode, so the button face shows around
  // the letters.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Font()->SetColor(Enabled() ? clBtnText : clGrayText);
  RECT r = Rect;
  DrawTextA(canvas->Handle(), Caption().c_str(), static_cast<int>(Caption().size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// ---------------------------------------------------------------- start-up

namespace {
int& StdCtrlsCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

// Calls are counted: the first registers the class, a second only raises the count to 2, and then
// two finalize calls are needed to unregister it.
void InitializeStdCtrls() {
  if (StdCtrlsCounter()++ == 0) RegisterClasses({TButton::StaticClass()});
}

// The check for a count above 0 makes a surplus call do nothing instead of going negative.
void FinalizeStdCtrls() {
  if (StdCtrlsCounter() > 0 && --StdCtrlsCounter() == 0) UnRegisterClass(TButton::StaticClass());
}
