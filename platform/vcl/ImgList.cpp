/*
 * Keeps equally sized pictures in two vertical strips, a colour bitmap and a monochrome mask,
 * where slot n starts at row n * FHeight. The strips are created and deleted together; FCount
 * slots are in use and FCapacity exist. Adding and inserting make room, fill the slots through
 * StoreImage and then raise FCount, while drawing copies a slot through its mask. Picture edits
 * end in Change, which tells the links and OnChange at once or, during an update, when the
 * outermost EndUpdate is reached. Streaming rearranges the strips into a grid of columns and back.
 */
#include "vcl/ImgList.h"

#include <algorithm>

#include "vcl/ClassRegistry.h"
#include "vcl/Filer.h"
#include "vcl/GraphicsBlit.h"
#include "vcl/ImageListStream.h"
#include "vcl/Streams.h"
#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"

namespace {

// Raster operation "PSDPxax": the brush where the source is black, the
// destination where it is white.
constexpr DWORD kBrushWhereBlack = 0x00B8074A;

const TEnumType& DrawingStyleType() {
  static const TEnumType type{"TDrawingStyle", {"dsFocus", "dsSelected", "dsNormal", "dsTransparent"}};
  return type;
}

const TEnumType& ImageTypeType() {
  static const TEnumType type{"TImageType", {"itImage", "itMask"}};
  return type;
}

// Converts between COLORREF order (0x00BBGGRR) and picture order (0x00RRGGBB), either way:
// 0x0000FF becomes 0xFF0000. The top byte is dropped.
uint32_t SwapRB(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// A bitmap made from pixels (0x00RRGGBB); monochrome: white pixels set.
void LoadPicture(TBitmap& bitmap, const TBmpPicture& picture, bool monochrome) {
  HBITMAP handle;
  if (monochrome) {
    // CreateBitmap wants monochrome rows padded to 16 bits: 17 pixels need (17 + 15) / 16 * 2 = 4
    // bytes. The leftmost pixel is the highest bit, so x = 9 sets 0x40 in byte 1.
    size_t stride = (static_cast<size_t>(picture.Width) + 15) / 16 * 2;
    std::vector<uint8_t> bits(stride * static_cast<size_t>(picture.Height), 0);
    for (int32_t y = 0; y < picture.Height; ++y)
      for (int32_t x = 0; x < picture.Width; ++x)
        if ((picture.Pixels[static_cast<size_t>(y) * picture.Width + x] & 0xFFFFFF) == 0xFFFFFF)
          bits[static_cast<size_t>(y) * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    handle = CreateBitmap(picture.Width, picture.Height, 1, 1, bits.data());
  } else {
    handle = CreateBitmap(picture.Width, picture.Height, 1, 32, picture.Pixels.data());
  }
  if (handle == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
  bitmap.SetHandle(handle);
}

}  // namespace

// ------------------------------------------------------------ TChangeLink

TChangeLink::~TChangeLink() {
  if (FSender != nullptr) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
  if (FOnChange) FOnChange(FSender);
}

// ------------------------------------------------------- TCustomImageList

TCustomImageList::TCustomImageList(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) {}

TCustomImageList::TCustomImageList(int32_t AWidth, int32_t AHeight) : TCustomImageList(nullptr, StaticClass()) {
  SetSize(AWidth, AHeight);
}

TCustomImageList::~TCustomImageList() {
  ReleaseLinks();
  delete FImages;
  delete FMasks;
}

// Links are separate objects that may outlive the list; with the sender cleared, their destructors
// don't call into a deleted one.
void TCustomImageList::ReleaseLinks() {
  for (TChangeLink* link : FClients) link->SetSender(nullptr);
  FClients.clear();
}

void TCustomImageList::Assign(TPersistent* Source) {
  if (Source == nullptr || !Source->InheritsFrom(TCustomImageList::StaticClass())) {
    TComponent::Assign(Source);
    return;
  }
  auto* src = static_cast<TCustomImageList*>(Source);
  if (src == this) return;
  delete FImages;
  delete FMasks;
  FImages = FMasks = nullptr;
  // Testing one bitmap is enough because Reserve creates both. This list's links and OnChange
  // handler are not replaced by those of the source.
  if (src->FImages != nullptr) {
    FImages = new TBitmap;
    FImages->Assign(src->FImages);
    FMasks = new TBitmap;
    FMasks->Assign(src->FMasks);
  }
  FWidth = src->FWidth;
  FHeight = src->FHeight;
  FCount = src->FCount;
  FCapacity = src->FCapacity;
  FAllocBy = src->FAllocBy;
  FBkColor = src->FBkColor;
  FBlendColor = src->FBlendColor;
  FDrawingStyle = src->FDrawingStyle;
  FImageType = src->FImageType;
  FMasked = src->FMasked;
  Change();
}

void TCustomImageList::DefineProperties(TFiler* Filer) {
  TComponent::DefineProperties(Filer);
  Filer->DefineBinaryProperty("Bitmap", TStreamProc([this](TStream* Stream) { ReadData(Stream); }),
                              TStreamProc([this](TStream* Stream) { WriteData(Stream); }), FCount > 0);
}

void TCustomImageList::SetSize(int32_t AWidth, int32_t AHeight) {
  // The same limits as in DecodeImageListStream, so a size accepted here can be read back from a
  // form.
  if (AWidth < 1 || AHeight < 1 || AWidth > 32767 || AHeight > 32767 ||
      int64_t(AWidth) * AHeight > (int64_t(1) << 24))
    throw EInvalidOperation("Invalid image list size " + std::to_string(AWidth) + " x " + std::to_string(AHeight));
  if (AWidth == FWidth && AHeight == FHeight) return;
  // The strips are laid out for the old size, so the images are dropped. With FCapacity at 0 the
  // next Reserve builds new strips.
  delete FImages;
  delete FMasks;
  FImages = FMasks = nullptr;
  FCount = FCapacity = 0;
  FWidth = AWidth;
  FHeight = AHeight;
  Change();
}

void TCustomImageList::SetBkColor(TColor Value) {
  if (Value == FBkColor) return;
  FBkColor = Value;
  Change();
}

void TCustomImageList::SetBlendColor(TColor Value) {
  if (Value == FBlendColor) return;
  FBlendColor = Value;
  Change();
}

void TCustomImageList::SetDrawingStyle(TDrawingStyle Value) {
  if (Value < dsFocus || Value > dsTransparent) throw EInvalidOperation("Invalid drawing style " + std::to_string(Value));
  if (Value == FDrawingStyle) return;
  FDrawingStyle = Value;
  Change();
}

void TCustomImageList::SetImageType(TImageType Value) {
  if (Value < itImage || Value > itMask) throw EInvalidOperation("Invalid image type " + std::to_string(Value));
  if (Value == FImageType) return;
  FImageType = Value;
  Change();
}

void TCustomImageList::SetMasked(bool Value) {
  if (Value == FMasked) return;
  FMasked = Value;
  Change();
}

void TCustomImageList::CheckIndex(int32_t Index) const {
  if (Index < 0 || Index >= FCount) throw EInvalidOperation("Invalid ImageList Index");
}

void TCustomImageList::Reserve(int32_t NewCapacity) {
  if (NewCapacity <= FCapacity) return;
  // Grows by at least FAllocBy: with 4 slots and FAllocBy 4, a request for 5 gives 8, while a
  // request for 10 gives 10.
  NewCapacity = std::max(NewCapacity, FCapacity + FAllocBy);
  if (int64_t(NewCapacity) * FHeight * FWidth > kMaxPicturePixels || int64_t(NewCapacity) * FHeight > 0x7FFFFFFF)
    throw EOutOfResources(LoadStr(SOutOfResources));
  if (FImages == nullptr) {
    FImages = new TBitmap;
    FMasks = new TBitmap;
    FMasks->SetMonochrome(true);
  }
  // MakeRoom moves the existing slots after this, so it counts on SetSize keeping the rows already
  // there. FCapacity changes last, so an exception here leaves the old value.
  FImages->SetSize(FWidth, NewCapacity * FHeight);
  FMasks->SetSize(FWidth, NewCapacity * FHeight);
  FCapacity = NewCapacity;
}

void TCustomImageList::CopySlot(int32_t From, int32_t To) {
  BitBlt(FImages->ImageDC(), 0, To * FHeight, FWidth, FHeight, FImages->ImageDC(), 0, From * FHeight, SRCCOPY);
  BitBlt(FMasks->ImageDC(), 0, To * FHeight, FWidth, FHeight, FMasks->ImageDC(), 0, From * FHeight, SRCCOPY);
}

void TCustomImageList::StoreImage(int32_t Slot, TBitmap* Image, int32_t SourceX, int32_t SourceY, TBitmap* Mask,
                                  bool BlackenTransparent) {
  HDC images = FImages->ImageDC();
  HDC masks = FMasks->ImageDC();
  const int32_t top = Slot * FHeight;
  const int32_t w = std::max(0, std::min(FWidth, Image->Width() - SourceX));
  const int32_t h = std::max(0, std::min(FHeight, Image->Height() - SourceY));
  // What the picture does not cover is black and transparent.
  PatBlt(images, 0, top, FWidth, FHeight, BLACKNESS);
  PatBlt(masks, 0, top, FWidth, FHeight, WHITENESS);
  if (w == 0 || h == 0) return;
  // A monochrome picture is copied as black and white.
  SetTextColor(images, 0x000000);
  ::SetBkColor(images, 0xFFFFFF);
  BitBlt(images, 0, top, w, h, Image->ImageDC(), SourceX, SourceY, SRCCOPY);
  if (Mask != nullptr && !Mask->Empty()) {
    // A colour mask counts its white pixels as transparent.
    HDC source = Mask->ImageDC();
    // In a colour-to-monochrome copy GDI turns pixels of the source's background colour white and
    // the rest black. The old colour is put back because the mask belongs to the caller.
    COLORREF back = ::SetBkColor(source, 0xFFFFFF);
    // Opaque first, so the part of the picture that a smaller mask does not reach stays visible.
    PatBlt(masks, 0, top, w, h, BLACKNESS);
    int32_t mw = std::max(0, std::min(w, Mask->Width() - SourceX));
    int32_t mh = std::max(0, std::min(h, Mask->Height() - SourceY));
    BitBlt(masks, 0, top, mw, mh, source, SourceX, SourceY, SRCCOPY);
    ::SetBkColor(source, back);
  } else {
    PatBlt(masks, 0, top, w, h, BLACKNESS);
  }
  if (BlackenTransparent) {
    // images &= ~mask: set mask bits (white) become black, clear ones white.
    SetTextColor(images, 0xFFFFFF);
    ::SetBkColor(images, 0x000000);
    BitBlt(images, 0, top, FWidth, FHeight, masks, 0, top, SRCAND);
  }
}

void TCustomImageList::MakeRoom(int32_t Index, int32_t Slots) {
  Reserve(FCount + Slots);
  // Runs from the last slot down, so that none is overwritten before it is copied: with 3 images
  // and 2 slots opened at 1, slot 2 goes to 4, then 1 to 3. Raising FCount is left to the caller.
  for (int32_t j = FCount - 1; j >= Index; --j) CopySlot(j, j + Slots);
}

int32_t TCustomImageList::InsertImages(int32_t Index, TBitmap* Image, TBitmap* Mask, bool BlackenTransparent) {
  if (Image == nullptr || Image->Empty()) return -1;
  if (Index < 0 || Index > FCount) throw EInvalidOperation("Invalid ImageList Index");
  // A wide picture is cut into several images: 40 pixels at width 16 make 2, and the last 8
  // columns are dropped. A narrower one still makes one image, padded by StoreImage. Rows below
  // FHeight are not used.
  const int32_t n = std::max(1, Image->Width() / FWidth);
  MakeRoom(Index, n);
  for (int32_t i = 0; i < n; ++i) StoreImage(Index + i, Image, i * FWidth, 0, Mask, BlackenTransparent);
  FCount += n;
  Change();
  return Index;
}

int32_t TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) { return InsertImages(FCount, Image, Mask, false); }

int32_t TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  if (Image == nullptr || Image->Empty()) return -1;
  if (MaskColor == clNone) return Add(Image, nullptr);
  HDC source = Image->ImageDC();
  // clDefault takes the colour of the bottom-left pixel as the transparent one.
  COLORREF color = MaskColor == clDefault ? GetPixel(source, 0, Image->Height() - 1) : ColorToColorRef(MaskColor);
  TBitmap mask;
  mask.SetMonochrome(true);
  mask.SetSize(Image->Width(), Image->Height());
  // The mask must be white where the picture is transparent. For black the bits are therefore
  // inverted; for any other colour the white pixels count as transparent.
  if (Image->Monochrome())
    BitBlt(mask.ImageDC(), 0, 0, Image->Width(), Image->Height(), source, 0, 0,
           (color & 0xFFFFFF) == 0 ? NOTSRCCOPY : SRCCOPY);
  else
    MakeColorMask(mask.ImageDC(), 0, 0, Image->Width(), Image->Height(), source, 0, 0, color);
  // StoreImage copies the pixels, so the local mask may go at return. Blackening removes the mask
  // colour from the stored picture.
  return InsertImages(FCount, Image, &mask, true);
}

void TCustomImageList::Insert(int32_t Index, TBitmap* Image, TBitmap* Mask) {
  InsertImages(Index, Image, Mask, false);
}

void TCustomImageList::Replace(int32_t Index, TBitmap* Image, TBitmap* Mask) {
  CheckIndex(Index);
  if (Image == nullptr || Image->Empty()) return;
  StoreImage(Index, Image, 0, 0, Mask, false);
  Change();
}

void TCustomImageList::Delete(int32_t Index) {
  CheckIndex(Index);
  // Runs upwards, the reverse of MakeRoom, because the slots move towards the front. The freed
  // last slot keeps its old pixels until it is reused, and the capacity does not shrink.
  for (int32_t j = Index + 1; j < FCount; ++j) CopySlot(j, j - 1);
  --FCount;
  Change();
}

void TCustomImageList::Clear() {
  delete FImages;
  delete FMasks;
  FImages = FMasks = nullptr;
  FCount = FCapacity = 0;
  Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled) {
  if (Canvas == nullptr || Index < 0 || Index >= FCount) return;
  DoDraw(Index, Canvas, X, Y, Enabled);
}

void TCustomImageList::DoDraw(int32_t Index, TCanvas* Canvas, int32_t X, int32_t Y, bool Enabled) {
  Canvas->Changing();
  // FHandle is read directly below, so the canvas must first make its handle and tools ready.
  Canvas->RequiredState({csHandleValid, csFontValid, csPenValid, csBrushValid});
  HDC dc = Canvas->FHandle;
  if (!Enabled) {
    DrawDisabled(Index, dc, X, Y);
  } else {
    HDC images = FImages->ImageDC();
    HDC masks = FMasks->ImageDC();
    const int32_t top = Index * FHeight;
    if (!FMasked) {
      BitBlt(dc, X, Y, FWidth, FHeight, images, 0, top, SRCCOPY);
    } else {
      // The background is painted before the image because the masked copy leaves transparent
      // pixels alone; dsTransparent keeps what is already on the canvas.
      if (FBkColor != clNone && FDrawingStyle != dsTransparent) {
        HBRUSH back = CreateSolidBrush(ColorToColorRef(FBkColor));
        RECT r{X, Y, X + FWidth, Y + FHeight};
        ::FillRect(dc, &r, back);
        DeleteObject(back);
      }
      MaskedBlt(dc, X, Y, FWidth, FHeight, images, 0, top, masks, 0, top);
    }
  }
  Canvas->Changed();
}

void TCustomImageList::DrawDisabled(int32_t Index, HDC DC, int32_t X, int32_t Y) {
  // The shape: opaque pixels that are not white, black in a monochrome copy.
  TBitmap shape;
  shape.SetMonochrome(true);
  shape.SetSize(FWidth, FHeight);
  HDC shapeDC = shape.ImageDC();
  HDC images = FImages->ImageDC();
  const int32_t top = Index * FHeight;
  COLORREF imagesBack = ::SetBkColor(images, 0xFFFFFF);
  BitBlt(shapeDC, 0, 0, FWidth, FHeight, images, 0, top, SRCCOPY);
  ::SetBkColor(images, imagesBack);
  // The copy above made white pixels 1 and the others 0. The OR sets transparent ones to 1 too, so
  // 0 is left just where something is to be drawn.
  if (FMasked) BitBlt(shapeDC, 0, 0, FWidth, FHeight, FMasks->ImageDC(), 0, top, SRCPAINT);

  HBRUSH highlight = CreateSolidBrush(ColorToColorRef(clBtnHighlight));
  HBRUSH shadow = CreateSolidBrush(ColorToColorRef(clBtnShadow));
  // With these colours the shape's 0 bits reach the raster operation as black and its 1 bits as
  // white, whatever the DC had before.
  COLORREF text = SetTextColor(DC, 0x000000);
  COLORREF back = ::SetBkColor(DC, 0xFFFFFF);
  HGDIOBJ oldBrush = SelectObject(DC, highlight);
  // The highlight goes one pixel down and right, then the shadow covers it at the true position;
  // in the other order the highlight would hide parts of the shadow. Drawing can thus reach one
  // pixel beyond the image's size.
  BitBlt(DC, X + 1, Y + 1, FWidth, FHeight, shapeDC, 0, 0, kBrushWhereBlack);
  SelectObject(DC, shadow);
  BitBlt(DC, X, Y, FWidth, FHeight, shapeDC, 0, 0, kBrushWhereBlack);
  SelectObject(DC, oldBrush);
  SetTextColor(DC, text);
  ::SetBkColor(DC, back);
  DeleteObject(highlight);
  DeleteObject(shadow);
}

void TCustomImageList::GetBitmap(int32_t Index, TBitmap* Image) {
  if (Image == nullptr || Index < 0 || Index >= FCount) return;
  Image->SetSize(FWidth, FHeight);
  Draw(Image->Canvas(), 0, 0, Index);
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
  if (Value == nullptr) return;
  // A link belongs to one list at a time, so it is taken from its former one. Registering it twice
  // adds no second entry.
  if (Value->Sender() != nullptr && Value->Sender() != this) Value->Sender()->UnRegisterChanges(Value);
  Value->SetSender(this);
  if (std::find(FClients.begin(), FClients.end(), Value) == FClients.end()) FClients.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
  auto it = std::find(FClients.begin(), FClients.end(), Value);
  if (it == FClients.end()) return;
  FClients.erase(it);
  Value->SetSender(nullptr);
}

void TCustomImageList::BeginUpdate() { ++FUpdateCount; }

// Changes made during nested updates are reported once, by the call that brings the counter to 0;
// without a change nothing is sent. A surplus call does not take the counter below 0.
void TCustomImageList::EndUpdate() {
  if (FUpdateCount > 0) --FUpdateCount;
  if (FUpdateCount == 0 && FChanged) Change();
}

void TCustomImageList::Change() {
  FChanged = true;
  if (FUpdateCount > 0) return;
  FChanged = false;
  // A link may leave (or others join) while being told: tell the ones
  // registered now that are still registered.
  std::vector<TChangeLink*> clients = FClients;
  for (TChangeLink* link : clients)
    if (std::find(FClients.begin(), FClients.end(), link) != FClients.end()) link->Change();
  if (FOnChange) FOnChange(this);
}

void TCustomImageList::ReadData(TStream* Stream) {
  int32_t start = Stream->Position();
  int32_t available = std::max(0, Stream->Size() - start);
  std::vector<uint8_t> data(static_cast<size_t>(available));
  // Reads to the end of the stream, as the length is known only after decoding; the position is
  // then set just behind the last bitmap.
  Stream->ReadBuffer(data.data(), available);
  TImageListStreamData list = DecodeImageListStream(data.data(), data.size());
  Stream->SetPosition(start + static_cast<int32_t>(list.Consumed));

  // Everything is checked; now replace the images.
  const TImageListHeader& h = list.Header;
  TBitmap grid, gridMask;
  // The bitmaps are made before Clear, so a failure here leaves the current images in place.
  if (h.Count > 0) {
    LoadPicture(grid, list.Images, false);
    if (list.HasMask) LoadPicture(gridMask, list.Mask, true);
  }
  BeginUpdate();
  try {
    // The old strips must go before the size fields change; Reserve then starts from no capacity
    // with the new size.
    Clear();
    FWidth = h.Cx;
    FHeight = h.Cy;
    FBkColor = h.BkColor == CLR_NONE      ? clNone
               : h.BkColor == CLR_DEFAULT ? clDefault
                                          : static_cast<TColor>(h.BkColor & 0xFFFFFF);
    FMasked = (h.Flags & ILC_MASK) != 0;
    if (h.Grow > 0) FAllocBy = h.Grow;
    if (h.Count > 0) {
      Reserve(h.Count);
      const int columns = list.Columns();
      for (int32_t i = 0; i < h.Count; ++i)
        StoreImage(i, &grid, (i % columns) * FWidth, (i / columns) * FHeight, list.HasMask ? &gridMask : nullptr,
                   false);
      // Set after the loop, so an exception in it leaves an empty list and not a half-filled one.
      FCount = h.Count;
    }
    Change();
  } catch (...) {
    // The counter must come down here too, or the list would stay silent afterwards.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCustomImageList::WriteData(TStream* Stream) {
  TImageListHeader h;
  h.Count = static_cast<uint16_t>(FCount);
  h.Allocated = static_cast<uint16_t>(FCount);
  h.Grow = static_cast<uint16_t>(std::min(FAllocBy, 0xFFFF));
  h.Cx = static_cast<uint16_t>(FWidth);
  h.Cy = static_cast<uint16_t>(FHeight);
  // A system colour is written as the RGB value it has now, since ReadData keeps just 24 bits of
  // an ordinary colour.
  h.BkColor = FBkColor == clNone ? CLR_NONE : FBkColor == clDefault ? CLR_DEFAULT : ColorToColorRef(FBkColor);
  h.Flags = static_cast<uint16_t>(ILC_COLORDDB | (FMasked ? ILC_MASK : 0));

  // 5 images take (5 + 3) / 4 = 2 rows; an empty list still gets one, so the bitmaps have a
  // height.
  const int32_t rows = std::max(1, (FCount + kImageListColumns - 1) / kImageListColumns);
  TBmpPicture images, mask;
  images.Width = mask.Width = kImageListColumns * FWidth;
  images.Height = mask.Height = rows * FHeight;
  images.Pixels.assign(static_cast<size_t>(images.Width) * images.Height, 0);
  mask.Pixels.assign(images.Pixels.size(), 0);
  if (FCount > 0) {
    std::vector<COLORREF> strip = FImages->GetPixels();
    std::vector<COLORREF> maskStrip = FMasks->GetPixels();
    for (int32_t i = 0; i < FCount; ++i) {
      const int32_t left = (i % kImageListColumns) * FWidth, top = (i / kImageListColumns) * FHeight;
      for (int32_t y = 0; y < FHeight; ++y)
        for (int32_t x = 0; x < FWidth; ++x) {
          // A strip row is FWidth pixels long, a grid row four times that. With 16 x 16 images,
          // image 5 starts at strip row 80 and lands at x = 16, y = 16 of the grid. Unused cells
          // stay 0.
          size_t from = static_cast<size_t>(i * FHeight + y) * FWidth + x;
          size_t to = static_cast<size_t>(top + y) * images.Width + left + x;
          images.Pixels[to] = SwapRB(strip[from]);
          mask.Pixels[to] = maskStrip[from] & 0xFFFFFF;
        }
    }
  }
  std::vector<uint8_t> data = EncodeImageListStream(h, images, mask);
  Stream->WriteBuffer(data.data(), static_cast<int32_t>(data.size()));
}

// ------------------------------------------------------------- TImageList

namespace {
// Initialised with a constant, so it is ready before the constructors of static objects that may
// call InitializeImgList.
int imgListInitCount = 0;
}

void InitializeImgList() {
  if (imgListInitCount++ > 0) return;
  RegisterClasses({TImageList::StaticClass()});
}

void FinalizeImgList() {
  // A surplus call is ignored; otherwise the class stays registered until the last user is gone.
  if (imgListInitCount == 0 || --imgListInitCount > 0) return;
  UnRegisterClass(TImageList::StaticClass());
}

TImageList::TImageList(int32_t AWidth, int32_t AHeight) : TImageList(nullptr, StaticClass()) {
  SetSize(AWidth, AHeight);
}

// The type name TColor lets forms use colour identifiers, and MinValue 1 matches the lower limit
// in SetSize. The pictures are not listed here because DefineProperties stores them.
void TImageList::PublishProperties(TPropListBuilder& b) {
  b.Integer("BlendColor", &TImageList::BlendColor, &TImageList::SetBlendColor, clNone, "TColor");
  b.Integer("BkColor", &TImageList::BkColor, &TImageList::SetBkColor, clNone, "TColor");
  b.Integer("AllocBy", &TImageList::AllocBy, &TImageList::SetAllocBy, 4);
  b.Enum("DrawingStyle", &TImageList::DrawingStyle, &TImageList::SetDrawingStyle, DrawingStyleType(), dsNormal);
  b.Integer("Height", &TImageList::Height, &TImageList::SetHeight, 16).MinValue = 1;
  b.Enum("ImageType", &TImageList::ImageType, &TImageList::SetImageType, ImageTypeType(), itImage);
  b.Boolean("Masked", &TImageList::Masked, &TImageList::SetMasked, true);
  b.Event<void(TObject*)>("OnChange", &TImageList::OnChange, &TImageList::SetOnChange);
  b.Boolean("ShareImages", &TImageList::ShareImages, &TImageList::SetShareImages, false);
  b.Integer("Width", &TImageList::Width, &TImageList::SetWidth, 16).MinValue = 1;
}
