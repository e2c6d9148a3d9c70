/*
 * Keeps a picture in a GDI bitmap and moves it between that bitmap, a canvas to draw on and BMP
 * bytes. GDI lets a bitmap be selected into one device context at a time, so the canvas's context
 * is made on demand and dropped with FreeContext before the handle is handed out, replaced or read
 * as raw bits. Conversions build the new bitmap first, swap it in with ReplaceHandle and then call
 * Change, so a failure on the way leaves the old picture. Loading runs from DecodeBmp through
 * ReadBmp; saving runs from GetPixels to EncodeBmp.
 */
#include "vcl/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "vcl/BmpFormat.h"
#include "vcl/Canvas.h"
#include "vcl/GraphicsBlit.h"
#include "vcl/Streams.h"
#include "vcl/SysUtils.h"

// The canvas of a bitmap: a memory context with the bitmap selected, made
// on first use and given up when the bitmap's handle is taken or replaced.
class TBitmapCanvas : public TCanvas {
  VCL_CLASS(TBitmapCanvas, TCanvas)
 public:
  explicit TBitmapCanvas(TBitmap* ABitmap) : TCanvas(StaticClass()), FBitmap(ABitmap) {}
  ~TBitmapCanvas() override { FreeContext(); }

  void FreeContext() {
    HDC dc = FContext;
    if (dc == nullptr) return;
    // The canvas lets go of the context before it is deleted, so it does not keep a dead handle.
    SetHandle(nullptr);
    // GDI refuses to delete a bitmap that is still selected, so the context's first bitmap goes
    // back in before the context is deleted.
    if (FOldBitmap != nullptr) SelectObject(dc, FOldBitmap);
    DeleteDC(dc);
    FContext = nullptr;
    FOldBitmap = nullptr;
  }

 protected:
  void CreateHandle() override {
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
    // A bitmap with no handle leaves the context with its default bitmap; FOldBitmap then stays
    // null and FreeContext has nothing to put back.
    FOldBitmap = FBitmap->FHandle != nullptr ? SelectObject(dc, FBitmap->FHandle) : nullptr;
    FContext = dc;
    SetHandle(dc);
  }

 private:
  TBitmap* FBitmap;
  HDC FContext = nullptr;
  HGDIOBJ FOldBitmap = nullptr;
};

