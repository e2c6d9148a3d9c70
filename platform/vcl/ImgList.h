// The class library's ImgList unit: image lists of equally sized images with
// masks, and the change links through which users of a list hear of changes.
//
// Storage: the images lie one below the other in a 32-bit colour bitmap,
// their masks in a monochrome bitmap of the same layout (a set mask bit,
// white, marks a transparent pixel). Images added with a mask have their
// transparent pixels made black, as the system's image lists do.
//
// Form files: the images are the binary property "Bitmap" (see
// ImageListStream.h for the layout); ReadData/WriteData read and write it.
//
// Choices of our own: Width and Height must lie in 1..32767 with at most
// 2^24 pixels per image (EInvalidOperation otherwise); changing either
// removes all images. DrawingStyle dsFocus and dsSelected draw like
// dsNormal. An index outside 0..Count-1 makes Draw and GetBitmap do nothing
// and Delete and Replace raise EInvalidOperation "Invalid ImageList Index".
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/Component.h"
#include "vcl/Graphics.h"

class TCustomImageList;
class TStream;
class TFiler;

// A client's link to an image list: the list calls Change() on every change,
// which fires OnChange with the list as sender.
class TChangeLink : public TObject {
  VCL_CLASS(TChangeLink, TObject)
 public:
  TChangeLink() : TChangeLink(StaticClass()) {}
  // Leaves the list it is registered with.
  ~TChangeLink() override;

  TCustomImageList* Sender() const { return FSender; }
  void SetSender(TCustomImageList* Value) { FSender = Value; }
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  virtual void Change();

 protected:
  explicit TChangeLink(TClass cls) : TObject(cls) {}

 private:
  TCustomImageList* FSender = nullptr;
  TNotifyEvent FOnChange;
};

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
enum TImageType { itImage, itMask };

class TCustomImageList : public TComponent {
  VCL_CLASS(TCustomImageList, TComponent)
 public:
  explicit TCustomImageList(TComponent* AOwner) : TCustomImageList(AOwner, StaticClass()) {}
  // The library's CreateSize: a list without owner for images of that size.
  TCustomImageList(int32_t AWidth, int32_t AHeight);
  ~TCustomImageList() override;

  // Copies the images and settings of another image list.
  void Assign(TPersistent* Source) override;
  // Adds the binary property "Bitmap" (ReadData/WriteData), written when
  // the list holds images.
  void DefineProperties(TFiler* Filer) override;

  int32_t Count() const { return FCount; }
  int32_t GetCount() const { return FCount; }
  int32_t Width() const { return FWidth; }
  int32_t GetWidth() const { return FWidth; }
  void SetWidth(int32_t Value) { SetSize(Value, FHeight); }
  int32_t Height() const { return FHeight; }
  int32_t GetHeight() const { return FHeight; }
  void SetHeight(int32_t Value) { SetSize(FWidth, Value); }
  void SetSize(int32_t AWidth, int32_t AHeight);
  int32_t AllocBy() const { return FAllocBy; }
  void SetAllocBy(int32_t Value) { FAllocBy = Value < 1 ? 1 : Value; }
  // Colour painted behind the transparent pixels (clNone: none).
  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor Value);
  TColor BlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor Value);
  TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle Value);
  TImageType ImageType() const { return FImageType; }
  void SetImageType(TImageType Value);
  // False: images are drawn without their masks.
  bool Masked() const { return FMasked; }
  void SetMasked(bool Value);
  bool ShareImages() const { return FShareImages; }
  void SetShareImages(bool Value) { FShareImages = Value; }

  // Adds the images in Image (Image->Width() div Width of them, at least
  // one) with the masks in Mask (white = transparent; none: opaque); the
  // result is the index of the first, -1 for an empty Image.
  int32_t Add(TBitmap* Image, TBitmap* Mask);
  // Adds them with every pixel of MaskColor transparent; clDefault means the
  // colour of Image's bottom-left pixel, clNone no transparency.
  int32_t AddMasked(TBitmap* Image, TColor MaskColor);
  void Insert(int32_t Index, TBitmap* Image, TBitmap* Mask);
  void Replace(int32_t Index, TBitmap* Image, TBitmap* Mask);
  void Delete(int32_t Index);
  void Clear();
  // Paints image Index at (X, Y); a disabled image is embossed in
  // clBtnHighlight and clBtnShadow. The canvas's colours are left as found.
  void Draw(TCanvas* Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled = true);
  // Makes Image Width x Height and paints image Index on it (transparent
  // parts keep what the bitmap showed: white for a new bitmap).
  void GetBitmap(int32_t Index, TBitmap* Image);

  void RegisterChanges(TChangeLink* Value);
  void UnRegisterChanges(TChangeLink* Value);
  void BeginUpdate();
  void EndUpdate();
  // Tells the change links, then OnChange (after EndUpdate, once, when
  // changes were made during an update).
  virtual void Change();

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  // The "Bitmap" property of form files (ImageListStream.h).
  void ReadData(TStream* Stream);
  void WriteData(TStream* Stream);

 protected:
  TCustomImageList(TComponent* AOwner, TClass cls);
  virtual void DoDraw(int32_t Index, TCanvas* Canvas, int32_t X, int32_t Y, bool Enabled);

 private:
  void CheckIndex(int32_t Index) const;
  void Reserve(int32_t NewCapacity);
  void CopySlot(int32_t From, int32_t To);
  void StoreImage(int32_t Slot, TBitmap* Image, int32_t SourceX, int32_t SourceY, TBitmap* Mask,
                  bool BlackenTransparent);
  void MakeRoom(int32_t Index, int32_t Slots);
  int32_t InsertImages(int32_t Index, TBitmap* Image, TBitmap* Mask, bool BlackenTransparent);
  void DrawDisabled(int32_t Index, HDC DC, int32_t X, int32_t Y);
  void ReleaseLinks();

  int32_t FWidth = 16;
  int32_t FHeight = 16;
  int32_t FCount = 0;
  int32_t FCapacity = 0;
  int32_t FAllocBy = 4;
  TColor FBkColor = clNone;
  TColor FBlendColor = clNone;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
  bool FMasked = true;
  bool FShareImages = false;
  int32_t FUpdateCount = 0;
  bool FChanged = false;
  TBitmap* FImages = nullptr;  // colour, Width x Height * capacity
  TBitmap* FMasks = nullptr;   // monochrome, same layout
  std::vector<TChangeLink*> FClients;
  TNotifyEvent FOnChange;
};

// Start-up and shut-down of the unit, counted: registers TImageList with
// the class registry (RegisterClasses) so form files can name it.
void InitializeImgList();
void FinalizeImgList();

namespace imglist_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeImgList(); }
  ~TUnitCounter() { FinalizeImgList(); }
};
static const TUnitCounter UnitCounter;
}  // namespace imglist_detail

class TImageList : public TCustomImageList {
  VCL_CLASS(TImageList, TCustomImageList)
 public:
  explicit TImageList(TComponent* AOwner) : TImageList(AOwner, StaticClass()) {}
  TImageList(int32_t AWidth, int32_t AHeight);
  static TImageList* CreateSize(int32_t AWidth, int32_t AHeight) { return new TImageList(AWidth, AHeight); }

  // BlendColor, BkColor, AllocBy, DrawingStyle, Height, ImageType, Masked,
  // OnChange, ShareImages, Width.
  static void PublishProperties(TPropListBuilder& b);

 protected:
  TImageList(TComponent* AOwner, TClass cls) : TCustomImageList(AOwner, cls) {}
};
