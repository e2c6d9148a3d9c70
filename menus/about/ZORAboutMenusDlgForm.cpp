/*
 * Builds the about box in code, paints its picture and texts straight onto the form's canvas, and
 * runs the message loop that makes it modal. The key, button and close handlers report through the
 * modal result, which the loop in ShowModal checks again after each dispatched message. Painting
 * and the link's click test both take their area from LinkRect, so the drawn link and its
 * clickable area agree.
 */
#include <vector>

#include "ZORAboutTexts.h"
#include "ZORMenuClass.h"
#include "ZORMenuResources.h"
#include "vcl/Bitmap.h"
#include "vcl/Buttons.h"
#include "vcl/Canvas.h"
#include "vcl/Font.h"
#include "vcl/GraphicsColors.h"
#include "win32/WinUser.h"

namespace {
constexpr int32_t kMargin = 8;
// With the 150 x 200 picture the text starts at 8 + 150 + 14 = 172, which makes the client area
// 422 wide and 216 high.
constexpr int32_t kTextLeft = kMargin + kAboutPictureWidth + 14;
constexpr int32_t kClientWidth = kTextLeft + 250;
constexpr int32_t kClientHeight = kMargin + kAboutPictureHeight + kMargin;
constexpr int32_t kTitleTop = 14;
constexpr int32_t kBodyTop = 44;

std::vector<std::string> Lines(const std::string& Text) {
  // Starts with one empty line so that back() is valid at once; an empty text therefore gives one
  // line, and a trailing '\n' adds an empty one.
  std::vector<std::string> lines(1);
  for (char c : Text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}
}  // namespace

TZORAboutMenusDlgForm::TZORAboutMenusDlgForm(TComponent* AOwner, TClass cls) : TForm(AOwner, cls) {
  FTitle = AboutTitleText();
  FAboutText = AboutBodyText();
  FLinkText = AboutLinkText();
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetCaption(FTitle);
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  // The form must see keys before the focused OK button does, or FormKeyDown would miss Escape.
  SetKeyPreview(true);
  SetOnKeyDown(TKeyEvent(this, &TZORAboutMenusDlgForm::FormKeyDown));
  SetOnClose(TCloseEvent(this, &TZORAboutMenusDlgForm::FormClose));
  SetOnMouseDown(TMouseEvent(this, &TZORAboutMenusDlgForm::FormMouseDown));
  FPicture = new TBitmap();
  LoadPackageBitmap(FPicture, "TZORMENUABOUTRES");
  FOKButton = new TButton(this);
  FOKButton->SetParent(this);
  FOKButton->SetBounds(kClientWidth - kMargin - 75, kClientHeight - kMargin - 25, 75, 25);
  FOKButton->SetCaption("OK");
  FOKButton->SetDefault(true);
  FOKButton->SetOnClick(TNotifyEvent(this, &TZORAboutMenusDlgForm::OKClick));
}

TZORAboutMenusDlgForm::~TZORAboutMenusDlgForm() {
  // The bitmap has no owner, so it is deleted here; the button was created with the form as owner
  // and goes with it.
  delete FPicture;
  FPicture = nullptr;
}

TRect TZORAboutMenusDlgForm::PictureRect() const {
  return TRect(kMargin, kMargin, kMargin + kAboutPictureWidth, kMargin + kAboutPictureHeight);
}

TRect TZORAboutMenusDlgForm::LinkRect() {
  // Measured on a bitmap's canvas: the form's own canvas draws only while
  // the form paints.
  TBitmap measure;
  measure.SetWidth(1);
  measure.SetHeight(1);
  TCanvas* canvas = measure.Canvas();
  canvas->Font()->Assign(Font());
  const int32_t lineHeight = canvas->TextHeight("Ag") + 2;
  // One blank line separates body and link: four body lines at a line height of 15 give 44 + 60 +
  // 15 = 119. Paint must step its lines by the same height.
  const int32_t top = kBodyTop + static_cast<int32_t>(Lines(FAboutText).size()) * lineHeight + lineHeight;
  return TRect(kTextLeft, top, kTextLeft + canvas->TextWidth(FLinkText), top + lineHeight - 2);
}

void TZORAboutMenusDlgForm::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Draw(kMargin, kMargin, FPicture);
  canvas->Brush()->SetStyle(bsClear);
  canvas->Font()->Assign(Font());
  canvas->Font()->SetStyle(TFontStyles() << fsBold);
  canvas->TextOut(kTextLeft, kTitleTop, FTitle);
  // Bold is dropped before measuring, so the line height matches the one LinkRect computes from
  // the plain form font.
  canvas->Font()->Assign(Font());
  const int32_t lineHeight = canvas->TextHeight("Ag") + 2;
  int32_t y = kBodyTop;
  for (const std::string& line : Lines(FAboutText)) {
    canvas->TextOut(kTextLeft, y, line);
    y += lineHeight;
  }
  const TRect link = LinkRect();
  canvas->Font()->SetColor(clBlue);
  canvas->Font()->SetStyle(TFontStyles() << fsUnderline);
  canvas->TextOut(link.left, link.top, FLinkText);
  canvas->Font()->Assign(Font());
}

