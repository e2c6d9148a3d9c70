// The GDI object table, stock objects and the object calls of Win32
// (SelectObject, DeleteObject, GetObjectA, GetObjectType, GetStockObject,
// GetCurrentObject).
#include "win32/GdiObjects.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "win32/GdiDc.h"

namespace Gdi {
namespace {

// Keeps GDI objects in one table indexed by handle value and implements the calls that select,
// delete and describe them. Insert hands out a slot, Find resolves a handle and Erase frees it.
// Selecting an object into a DC raises its selectCount through Retain, and Release lowers it again
// and finishes a deletion that had to wait. Stock objects sit in the same table, are built
// together on first use and are protected by their stock flag.
constexpr uintptr_t kFirstHandle = 256;
constexpr uintptr_t kHandleLimit = 65536;

struct Table {
  // The slots are allocated at full size up front and own their objects by pointer, so an Object*
  // stays valid until its handle is erased.
  std::vector<std::unique_ptr<Object>> slots = std::vector<std::unique_ptr<Object>>(kHandleLimit);
  uintptr_t nextFresh = kFirstHandle;
  std::deque<uint16_t> freed;
};

Table& TheTable() {
  static Table table;
  return table;
}

// Covers the indices up to DC_PEN (19). Entries that TheStock does not fill, such as
// DEFAULT_PALETTE, stay null.
constexpr int kStockCount = 20;

struct Stock {
  HGDIOBJ objects[kStockCount] = {};
  HBITMAP bitmap = nullptr;
};

// The stock flag makes DeleteObject report success without erasing, so a program that deletes a
// stock object does no harm to other users of it.
HGDIOBJ MakeStock(std::unique_ptr<Object> o) {
  o->stock = true;
  return Insert(std::move(o));
}

// With dc set, RealizeBrush takes the colour from the DC's state and ignores the one stored here.
HGDIOBJ StockBrush(UINT style, COLORREF color, bool dc = false) {
  auto b = std::make_unique<BrushObj>();
  b->kind = Kind::Brush;
  b->log.lbStyle = style;
  b->log.lbColor = color;
  b->dcBrush = dc;
  return MakeStock(std::move(b));
}

HGDIOBJ StockPen(UINT style, COLORREF color, bool dc = false) {
  auto p = std::make_unique<PenObj>();
  p->kind = Kind::Pen;
  p->log.lopnStyle = style;
  p->log.lopnWidth = {1, 0};
  p->log.lopnColor = color;
  p->dcPen = dc;
  return MakeStock(std::move(p));
}

HGDIOBJ StockFont(const char* face, LONG height, LONG weight, BYTE pitch) {
  auto f = std::make_unique<FontObj>();
  f->kind = Kind::Font;
  f->log.lfHeight = height;
  f->log.lfWeight = weight;
  f->log.lfPitchAndFamily = pitch;
  // Copying at most LF_FACESIZE - 1 characters into the zeroed log leaves the terminator in place.
  std::strncpy(f->log.lfFaceName, face, LF_FACESIZE - 1);
  return MakeStock(std::move(f));
}

Stock& TheStock() {
  static Stock stock = [] {
    Stock s;
    s.objects[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
    s.objects[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
    s.objects[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
    s.objects[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
    s.objects[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
    s.objects[NULL_BRUSH] = StockBrush(BS_NULL, 0);
    s.objects[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
    s.objects[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
    s.objects[NULL_PEN] = StockPen(PS_NULL, 0);
    s.objects[OEM_FIXED_FONT] = StockFont("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    s.objects[ANSI_FIXED_FONT] = StockFont("Courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    s.objects[ANSI_VAR_FONT] = StockFont("MS Sans Serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    s.objects[SYSTEM_FONT] = StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    s.objects[DEVICE_DEFAULT_FONT] = StockFont("System", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    s.objects[SYSTEM_FIXED_FONT] = StockFont("Fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    // A negative height asks for a character height, without internal leading; the positive
    // heights above are cell heights.
    s.objects[DEFAULT_GUI_FONT] = StockFont("MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    s.objects[DC_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255), true);
    s.objects[DC_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0), true);
    auto bm = std::make_unique<BitmapObj>();
    bm->kind = Kind::Bitmap;
    bm->width = 1;
    bm->height = 1;
    bm->monochrome = true;
    bm->pixels.assign(1, 0);
    // base points into the vector's own storage. It stays valid because the object is handed on by
    // pointer and its pixels are not resized.
    bm->base = bm->pixels.data();
    bm->stride = 1;
    s.bitmap = static_cast<HBITMAP>(MakeStock(std::move(bm)));
    return s;
  }();
  return stock;
}

}  // namespace

// Takes ownership; if the table is full, the object is destroyed and the result is null. Fresh
// values are used up first, so a freed one comes back only after 65280 handles (256 to 65535) have
// been given out.
HGDIOBJ Insert(std::unique_ptr<Object> object) {
  Table& t = TheTable();
  uintptr_t index;
  if (t.nextFresh < kHandleLimit) {
    index = t.nextFresh++;
  } else if (!t.freed.empty()) {
    index = t.freed.front();
    t.freed.pop_front();
  } else {
    return nullptr;  // table full: out of GDI resources
  }
  t.slots[index] = std::move(object);
  return reinterpret_cast<HGDIOBJ>(index);
}

// An erased slot holds null, so a stale handle finds nothing until its value is reused.
Object* Find(HGDIOBJ handle) {
  uintptr_t index = reinterpret_cast<uintptr_t>(handle);
  if (index < kFirstHandle || index >= kHandleLimit) return nullptr;
  return TheTable().slots[index].get();
}

void Erase(HGDIOBJ handle) {
  uintptr_t index = reinterpret_cast<uintptr_t>(handle);
  if (index < kFirstHandle || index >= kHandleLimit) return;
  Table& t = TheTable();
  // Erasing an empty slot must stop here: a second entry in freed would later give two objects the
  // same handle.
  if (!t.slots[index]) return;
  t.slots[index].reset();
  t.freed.push_back(static_cast<uint16_t>(index));
}

// Null and unknown handles are ignored, which lets RetainState pass the null bitmap of a window
// DC.
void Retain(HGDIOBJ handle) {
  if (Object* o = Find(handle)) ++o->selectCount;
}

void Release(HGDIOBJ handle) {
  Object* o = Find(handle);
  if (!o || o->selectCount == 0) return;
  // The rest runs when the last holder lets go: a bitmap becomes free for another DC, and an
  // object deleted while selected is erased. After that, o must not be used.
  if (--o->selectCount > 0) return;
  if (o->kind == Kind::Bitmap) static_cast<BitmapObj*>(o)->ownerDc = nullptr;
  if (o->deletePending) Erase(handle);
}

void RetainState(const DcState& s) {
  Retain(s.bitmap);
  Retain(s.brush);
  Retain(s.pen);
  Retain(s.font);
}

void ReleaseState(const DcState& s) {
  Release(s.bitmap);
  Release(s.brush);
  Release(s.pen);
  Release(s.font);
}

HBITMAP StockBitmap() { return TheStock().bitmap; }

// Fills in the handles without retaining them; the counts change through RetainState.
DcState DefaultState(bool memory) {
  Stock& s = TheStock();
  DcState state;
  state.bitmap = memory ? s.bitmap : nullptr;
  state.brush = static_cast<HBRUSH>(s.objects[WHITE_BRUSH]);
  state.pen = static_cast<HPEN>(s.objects[BLACK_PEN]);
  state.font = static_cast<HFONT>(s.objects[SYSTEM_FONT]);
  return state;
}

}  // namespace Gdi

using namespace Gdi;

HGDIOBJ GetStockObject(int i) {
  if (i < 0 || i >= kStockCount) return nullptr;
  return TheStock().objects[i];
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
  DcObj* dc = Lookup<DcObj>(hdc);
  Object* o = Find(h);
  if (!dc || !o) return nullptr;
  HGDIOBJ* slot = nullptr;
  switch (o->kind) {
    // A region is not held in a slot of the DC state. The result is the region type from
    // SelectClipRgn, not a previous handle.
    case Kind::Region: {
      int type = SelectClipRgn(hdc, static_cast<HRGN>(h));
      return type == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(type));
    }
    case Kind::Bitmap: {
      auto* bm = static_cast<BitmapObj*>(o);
      // Bitmaps go into memory DCs only, and into one DC at a time. The stock bitmap gets no
      // owner, so many DCs can hold it at once.
      if (!dc->memory) return nullptr;
      if (bm->ownerDc && bm->ownerDc != hdc) return nullptr;  // selected elsewhere
      slot = reinterpret_cast<HGDIOBJ*>(&dc->state.bitmap);
      if (*slot != h && !bm->stock) bm->ownerDc = hdc;
      break;
    }
    case Kind::Brush: slot = reinterpret_cast<HGDIOBJ*>(&dc->state.brush); break;
    case Kind::Pen: slot = reinterpret_cast<HGDIOBJ*>(&dc->state.pen); break;
    case Kind::Font: slot = reinterpret_cast<HGDIOBJ*>(&dc->state.font); break;
    default: return nullptr;
  }
  HGDIOBJ previous = *slot;
  // Selecting the current object again changes no counts.
  if (previous == h) return previous;
  Retain(h);
  *slot = h;
  // If the previous object was deleted while selected and this was its last holder, it is erased
  // here and the returned handle no longer resolves.
  Release(previous);
  return previous;
}

// DCs are refused. A selected bitmap is refused too, while a selected pen, brush or font is marked
// and goes with its last Release; deleting it again before then fails.
BOOL DeleteObject(HGDIOBJ h) {
  Object* o = Find(h);
  if (!o || o->kind == Kind::Dc) return FALSE;
  if (o->stock) return TRUE;
  if (o->deletePending) return FALSE;
  if (o->selectCount > 0) {
    if (o->kind == Kind::Bitmap) return FALSE;
    o->deletePending = true;
    return TRUE;
  }
  Erase(h);
  return TRUE;
}

DWORD GetObjectType(HGDIOBJ h) {
  Object* o = Find(h);
  if (!o) return 0;
  switch (o->kind) {
    case Kind::Pen: return OBJ_PEN;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Dc: return static_cast<DcObj*>(o)->memory ? OBJ_MEMDC : OBJ_DC;
    case Kind::Font: return OBJ_FONT;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::Region: return OBJ_REGION;
    default: return 0;
  }
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP:
      if (dc->memory) return dc->state.bitmap;
      // A window DC has no selected bitmap, so the surface it draws on is reported, or the screen
      // bitmap if it has none.
      return dc->target.surface ? dc->target.surface : ScreenBitmap();
    default: return nullptr;
  }
}

namespace {

// A null pv asks for the size needed. Otherwise at most c bytes are copied, so a small buffer
// receives the start of the structure.
int CopyOut(const void* data, int size, int c, LPVOID pv) {
  if (!pv) return size;
  if (c <= 0) return 0;
  int n = std::min(c, size);
  std::memcpy(pv, data, static_cast<size_t>(n));
  return n;
}

BITMAP DescribeBitmap(const BitmapObj& bm) {
  BITMAP b{};
  b.bmType = 0;
  b.bmWidth = bm.width;
  b.bmHeight = bm.height;
  b.bmPlanes = 1;
  b.bmBitsPixel = bm.monochrome ? 1 : 32;
  // Monochrome rows are rounded up to 16 bits: a width of 17 gives ((17 + 15) / 16) * 2 = 4 bytes.
  b.bmWidthBytes = bm.monochrome ? ((bm.width + 15) / 16) * 2 : bm.width * 4;
  if (bm.dibSection) {
    b.bmWidthBytes = bm.width * 4;
    // bmBits has to be the lowest address of the pixels. With a negative stride that is the bottom
    // row, since row 0 lies last in memory.
    b.bmBits = bm.stride < 0 ? const_cast<uint32_t*>(bm.Row(bm.height - 1)) : bm.base;
  }
  return b;
}

}  // namespace

int GetObjectA(HGDIOBJ h, int c, LPVOID pv) {
  Object* o = Find(h);
  if (!o) return 0;
  switch (o->kind) {
    case Kind::Bitmap: {
      auto* bm = static_cast<BitmapObj*>(o);
      // A buffer too small for a DIBSECTION gets the plain BITMAP below.
      if (bm->dibSection && (c >= static_cast<int>(sizeof(DIBSECTION)) || !pv)) {
        DIBSECTION ds{};
        ds.dsBm = DescribeBitmap(*bm);
        ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
        ds.dsBmih.biWidth = bm->width;
        // In a DIB header a positive height means bottom-up rows, which matches a negative stride
        // here.
        ds.dsBmih.biHeight = bm->stride < 0 ? bm->height : -bm->height;
        ds.dsBmih.biPlanes = 1;
        ds.dsBmih.biBitCount = 32;
        ds.dsBmih.biCompression = BI_RGB;
        ds.dsBmih.biSizeImage = static_cast<DWORD>(bm->width) * 4 * static_cast<DWORD>(bm->height);
        if (!pv) return sizeof(DIBSECTION);
        return CopyOut(&ds, sizeof ds, c, pv);
      }
      BITMAP b = DescribeBitmap(*bm);
      return CopyOut(&b, sizeof b, c, pv);
    }
    case Kind::Pen: return CopyOut(&static_cast<PenObj*>(o)->log, sizeof(LOGPEN), c, pv);
    case Kind::Brush: return CopyOut(&static_cast<BrushObj*>(o)->log, sizeof(LOGBRUSH), c, pv);
    case Kind::Font: return CopyOut(&static_cast<FontObj*>(o)->log, sizeof(LOGFONTA), c, pv);
    default: return 0;
  }
}
