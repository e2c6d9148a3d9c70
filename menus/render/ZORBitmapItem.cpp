/*
 * Keeps an item's own picture together with its two display settings and passes changes on through
 * Changed(). The item owns its bitmap and listens to it, so an edit made directly on the bitmap
 * reaches BitmapChange and is reported like a call to a setter. SetBitmap therefore only copies,
 * and Assign silences the bitmap while it copies.
 */
#include "ZORBitmapItem.h"

#include "vcl/TypInfo.h"

void TZORBitmapItem::PublishProperties(TPropListBuilder& b) {
  b.Boolean("CaptionOnTop", &TZORBitmapItem::CaptionOnTop, &TZORBitmapItem::SetCaptionOnTop, false);
  b.Object("Bitmap", &TZORBitmapItem::Bitmap, &TZORBitmapItem::SetBitmap, TBitmap::StaticClass());
  b.Integer("TransparentColor", &TZORBitmapItem::TransparentColor, &TZORBitmapItem::SetTransparentColor, clNone,
            "TColor");
}

TZORBitmapItem::TZORBitmapItem(TComponent*, TClass cls) : TGraphicsObject(cls) {
  FTransparentColor = clNone;
  FCaptionOnTop = false;
  FBitmap = new TBitmap;
  FBitmap->SetOnChange(TNotifyEvent(this, &TZORBitmapItem::BitmapChange));
}

TZORBitmapItem::~TZORBitmapItem() {
  // Unhooked first, so that nothing the bitmap does while being freed can call back into a
  // half-destroyed item.
  FBitmap->SetOnChange(TNotifyEvent());
  delete FBitmap;
}

void TZORBitmapItem::Assign(TPersistent* Source) {
  if (Source == nullptr || !Source->Is<TZORBitmapItem>()) {
    TGraphicsObject::Assign(Source);
    return;
  }
  auto* other = static_cast<TZORBitmapItem*>(Source);
  if (other == this) return;
  FCaptionOnTop = other->FCaptionOnTop;
  FTransparentColor = other->FTransparentColor;
  // One report for the whole copy, not one for the picture and one more.
  TNotifyEvent handler = FBitmap->OnChange();
  // Both ways out below put the handler back; without that, later edits of the picture would go
  // unreported.
  FBitmap->SetOnChange(TNotifyEvent());
  try {
    FBitmap->Assign(other->FBitmap);
  } catch (...) {
    FBitmap->SetOnChange(handler);
    throw;
  }
  FBitmap->SetOnChange(handler);
  Changed();
}

bool TZORBitmapItem::HasBitmap() const { return !FBitmap->Empty() && FBitmap->Width() > 0 && FBitmap->Height() > 0; }

void TZORBitmapItem::SetCaptionOnTop(bool Value) {
  FCaptionOnTop = Value;
  Changed();
}

void TZORBitmapItem::SetBitmap(TBitmap* Value) { FBitmap->Assign(Value); }

void TZORBitmapItem::SetTransparentColor(TColor Value) {
  FTransparentColor = Value;
  Changed();
}

void TZORBitmapItem::BitmapChange(TObject*) { Changed(); }
