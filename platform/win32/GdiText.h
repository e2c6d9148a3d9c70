// Internal: text runs on a DC, shared by TextOutA, ExtTextOutA, DrawTextExA
// and DrawStateA.
#pragma once

#include <memory>
#include <string>

#include "win32/FontEngine.h"
#include "win32/GdiDc.h"

namespace Gdi {

// The realized font selected into a DC (the stock system font when none).
std::shared_ptr<RealFont> FontOf(DcObj* dc);
// The characters of an 8-bit string in the charset of the DC's font.
std::u32string DecodeFor(DcObj* dc, const char* text, size_t length);
// Width of text[from, to) along the baseline.
int MeasureRun(RealFont& font, const std::u32string& text, size_t from = 0, size_t to = std::u32string::npos);

struct RunOptions {
  UINT etoOptions = 0;          // ETO_OPAQUE, ETO_CLIPPED
  const RECT* rect = nullptr;   // logical coordinates
  const INT* dx = nullptr;      // advances, one per character
  bool useAlign = true;         // false: (x, y) is the top-left of the cell (DrawText)
  int prefixIndex = -1;         // character to underline (mnemonic), -1 for none
  bool prefixOnly = false;      // draw only that underline
};

// Draws a run with the DC's font, colours and background mode.
bool DrawRun(HDC hdc, int x, int y, const std::u32string& text, const RunOptions& options);

}  // namespace Gdi
