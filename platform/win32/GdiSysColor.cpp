// System colours of the classic Windows scheme and their brushes.
#include "win32/GdiDc.h"

namespace Gdi {
namespace {

// Holds the system colours in one shared table, built on first use, with a solid brush for each
// entry. GetSysColor and GetSysColorBrush read it by index. SetSysColors changes a colour and the
// existing brush object together, so a brush handle handed out earlier stays the same and takes on
// the new colour.
constexpr int kColorCount = 31;

struct SysColors {
  COLORREF colors[kColorCount];
  HBRUSH brushes[kColorCount] = {};
};

// The static is initialised once, by the first caller, and later calls get the same object. The
// colours are listed in index order, so moving a row would change which COLOR_ value it answers.
SysColors& TheColors() {
  static SysColors s = [] {
    SysColors c{{
        RGB(192, 192, 192),  // COLOR_SCROLLBAR
        RGB(0, 128, 128),    // COLOR_BACKGROUND
        RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
        RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
        RGB(192, 192, 192),  // COLOR_MENU
        RGB(255, 255, 255),  // COLOR_WINDOW
        RGB(0, 0, 0),        // COLOR_WINDOWFRAME
        RGB(0, 0, 0),        // COLOR_MENUTEXT
        RGB(0, 0, 0),        // COLOR_WINDOWTEXT
        RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
        RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
        RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
        RGB(128, 128, 128),  // COLOR_APPWORKSPACE
        RGB(0, 0, 128),      // COLOR_HIGHLIGHT
        RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192),  // COLOR_BTNFACE
        RGB(128, 128, 128),  // COLOR_BTNSHADOW
        RGB(128, 128, 128),  // COLOR_GRAYTEXT
        RGB(0, 0, 0),        // COLOR_BTNTEXT
        RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
        RGB(0, 0, 0),        // COLOR_3DDKSHADOW
        RGB(192, 192, 192),  // COLOR_3DLIGHT
        RGB(0, 0, 0),        // COLOR_INFOTEXT
        RGB(255, 255, 225),  // COLOR_INFOBK
        RGB(180, 180, 180),  // 25 (unused)
        RGB(0, 0, 255),      // COLOR_HOTLIGHT
        RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
        RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
        RGB(0, 0, 128),      // COLOR_MENUHILIGHT
        RGB(192, 192, 192),  // COLOR_MENUBAR
    }};
    for (int i = 0; i < kColorCount; ++i) {
      auto [h, b] = Create<BrushObj>();
      // The table keeps these handles for good and hands them to callers, so the brushes are
      // marked as stock objects.
      b->stock = true;
      b->log.lbStyle = BS_SOLID;
      b->log.lbColor = c.colors[i];
      c.brushes[i] = static_cast<HBRUSH>(h);
    }
    return c;
  }();
  return s;
}

}  // namespace
}  // namespace Gdi

using namespace Gdi;

DWORD GetSysColor(int nIndex) {
  // An index out of range answers 0, which is also the value of black, so the caller cannot tell
  // the two apart.
  if (nIndex < 0 || nIndex >= kColorCount) return 0;
  return TheColors().colors[nIndex];
}

HBRUSH GetSysColorBrush(int nIndex) {
  if (nIndex < 0 || nIndex >= kColorCount) return nullptr;
  return TheColors().brushes[nIndex];
}

BOOL SetSysColors(int cElements, const INT* lpaElements, const COLORREF* lpaRgbValues) {
  if (cElements < 0 || (cElements > 0 && (!lpaElements || !lpaRgbValues))) return FALSE;
  SysColors& s = TheColors();
  for (int i = 0; i < cElements; ++i) {
    int index = lpaElements[i];
    // An unknown index is skipped; the remaining entries are still applied and the call still
    // returns TRUE.
    if (index < 0 || index >= kColorCount) continue;
    s.colors[index] = PlainColor(lpaRgbValues[i]);
    // The brush keeps its own copy of the colour, so it must be updated along with the table.
    if (BrushObj* b = Lookup<BrushObj>(s.brushes[index])) b->log.lbColor = s.colors[index];
  }
  return TRUE;
}