namespace {

// Takes 64-bit values so the product cannot wrap: 65536 x 65536 is 2^32, which would be 0 in 32
// bits and pass. A zero side is accepted and means an empty picture.
void CheckSize(int64_t width, int64_t height) {
  if (width < 0 || height < 0 || width * height > kMaxPicturePixels)
    throw EInvalidGraphic("Invalid bitmap size " + std::to_string(width) + " x " + std::to_string(height));
}

// Without bits the pixels start undefined, so callers must paint the whole area before using it.
HBITMAP NewBitmap(int32_t width, int32_t height, bool monochrome, const void* bits = nullptr) {
  HBITMAP h = CreateBitmap(width, height, 1, monochrome ? 1 : 32, bits);
  if (h == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
  return h;
}

// A bitmap deleted at the end of a scope.
class ScopedBitmap {
 public:
  explicit ScopedBitmap(HBITMAP bitmap) : FBitmap(bitmap) {}
  ~ScopedBitmap() { DeleteObject(FBitmap); }
  ScopedBitmap(const ScopedBitmap&) = delete;
  ScopedBitmap& operator=(const ScopedBitmap&) = delete;
  HBITMAP Handle() const { return FBitmap; }
  // Passes ownership to the caller; the destructor then hands null to DeleteObject, which deletes
  // nothing.
  HBITMAP Release() {
    HBITMAP b = FBitmap;
    FBitmap = nullptr;
    return b;
  }

 private:
  HBITMAP FBitmap;
};

// A memory context with a bitmap selected, for the span of one copy.
class ScopedBitmapDC {
 public:
  // The bitmap must not be selected in another context. An object of this class has to end before
  // its bitmap is deleted or given away.
  explicit ScopedBitmapDC(HBITMAP bitmap) : FDC(CreateCompatibleDC(nullptr)) {
    if (FDC == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
    FOld = SelectObject(FDC, bitmap);
  }
  ~ScopedBitmapDC() {
    SelectObject(FDC, FOld);
    DeleteDC(FDC);
  }
  ScopedBitmapDC(const ScopedBitmapDC&) = delete;
  ScopedBitmapDC& operator=(const ScopedBitmapDC&) = delete;
  HDC DC() const { return FDC; }

 private:
  HDC FDC;
  HGDIOBJ FOld = nullptr;
};

// Monochrome overrides the format. pfDevice and pf32bit both fall to the default of 32.
int BitCountOf(TPixelFormat format, bool monochrome) {
  if (monochrome) return 1;
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit: return 15;
    case pf16bit: return 16;
    case pf24bit: return 24;
    default: return 32;
  }
}

// 15 is not a bit count found in files; DecodeBmp reports it for 16-bit pixels laid out as 5-5-5.
TPixelFormat FormatOfBitCount(int bits) {
  switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 15: return pf15bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    default: return pf32bit;
  }
}

// Converts between 0x00RRGGBB and COLORREF's 0x00BBGGRR in either direction, clearing the top
// byte: 0xFF8000 becomes 0x0080FF and back.
uint32_t SwapRB(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

}  // namespace

TBitmap::TBitmap(TClass cls) : TGraphic(cls) {}

TBitmap::~TBitmap() {
  // The canvas goes first, because its destructor takes the bitmap out of the context and so lets
  // DeleteObject succeed.
  delete FCanvas;
  if (FHandle != nullptr) DeleteObject(FHandle);
}

TCanvas* TBitmap::Canvas() {
  if (FCanvas == nullptr) {
    FCanvas = new TBitmapCanvas(this);
    // Drawing on the canvas is thereby reported as a change of the bitmap. The canvas is kept
    // until the destructor, so its font and brush outlive the contexts it makes.
    FCanvas->SetOnChange([this](TObject*) { Change(); });
  }
  return FCanvas;
}

// Makes the canvas if needed and has it supply a valid context. The bitmap stays selected there
// until FreeContext.
HDC TBitmap::ImageDC() {
  TCanvas* canvas = Canvas();
  canvas->RequiredState({csHandleValid});
  return canvas->FHandle;
}

void TBitmap::FreeContext() {
  if (FCanvas != nullptr) FCanvas->FreeContext();
}

HBITMAP TBitmap::Handle() {
  FreeContext();
  return FHandle;
}

// Takes ownership of NewHandle. The context is freed before the old bitmap is deleted, since a
// selected bitmap cannot be. Change is left to the callers, which first bring format and colour
// table into line with the new picture.
void TBitmap::ReplaceHandle(HBITMAP NewHandle, int32_t AWidth, int32_t AHeight, bool AMonochrome) {
  FreeContext();
  if (FHandle != nullptr && FHandle != NewHandle) DeleteObject(FHandle);
  FHandle = NewHandle;
  FWidth = AWidth;
  FHeight = AHeight;
  FMonochrome = AMonochrome;
}

// Builds a separate bitmap, owned by the caller, and leaves the current one as it is. The inner
// block ends before Release so that the result is no longer selected in a context.
HBITMAP TBitmap::CopyImage(int32_t AWidth, int32_t AHeight, bool AMonochrome) {
  ScopedBitmap copy(NewBitmap(AWidth, AHeight, AMonochrome));
  {
    ScopedBitmapDC dest(copy.Handle());
    COLORREF fontColor = 0x000000, brushColor = 0xFFFFFF;
    // FCanvas must be tested before ImageDC is called below, because ImageDC creates a canvas and
    // the choice between brush and plain white would be lost.
    if (FCanvas != nullptr) {
      fontColor = ColorToColorRef(FCanvas->Font()->Color());
      brushColor = ColorToColorRef(FCanvas->Brush()->Color());
      RECT all{0, 0, AWidth, AHeight};
      ::FillRect(dest.DC(), &all, FCanvas->Brush()->Handle());
    } else {
      PatBlt(dest.DC(), 0, 0, AWidth, AHeight, WHITENESS);
    }
    if (FHandle != nullptr && !Empty()) {
      HDC source = ImageDC();
      // Colour -> monochrome: pixels of the source's background colour
      // become white. Monochrome -> colour: black takes the destination's
      // text colour, white its background colour.
      COLORREF oldBack = SetBkColor(source, brushColor);
      COLORREF oldText = SetTextColor(source, fontColor);
      SetTextColor(dest.DC(), fontColor);
      SetBkColor(dest.DC(), brushColor);
      // Copies just the common area: going from 10 x 10 to 15 x 8 copies 10 x 8, and the columns
      // 10 to 14 keep the fill.
      BitBlt(dest.DC(), 0, 0, std::min(AWidth, FWidth), std::min(AHeight, FHeight), source, 0, 0, SRCCOPY);
      // The source context belongs to the canvas and lives on, so its colours are put back.
      SetBkColor(source, oldBack);
      SetTextColor(source, oldText);
    }
  }
  return copy.Release();
}

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight) {
  CheckSize(AWidth, AHeight);
  if (AWidth == FWidth && AHeight == FHeight) return;
  // With one side zero there is no image, yet the sizes are stored. SetWidth(100) on an empty
  // bitmap records 100 x 0, and SetHeight(50) then creates the 100 x 50 bitmap, filled with the
  // background.
  HBITMAP image = AWidth > 0 && AHeight > 0 ? CopyImage(AWidth, AHeight, FMonochrome) : nullptr;
  ReplaceHandle(image, AWidth, AHeight, FMonochrome);
  Change();
}

