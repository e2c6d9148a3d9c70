// Unit ZORMenuClass: the package's about box, TZORAboutMenusDlgForm, shown
// modally by ShowMenusAbout (from the AboutMenus property editor and the
// Menu Builder's context menu).
//
// The box shows the picture resource TZORMENUABOUTRES (150 x 200) on the
// left and, to its right, a title, a short text and a link text, with an
// OK button. Its texts are stored encoded in the package (see
// ZORAboutTexts.h) and decoded when the box is made.
//
// Modal: ShowModal shows the box as the active window, disables the other
// shown forms and handles messages until the box has a modal result (OK,
// Enter: mrOk; Escape, the close box: mrCancel), then enables them again
// and hides the box. As everywhere in the emulation nothing waits: when
// neither messages nor input are left the box closes as if Escape were
// pressed. A click on the link text is recorded (LinkClicks) and opens
// nothing.
#pragma once

#include <string>

#include "ZORMenusC30.h"
#include "vcl/Forms.h"
#include "vcl/Buttons.h"  // the modal results (mrOk, mrCancel)
#include "vcl/StdCtrls.h"

class TBitmap;

class TZORAboutMenusDlgForm : public TForm {
  VCL_CLASS(TZORAboutMenusDlgForm, TForm)
 public:
  explicit TZORAboutMenusDlgForm(TComponent* AOwner) : TZORAboutMenusDlgForm(AOwner, StaticClass()) {}
  ~TZORAboutMenusDlgForm() override;

  // Shows the box until it has a modal result, which it returns.
  int32_t ShowModal();

  TBitmap* Picture() const { return FPicture; }
  TButton* OKButton() const { return FOKButton; }
  const std::string& Title() const { return FTitle; }
  const std::string& AboutText() const { return FAboutText; }
  const std::string& LinkText() const { return FLinkText; }
  // Client rectangles of the picture and of the link text.
  TRect PictureRect() const;
  TRect LinkRect();
  int32_t LinkClicks() const { return FLinkClicks; }

 protected:
  TZORAboutMenusDlgForm(TComponent* AOwner, TClass cls);
  void Paint() override;

 private:
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void OKClick(TObject* Sender);
  void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);

  TBitmap* FPicture = nullptr;
  TButton* FOKButton = nullptr;
  std::string FTitle;
  std::string FAboutText;
  std::string FLinkText;
  int32_t FLinkClicks = 0;
};

// Shows the about box modally; returns when it is closed.
void ShowMenusAbout();
