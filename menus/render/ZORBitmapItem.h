// TZORBitmapItem: an item's own picture, painted in place of its caption
// (or under it, with CaptionOnTop). Every change is reported through
// OnChange, which the owning item sets to its SubMenuChange.
//
// Choice of our own: Assign copies CaptionOnTop, Bitmap and
// TransparentColor from another TZORBitmapItem and reports one change;
// any other source (and none) raises the library's assignment error.
#pragma once

#include "vcl/Bitmap.h"
#include "vcl/Component.h"
#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsObject.h"

class TZORBitmapItem : public TGraphicsObject {
  VCL_CLASS(TZORBitmapItem, TGraphicsObject)
 public:
  // The owner is not kept.
  explicit TZORBitmapItem(TComponent* AOwner) : TZORBitmapItem(AOwner, StaticClass()) {}
  ~TZORBitmapItem() override;

  // Published, in streaming order: CaptionOnTop (False), Bitmap,
  // TransparentColor (clNone).
  static void PublishProperties(TPropListBuilder& b);

  void Assign(TPersistent* Source) override;

  // True when the picture has a width and a height above zero.
  bool HasBitmap() const;

  bool CaptionOnTop() const { return FCaptionOnTop; }
  // Stores the value and reports a change, also when it is the same.
  void SetCaptionOnTop(bool Value);
  TBitmap* Bitmap() const { return FBitmap; }
  // Copies the picture; the bitmap's own change event reports it.
  void SetBitmap(TBitmap* Value);
  TColor TransparentColor() const { return FTransparentColor; }
  // Stores the value and reports a change, also when it is the same.
  void SetTransparentColor(TColor Value);

  // The change handler of the owned bitmap: reports a change.
  void BitmapChange(TObject* Sender);

 protected:
  TZORBitmapItem(TComponent* AOwner, TClass cls);

 private:
  TColor FTransparentColor = clNone;
  TBitmap* FBitmap = nullptr;
  bool FCaptionOnTop = false;
};