void TBitmap::SetHandle(HBITMAP Value) {
  if (Value == FHandle) return;
  BITMAP bm{};
  // A result of 0 means the handle is not a bitmap; this is found out before the current picture
  // is touched. A null Value skips the query and empties the bitmap.
  if (Value != nullptr && GetObjectA(Value, sizeof(bm), &bm) == 0)
    throw EInvalidGraphicOperation("Invalid bitmap handle");
  bool mono = Value != nullptr && bm.bmBitsPixel == 1;
  ReplaceHandle(Value, Value ? bm.bmWidth : 0, Value ? bm.bmHeight : 0, mono);
  FPixelFormat = mono ? pf1bit : pfDevice;
  FColorTable.clear();
  Change();
}

HBITMAP TBitmap::ReleaseHandle() {
  FreeContext();
  HBITMAP released = FHandle;
  if (released == nullptr) return nullptr;
  // If the copy throws, FHandle is unchanged and the bitmap still owns its picture.
  HBITMAP copy = CopyImage(FWidth, FHeight, FMonochrome);
  // CopyImage selected the old handle into the canvas's context again through ImageDC, so it must
  // be taken out a second time before the caller gets it. The picture looks the same afterwards,
  // so Change is not called.
  FreeContext();
  FHandle = copy;
  return released;
}

void TBitmap::Assign(TPersistent* Source) {
  // Emptying resets size, format and colour table but keeps the transparency settings.
  if (Source == nullptr) {
    ReplaceHandle(nullptr, 0, 0, false);
    FPixelFormat = pfDevice;
    FColorTable.clear();
    Change();
    return;
  }
  if (!Source->InheritsFrom(TBitmap::StaticClass())) {
    TGraphic::Assign(Source);
    return;
  }
  auto* src = static_cast<TBitmap*>(Source);
  if (src == this) return;
  HBITMAP copy = nullptr;
  // A source with a zero side has no image to copy, but its sizes and settings are still taken
  // over below.
  if (src->FHandle != nullptr && !src->Empty()) {
    ScopedBitmap image(NewBitmap(src->FWidth, src->FHeight, src->FMonochrome));
    {
      ScopedBitmapDC dest(image.Handle());
      // Both bitmaps have the same depth, so this is a plain copy without the colour conversion
      // CopyImage does.
      BitBlt(dest.DC(), 0, 0, src->FWidth, src->FHeight, src->ImageDC(), 0, 0, SRCCOPY);
    }
    copy = image.Release();
  }
  ReplaceHandle(copy, src->FWidth, src->FHeight, src->FMonochrome);
  FPixelFormat = src->FPixelFormat;
  FColorTable = src->FColorTable;
  FTransparent = src->FTransparent;
  FTransparentColor = src->FTransparentColor;
  FTransparentMode = src->FTransparentMode;
  Change();
}

