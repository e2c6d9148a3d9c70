// Internal: the GDI object table and the objects behind GDI handles.
//
// One table holds every GDI object (DCs, bitmaps, brushes, pens, fonts,
// regions), each slot tagged with its kind, so a handle of one kind passed
// where another is expected fails like Win32. Handle values run from 256 to
// 65535; freed values are reused first in, first out, which keeps a stale
// handle from naming a new object for as long as possible.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "win32/GdiSurface.h"
#include "win32/WinGdi.h"

namespace Gdi {

class RealFont;

enum class Kind : uint8_t { None = 0, Pen, Brush, Dc, Font, Bitmap, Region };

struct Object {
  virtual ~Object() = default;
  Kind kind = Kind::None;
  bool stock = false;           // stock objects and system-colour brushes: never deleted
  int selectCount = 0;          // how many DC states hold it
  bool deletePending = false;   // DeleteObject while selected: goes when released
};

struct BitmapObj : Object {
  int width = 0;
  int height = 0;
  bool monochrome = false;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB; monochrome: 0 or 0xFFFFFF
  uint32_t* base = nullptr;      // row 0
  ptrdiff_t stride = 0;          // pixels; negative for a bottom-up DIB section
  bool dibSection = false;
  HDC ownerDc = nullptr;         // the memory DC it is selected into
  uint32_t* Row(int y) { return base + stride * y; }
  const uint32_t* Row(int y) const { return base + stride * y; }
};

struct BrushObj : Object {
  LOGBRUSH log{};
  // BS_PATTERN: the pattern's pixels (copied at creation); monochrome
  // patterns take the DC's text (0) and background (1) colours when used.
  std::vector<uint32_t> pattern;
  int patternWidth = 0;
  int patternHeight = 0;
  bool monochromePattern = false;
  bool dcBrush = false;  // DC_BRUSH: colour from SetDCBrushColor
};

struct PenObj : Object {
  LOGPEN log{};
  bool dcPen = false;  // DC_PEN: colour from SetDCPenColor
};

struct FontObj : Object {
  LOGFONTA log{};
  std::shared_ptr<RealFont> real;  // realized on first use
};

struct RegionObj : Object {
  RECT rect{0, 0, 0, 0};
};

struct DcState {
  HBITMAP bitmap = nullptr;  // memory DCs only
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  HFONT font = nullptr;
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int stretchMode = BLACKONWHITE;
  UINT textAlign = TA_LEFT | TA_TOP;
  POINT viewportOrg{0, 0};
  POINT windowOrg{0, 0};
  POINT brushOrg{0, 0};
  POINT position{0, 0};
  bool hasClip = false;
  RECT clip{0, 0, 0, 0};  // device coordinates
  COLORREF dcBrushColor = 0xFFFFFF;
  COLORREF dcPenColor = 0x000000;
};

struct DcObj : Object {
  bool memory = true;          // false: draws on a surface (window / screen DC)
  WindowDcTarget target;       // surface DCs
  HWND window = nullptr;
  DcState state;
  std::vector<DcState> saved;  // SaveDC stack
};

// ---- the table
HGDIOBJ Insert(std::unique_ptr<Object> object);
Object* Find(HGDIOBJ handle);  // nullptr for a bad or stale handle
void Erase(HGDIOBJ handle);

template <class T>
Kind KindOf();
template <> inline Kind KindOf<BitmapObj>() { return Kind::Bitmap; }
template <> inline Kind KindOf<BrushObj>() { return Kind::Brush; }
template <> inline Kind KindOf<PenObj>() { return Kind::Pen; }
template <> inline Kind KindOf<FontObj>() { return Kind::Font; }
template <> inline Kind KindOf<RegionObj>() { return Kind::Region; }
template <> inline Kind KindOf<DcObj>() { return Kind::Dc; }

template <class T>
T* Lookup(const void* handle) {
  Object* o = Find(const_cast<void*>(handle));
  return o && o->kind == KindOf<T>() ? static_cast<T*>(o) : nullptr;
}

template <class T>
std::pair<HGDIOBJ, T*> Create() {
  auto object = std::make_unique<T>();
  object->kind = KindOf<T>();
  T* raw = object.get();
  HGDIOBJ h = Insert(std::move(object));
  return {h, h ? raw : nullptr};
}

// Selection bookkeeping: a DC state holding an object retains it.
void Retain(HGDIOBJ handle);
void Release(HGDIOBJ handle);
void RetainState(const DcState& state);
void ReleaseState(const DcState& state);

// The default 1x1 monochrome bitmap of memory DCs.
HBITMAP StockBitmap();
// A DC state with the stock objects selected (for memory DCs: the stock bitmap).
DcState DefaultState(bool memory);

}  // namespace Gdi
