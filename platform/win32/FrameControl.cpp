// DrawFrameControl: caption buttons, menu glyphs (black on white, as Win32
// draws them for use as a mask), push buttons, check boxes, radio buttons
// and scroll arrows in the classic look.
#include "win32/Glyphs.h"

namespace {

using User::DrawGlyph;
using User::Glyph;

// Draws a control in up to two layers: Face paints the edge or flat frame, and Symbol puts the
// glyph on it in the colours and offset the state asks for. DrawFrameControl chooses both from the
// type and the low byte of the state, while menu glyphs and check or radio boxes are drawn
// directly. It works on copies, so the caller's rectangle is left unchanged.
void Face(HDC dc, RECT& r, bool pushed, bool flat) {
  if (flat) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
  }
}

void Symbol(HDC dc, const RECT& r, Glyph g, UINT state) {
  // A pushed control moves its glyph one pixel right and down with the face.
  const int shift = (state & DFCS_PUSHED) ? 1 : 0;
  if (state & DFCS_INACTIVE) {
    // The highlight copy goes first, one pixel further right and down, so the shadow copy covers
    // it except for a light rim.
    DrawGlyph(dc, r, g, GetSysColor(COLOR_BTNHIGHLIGHT), shift + 1, shift + 1);
    DrawGlyph(dc, r, g, GetSysColor(COLOR_BTNSHADOW), shift, shift);
  } else {
    DrawGlyph(dc, r, g, GetSysColor(COLOR_BTNTEXT), shift, shift);
  }
}

}  // namespace

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
  if (!dc || !rect) return FALSE;
  RECT r = *rect;
  // A checked push button looks pressed too. Caption and scroll buttons test the pushed flag
  // alone.
  const bool pushed = (state & (DFCS_PUSHED | DFCS_CHECKED)) != 0;
  switch (type) {
    case DFC_CAPTION: {
      Face(dc, r, (state & DFCS_PUSHED) != 0, (state & DFCS_FLAT) != 0);
      Glyph g = Glyph::Close;
      // The low byte names the kind of button; the pushed, inactive and flat flags lie above it. A
      // value without a case keeps the close glyph.
      switch (state & 0xFF) {
        case DFCS_CAPTIONMIN: g = Glyph::Minimize; break;
        case DFCS_CAPTIONMAX: g = Glyph::Maximize; break;
        case DFCS_CAPTIONRESTORE: g = Glyph::Restore; break;
        case DFCS_CAPTIONHELP: g = Glyph::Help; break;
        default: break;
      }
      Symbol(dc, *rect, g, state);
      return TRUE;
    }
    case DFC_MENU: {
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      Glyph g = Glyph::SubmenuArrow;
      switch (state & 0xFF) {
        case DFCS_MENUCHECK: g = Glyph::Check; break;
        case DFCS_MENUBULLET: g = Glyph::Bullet; break;
        default: break;
      }
      DrawGlyph(dc, r, g, RGB(0, 0, 0));
      return TRUE;
    }
    case DFC_SCROLL: {
      Face(dc, r, (state & DFCS_PUSHED) != 0, (state & DFCS_FLAT) != 0);
      Glyph g = Glyph::Up;
      switch (state & 0xFF) {
        case DFCS_SCROLLDOWN: g = Glyph::Down; break;
        case DFCS_SCROLLLEFT: g = Glyph::Left; break;
        case DFCS_SCROLLRIGHT: g = Glyph::Right; break;
        default: break;
      }
      Symbol(dc, *rect, g, state);
      return TRUE;
    }
    case DFC_BUTTON: {
      if (state & DFCS_BUTTONPUSH) {
        Face(dc, r, pushed, (state & DFCS_FLAT) != 0);
        return TRUE;
      }
      const int size = 13;
      // The box sits at the left edge, centred vertically: in a height of 21 it starts 4 pixels
      // down. A rectangle lower than 13 pixels is overdrawn above and below.
      RECT box{r.left, r.top + (r.bottom - r.top - size) / 2, r.left + size, 0};
      box.bottom = box.top + size;
      // Kinds with none of these bits fall through to the check box.
      if ((state & 0x1F) & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
        FillRect(dc, &box, GetSysColorBrush((state & DFCS_INACTIVE) ? COLOR_BTNFACE : COLOR_WINDOW));
        FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
        if (state & DFCS_CHECKED) DrawGlyph(dc, box, Glyph::Bullet, GetSysColor(COLOR_WINDOWTEXT));
        return TRUE;
      }
      // BF_ADJUST shrinks the box to the inside of the edge, from 13 to 9 pixels, so the fill and
      // the check mark do not cover the edge.
      DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
      FillRect(dc, &box, GetSysColorBrush((state & (DFCS_INACTIVE | DFCS_PUSHED)) ? COLOR_BTNFACE : COLOR_WINDOW));
      if (state & DFCS_CHECKED)
        DrawGlyph(dc, box, Glyph::Check,
                  GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
      return TRUE;
    }
    default:
      return FALSE;
  }
}