void TBitmap::SetMonochrome(bool Value) {
  if (Value == FMonochrome) return;
  // Value, not FMonochrome, is passed on: the conversion happens in the blit between bitmaps of
  // different depth.
  HBITMAP image = Empty() ? nullptr : CopyImage(FWidth, FHeight, Value);
  ReplaceHandle(image, FWidth, FHeight, Value);
  FPixelFormat = Value ? pf1bit : pfDevice;
  FColorTable.clear();
  Change();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
  if (Value < pfDevice || Value >= pfCustom) throw EInvalidGraphic("Invalid pixel format");
  if (Value == FPixelFormat) return;
  // SetMonochrome also sets the format, clears the table and reports the change.
  if (Value == pf1bit) {
    SetMonochrome(true);
    return;
  }
  // Colour bitmaps are held at 32 bits whatever their format, so pixels need converting just when
  // leaving monochrome. Going from pf32bit to pf8bit loses no colour here; the reduction happens
  // on saving.
  if (FMonochrome) {
    HBITMAP image = Empty() ? nullptr : CopyImage(FWidth, FHeight, false);
    ReplaceHandle(image, FWidth, FHeight, false);
  }
  FPixelFormat = Value;
  // The table belonged to the former format; with it gone, the next indexed save builds one from
  // the pixels.
  FColorTable.clear();
  Change();
}

TColor TBitmap::TransparentColor() {
  // A fixed mode whose colour is still clDefault falls through to the corner pixel, as in
  // automatic mode.
  if (FTransparentMode == tmFixed && FTransparentColor != clDefault) return FTransparentColor;
  if (Empty()) return clDefault;
  return static_cast<TColor>(GetPixel(ImageDC(), 0, FHeight - 1));
}

// Colour and mode move together: clDefault selects tmAuto, another colour selects tmFixed.
void TBitmap::SetTransparentColor(TColor Value) {
  if (Value == FTransparentColor && FTransparentMode == (Value == clDefault ? tmAuto : tmFixed)) return;
  FTransparentColor = Value;
  FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
  Change();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
  if (Value == FTransparentMode) return;
  if (Value == tmAuto) FTransparentColor = clDefault;
  FTransparentMode = Value;
  Change();
}