int32_t TZORAboutMenusDlgForm::ShowModal() {
  // A result left from an earlier showing would end the loop before it handled a message.
  SetModalResult(mrNone);
  // The other shown forms take no input while the box is open.
  std::vector<HWND> disabled;
  // Records just the windows that were enabled, so a form disabled beforehand stays disabled
  // afterwards.
  for (TCustomForm* form : Screen->FormList())
    if (form != this && form->HandleAllocated() && form->Showing() && IsWindowEnabled(form->Handle())) {
      EnableWindow(form->Handle(), FALSE);
      disabled.push_back(form->Handle());
    }
  try {
    Show();
    // Painted, with its controls, before the first input is handled.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MSG msg;
    while (ModalResult() == mrNone && Showing()) {
      if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        SetModalResult(mrCancel);  // nothing left to handle: as if Escape were pressed
        break;
      }
      if (msg.message == WM_QUIT) {
        // PeekMessageA has already removed the quit message; posting it again lets the outer loop
        // end too.
        PostQuitMessage(static_cast<int>(msg.wParam));
        SetModalResult(mrCancel);
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // Covers a box that was hidden without getting a result.
    if (ModalResult() == mrNone) SetModalResult(mrCancel);
  } catch (...) {
    for (HWND h : disabled) EnableWindow(h, TRUE);
    throw;
  }
  // Enabled before the box hides, so that another form can become active in its place.
  for (HWND h : disabled) EnableWindow(h, TRUE);
  Hide();
  return ModalResult();
}

void TZORAboutMenusDlgForm::FormKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_ESCAPE) {
    SetModalResult(mrCancel);
    Key = 0;
  } else if (Key == VK_RETURN) {
    SetModalResult(mrOk);
    Key = 0;
  }
}

// Keeps a result that is already set. Hiding instead of freeing leaves the object alive for
// ShowModal to read.
void TZORAboutMenusDlgForm::FormClose(TObject*, TCloseAction& Action) {
  if (ModalResult() == mrNone) SetModalResult(mrCancel);
  Action = caHide;
}

void TZORAboutMenusDlgForm::OKClick(TObject*) { SetModalResult(mrOk); }

void TZORAboutMenusDlgForm::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
  const TRect link = LinkRect();
  // The right and bottom edges lie outside the link.
  if (Button == mbLeft && X >= link.left && X < link.right && Y >= link.top && Y < link.bottom) ++FLinkClicks;
}

void ShowMenusAbout() {
  auto* box = new TZORAboutMenusDlgForm(Application);
  try {
    box->ShowModal();
  } catch (...) {
    delete box;
    throw;
  }
  delete box;
}
