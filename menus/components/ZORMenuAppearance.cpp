// TZORMenu's appearance setters: fonts, selection colour and style, the
// owner-draw switch and the image list with its change link.
#include "ZORMenu.h"

#include "vcl/Font.h"
#include "vcl/ImgList.h"
#include "win32/WinUser.h"

// Changes how the entries look and tells the menu's window to redraw. The font setters copy into
// fonts the menu owns, whose change event leads to FontChange and so to CM_MENUCHANGED; colour and
// image changes send that message themselves. SetImages moves the change link from the old list to
// the new one.
void TZORMenu::SetMenuFont(TFont* Value) { FMenuFont->Assign(Value); }
void TZORMenu::SetSelectedFont(TFont* Value) { FSelectedFont->Assign(Value); }
void TZORMenu::SetDividerFont(TFont* Value) { FDividerFont->Assign(Value); }

void TZORMenu::FontChange(TObject*) { SendMessageA(FWindowHandle, CM_MENUCHANGED, 0, 0); }

void TZORMenu::SetSelectedColor(TColor Value) {
  if (Value == FSelectedColor) return;
  FSelectedColor = Value;
  SendMessageA(GetWindowHandle(), CM_MENUCHANGED, 0, 0);
}

void TZORMenu::SetSelectType(TZORSelectType Value) { FSelectType = Value; }

void TZORMenu::SetNewStyles(bool Value) {
  FNewStyles = Value;
  // The flags must follow FNewStyles before the bar is drawn, as drawing depends on them.
  SetOwnerDrawAll();
  DrawMenuBar(FWindowHandle);
  TComponent* owner = Owner();
  if (owner != nullptr && owner->Is<TWinControl>()) static_cast<TWinControl*>(owner)->Refresh();
}

void TZORMenu::SetImages(TCustomImageList* Value) {
  if (Value == FImages) return;
  if (FImages != nullptr) {
    FImages->UnRegisterChanges(FImageChangeLink);
    FImages->RemoveFreeNotification(this);
  }
  FImages = Value;
  if (FImages != nullptr) {
    FImages->RegisterChanges(FImageChangeLink);
    FImages->FreeNotification(this);
  }
}

void TZORMenu::ImageListChange(TObject* Sender) {
  // For the list already in use SetImages returns at once, leaving just the message below.
  if (Sender != nullptr && Sender->Is<TCustomImageList>()) SetImages(static_cast<TCustomImageList*>(Sender));
  SendMessageA(GetWindowHandle(), CM_MENUCHANGED, 0, 0);
}