std::vector<COLORREF> TBitmap::GetPixels() {
  std::vector<COLORREF> pixels;
  if (Empty() || FHandle == nullptr) return pixels;
  // GetDIBits requires that the bitmap is not selected into a device context.
  FreeContext();
  pixels.resize(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = FWidth;
  // A negative height asks for the top row first. At 32 bits a row has no padding, so the vector
  // matches the buffer exactly.
  info.bmiHeader.biHeight = -FHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC dc = CreateCompatibleDC(nullptr);
  int lines = GetDIBits(dc, FHandle, 0, static_cast<UINT>(FHeight), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  if (lines != FHeight) throw EInvalidGraphicOperation("Cannot read the bitmap's pixels");
  // GetDIBits delivers 0x00RRGGBB with an undefined top byte, hence the mask before the swap.
  for (COLORREF& p : pixels) p = SwapRB(p & 0xFFFFFF);
  return pixels;
}

size_t TBitmap::ReadBmp(const uint8_t* Data, size_t Size) {
  size_t consumed = 0;
  // Malformed data throws here, before the current picture is touched.
  TBmpPicture pic = DecodeBmp(Data, Size, &consumed);
  bool mono = pic.IsMonochrome();
  HBITMAP image;
  if (mono) {
    // CreateBitmap wants monochrome rows padded to 16 bits: a width of 17 gives 32 / 16 * 2 = 4
    // bytes.
    size_t stride = (static_cast<size_t>(pic.Width) + 15) / 16 * 2;
    std::vector<uint8_t> bits(stride * static_cast<size_t>(pic.Height), 0);
    // A set bit is white and the leftmost pixel is the high bit: x = 10 sets 0x20 in byte 1. Going
    // by colour instead of index makes the order of the file's table irrelevant.
    for (int32_t y = 0; y < pic.Height; ++y)
      for (int32_t x = 0; x < pic.Width; ++x)
        if ((pic.Pixels[static_cast<size_t>(y) * pic.Width + x] & 0xFFFFFF) == 0xFFFFFF)
          bits[static_cast<size_t>(y) * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    image = NewBitmap(pic.Width, pic.Height, true, bits.data());
  } else {
    image = NewBitmap(pic.Width, pic.Height, false, pic.Pixels.data());
  }
  ReplaceHandle(image, pic.Width, pic.Height, mono);
  FPixelFormat = FormatOfBitCount(pic.BitCount);
  FColorTable.clear();
  // A monochrome picture needs no kept table, since SaveToStream writes a fixed one.
  if (!mono && pic.BitCount <= 8)
    for (uint32_t c : pic.ColorTable) FColorTable.push_back(SwapRB(c));
  Change();
  return consumed;
}

void TBitmap::LoadFromStream(TStream* Stream) {
  int32_t start = Stream->Position();
  // The file's length is known only after decoding, so the rest of the stream is read and the
  // position then moved back to just after the file.
  int32_t available = std::max(0, Stream->Size() - start);
  std::vector<uint8_t> data(static_cast<size_t>(available));
  Stream->ReadBuffer(data.data(), available);
  size_t consumed = ReadBmp(data.data(), data.size());
  Stream->SetPosition(start + static_cast<int32_t>(consumed));
}

void TBitmap::SaveToStream(TStream* Stream) {
  // Writing nothing for an empty bitmap lets WriteData store a size of 0, which ReadData turns
  // back into an empty bitmap.
  if (Empty()) return;
  std::vector<COLORREF> colors = GetPixels();
  std::vector<uint32_t> pixels(colors.size());
  std::transform(colors.begin(), colors.end(), pixels.begin(), SwapRB);
  int bits = BitCountOf(FPixelFormat, FMonochrome);
  // Left empty, this makes EncodeBmp build a table itself. The kept table is used when it fits the
  // depth, such as up to 16 colours at 4 bits.
  std::vector<uint32_t> table;
  if (FMonochrome) {
    table = {0x000000, 0xFFFFFF};
  } else if (bits <= 8 && !FColorTable.empty() && FColorTable.size() <= (size_t(1) << bits)) {
    for (COLORREF c : FColorTable) table.push_back(SwapRB(c));
  }
  std::vector<uint8_t> file = EncodeBmp(FWidth, FHeight, bits, pixels, table);
  Stream->WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
}

void TBitmap::ReadData(TStream* Stream) {
  uint8_t sizeBytes[4];
  if (Stream->Read(sizeBytes, 4) != 4) throw EInvalidGraphic("Bitmap image is not valid: the Data size is truncated");
  uint32_t size = uint32_t(sizeBytes[0]) | (uint32_t(sizeBytes[1]) << 8) | (uint32_t(sizeBytes[2]) << 16) |
                  (uint32_t(sizeBytes[3]) << 24);
  // Compared in 64 bits, as a size above 2^31 would turn negative in 32. The check precedes the
  // allocation, so a false size cannot demand a huge buffer.
  int64_t available = static_cast<int64_t>(Stream->Size()) - Stream->Position();
  if (static_cast<int64_t>(size) > available)
    throw EInvalidGraphic("Bitmap image is not valid: the Data holds " + std::to_string(available) +
                          " bytes, its size says " + std::to_string(size));
  if (size == 0) {
    Assign(nullptr);
    return;
  }
  std::vector<uint8_t> data(size);
  // Exactly size bytes are taken, whatever ReadBmp consumes, so the stream ends up at the data
  // that follows.
  Stream->ReadBuffer(data.data(), static_cast<int32_t>(size));
  ReadBmp(data.data(), data.size());
}

void TBitmap::WriteData(TStream* Stream) {
  // The size comes before the file, so the file is first built in memory to measure it.
  TMemoryStream file;
  SaveToStream(&file);
  uint32_t size = static_cast<uint32_t>(file.Size());
  uint8_t sizeBytes[4] = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                          static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)};
  Stream->WriteBuffer(sizeBytes, 4);
  if (size != 0) Stream->WriteBuffer(file.Memory(), static_cast<int32_t>(size));
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (Empty() || FHandle == nullptr) return;
  ACanvas->RequiredState({csHandleValid, csFontValid, csPenValid, csBrushValid});
  HDC dest = ACanvas->FHandle;
  HDC source = ImageDC();
  const int32_t w = Rect.Width(), h = Rect.Height();
  const bool stretched = w != FWidth || h != FHeight;
  // The opaque path follows the canvas's CopyMode; the transparent path does not use it.
  if (!Transparent()) {
    if (stretched)
      StretchBlt(dest, Rect.left, Rect.top, w, h, source, 0, 0, FWidth, FHeight, static_cast<DWORD>(ACanvas->CopyMode()));
    else
      BitBlt(dest, Rect.left, Rect.top, w, h, source, 0, 0, static_cast<DWORD>(ACanvas->CopyMode()));
    return;
  }
  // The masked path may create bitmaps of the drawn size, so that size must be positive and within
  // the pixel limit.
  if (w <= 0 || h <= 0) return;
  CheckSize(w, h);
  // Transparent: a mask of the transparent colour (set = left out), then a
  // masked copy, both at the drawn size.
  COLORREF transparent = ColorToColorRef(TransparentColor());
  ScopedBitmap mask(NewBitmap(FWidth, FHeight, true));
  ScopedBitmapDC maskDC(mask.Handle());
  // A monochrome source already is a mask: white pixels are set, which leaves white out. For black
  // the copy is inverted so that the black pixels become the set ones.
  if (FMonochrome)
    BitBlt(maskDC.DC(), 0, 0, FWidth, FHeight, source, 0, 0, transparent == 0 ? NOTSRCCOPY : SRCCOPY);
  else
    MakeColorMask(maskDC.DC(), 0, 0, FWidth, FHeight, source, 0, 0, transparent);
  if (!stretched) {
    MaskedBlt(dest, Rect.left, Rect.top, w, h, source, 0, 0, maskDC.DC(), 0, 0);
    return;
  }
  // The masked copy takes one width and height for both image and mask, so both are scaled
  // beforehand.
  ScopedBitmap sizedImage(NewBitmap(w, h, FMonochrome));
  ScopedBitmap sizedMask(NewBitmap(w, h, true));
  // Declared after the bitmaps, these contexts are destroyed first, which deselects the bitmaps
  // before they are deleted.
  ScopedBitmapDC imageDC(sizedImage.Handle()), sizedMaskDC(sizedMask.Handle());
  StretchBlt(imageDC.DC(), 0, 0, w, h, source, 0, 0, FWidth, FHeight, SRCCOPY);
  StretchBlt(sizedMaskDC.DC(), 0, 0, w, h, maskDC.DC(), 0, 0, FWidth, FHeight, SRCCOPY);
  MaskedBlt(dest, Rect.left, Rect.top, w, h, imageDC.DC(), 0, 0, sizedMaskDC.DC(), 0, 0);
}
