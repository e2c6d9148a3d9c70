// Painting of TCustomTreeView in the classic look: dotted grey lines,
// boxed plus and minus buttons, the image list's icons, the label with the
// highlight (clHighlight while the tree has the focus, clBtnFace without it
// when HideSelection is off) and a dotted focus frame, and the label editor.
#include <algorithm>

#include "vcl/ComCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"

namespace {

// A dotted line: every other pixel, on the pixels whose x + y is even.
void DottedLine(TCanvas* canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1, TColor color) {
  // Handles vertical and horizontal lines, both ends included; a horizontal one takes its height
  // from y0. Parity depends on the canvas position, not on the line's start, so pieces drawn by
  // neighbouring rows join without a break in the pattern. With x0 = 3 and y from 4 to 8, the dots
  // fall on 5 and 7.
  if (x0 == x1) {
    for (int32_t y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
      if (((x0 + y) & 1) == 0) canvas->SetPixels(x0, y, color);
  } else {
    for (int32_t x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
      if (((x + y0) & 1) == 0) canvas->SetPixels(x, y0, color);
  }
}

// The focus frame: the dotted frame of DrawFocusRect, inverting the pixels.
void FocusFrame(TCanvas* canvas, const TRect& r) {
  auto invert = [canvas](int32_t x, int32_t y) {
    if (((x + y) & 1) != 0) return;
    const TColor c = canvas->Pixels(x, y);
    // A negative value is no plain RGB colour to invert, so the pixel is left alone. The XOR turns
    // white into black and back.
    if (c >= 0) canvas->SetPixels(x, y, c ^ 0xFFFFFF);
  };
  for (int32_t x = r.left; x < r.right; ++x) {
    invert(x, r.top);
    invert(x, r.bottom - 1);
  }
  // Leaves out the top and bottom rows, whose corners the loop above has inverted; a second
  // inversion would undo them.
  for (int32_t y = r.top + 1; y < r.bottom - 1; ++y) {
    invert(r.left, y);
    invert(r.right - 1, y);
  }
}

}  // namespace

void TCustomTreeView::PaintLines(TCanvas* canvas, const TTreeRowLayout& row) {
  TTreeNode* node = row.Node;
  // The number of line columns up to this node. Without FShowRoot, top-level nodes have depth 0
  // and get no lines.
  const int32_t depth = node->Level() + (FShowRoot ? 1 : 0);
  if (depth < 1) return;
  const int32_t mid = row.Top + (row.Bottom - row.Top) / 2;
  // The centre of column d, counted from 1: with FIndent = 19, column 1 is at 9 and column 2 at
  // 28.
  auto column = [this](int32_t d) { return (d - 1) * FIndent + FIndent / 2; };
  const TColor color = clGray;
  const int32_t x = column(depth);
  const bool firstOfTree = node->Parent() == nullptr && node->GetPrevSibling() == nullptr;
  const int32_t top = firstOfTree ? mid : row.Top;
  // The last sibling's line stops at the middle and forms a corner; otherwise it runs to the row's
  // end to meet the next row.
  const int32_t bottom = node->GetNextSibling() != nullptr ? row.Bottom - 1 : mid;
  DottedLine(canvas, x, top, x, bottom, color);
  DottedLine(canvas, x, mid, row.IconLeft - 1, mid, color);
  // The lines of the ancestors that have siblings further down.
  int32_t d = depth - 1;
  for (TTreeNode* p = node->Parent(); p != nullptr && d >= 1; p = p->Parent(), --d)
    if (p->GetNextSibling() != nullptr) DottedLine(canvas, column(d), row.Top, column(d), row.Bottom - 1, color);
}

void TCustomTreeView::PaintEditor(TCanvas* canvas, const TTreeRowLayout& row) {
  const int32_t textHeight = canvas->TextHeight("Wg");
  const int32_t textWidth = canvas->TextWidth(FEditText);
  // Keeps a very short label editable: with LabelLeft 40 and LabelRight 44, the box ends at
  // max(44, 48) + 4 = 52.
  TRect box(row.LabelLeft, row.Top, std::max(row.LabelRight, row.LabelLeft + 8) + 4, row.Bottom);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clWindowFrame);
  canvas->FrameRect(box);
  TRect inner(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
  canvas->Brush()->SetColor(clWindow);
  canvas->FillRect(inner);
  const int32_t tx = row.LabelLeft + 2;
  const int32_t ty = row.Top + (row.Bottom - row.Top - textHeight) / 2;
  const bool selectedText = FEditAllSelected && !FEditText.empty();
  canvas->Brush()->SetColor(selectedText ? clHighlight : clWindow);
  canvas->Font()->SetColor(selectedText ? clHighlightText : clWindowText);
  canvas->TextRect(TRect(tx, inner.top, tx + textWidth, inner.bottom), tx, ty, FEditText);
  if (Focused()) {
    // The caret is placed by measuring the text before it, and is drawn as a plain line while the
    // tree has the focus.
    const int32_t caret = tx + canvas->TextWidth(FEditText.substr(0, static_cast<size_t>(FEditCaret)));
    canvas->Pen()->SetColor(clWindowText);
    canvas->MoveTo(caret, ty);
    canvas->LineTo(caret, ty + textHeight);
  }
}

// Later parts paint over earlier ones: the button covers the lines that cross its column, so
// PaintLines has to come first.
void TCustomTreeView::PaintRow(TCanvas* canvas, const TTreeRowLayout& row) {
  TTreeNode* node = row.Node;
  const int32_t h = row.Bottom - row.Top;
  const int32_t mid = row.Top + h / 2;
  if (FShowLines) PaintLines(canvas, row);
  if (row.HasButton) {
    const int32_t cx = row.ButtonLeft + FIndent / 2;
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clWindow);
    // Right and bottom edges are exclusive, so the box is 9 by 9 around (cx, mid). LineTo also
    // leaves out its end point: the minus covers cx - 2 to cx + 2, five pixels.
    canvas->FillRect(TRect(cx - 4, mid - 4, cx + 5, mid + 5));
    canvas->Brush()->SetColor(clGray);
    canvas->FrameRect(TRect(cx - 4, mid - 4, cx + 5, mid + 5));
    canvas->Pen()->SetColor(clWindowText);
    canvas->MoveTo(cx - 2, mid);
    canvas->LineTo(cx + 3, mid);
    if (!node->Expanded()) {
      canvas->MoveTo(cx, mid - 2);
      canvas->LineTo(cx, mid + 3);
    }
  }
  // The index is looked up for every node drawn, with or without images.
  int32_t index;
  if (node == FSelected) {
    // Called before the read below, so that an index it stores in the node is the one drawn.
    GetSelectedIndex(node);
    index = node->SelectedIndex();
  } else {
    GetImageIndex(node);
    index = node->ImageIndex();
  }
  if (FImages != nullptr && index >= 0 && index < FImages->Count())
    FImages->Draw(canvas, row.IconLeft, row.Top + (h - FImages->Height()) / 2, index, Enabled());
  // The editor takes the place of the label, its highlight and its focus frame.
  if (node == FEditing) {
    PaintEditor(canvas, row);
    return;
  }
  const bool focused = Focused();
  // While there is a drop target, it alone is highlighted and the selected node is drawn as a
  // plain row.
  const bool highlighted = FDropTarget != nullptr ? node == FDropTarget : node == FSelected && focused;
  const bool inactive = !highlighted && node == FSelected && FDropTarget == nullptr && !focused && !FHideSelection;
  const int32_t textHeight = canvas->TextHeight("Wg");
  const TRect label(row.LabelLeft, row.Top, row.LabelRight, row.Bottom);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(highlighted ? clHighlight : inactive ? clBtnFace : Color());
  TColor text = Enabled() ? Font()->Color() : clGrayText;
  // The highlight colours override the grey of a disabled tree. highlighted and inactive are never
  // both true.
  if (highlighted) text = clHighlightText;
  if (inactive) text = clBtnText;
  canvas->Font()->SetColor(text);
  canvas->TextRect(label, row.LabelLeft + 2, row.Top + (h - textHeight) / 2, node->Text());
  // Drawn last, because it inverts the label's finished pixels.
  if (node == FSelected && focused && FDropTarget == nullptr) FocusFrame(canvas, label);
}

void TCustomTreeView::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(GetClientRect());
  const int32_t h = RowHeight();
  const int32_t bottom = ClientHeight();
  int32_t index = 0;
  // index counts rows from TopItem, not from the start of the tree. The test is on a row's top
  // edge, so a partly visible last row is painted: with h = 16 and a height of 40, rows start at
  // 0, 16 and 32.
  for (TTreeNode* n = TopItem(); n != nullptr && index * h < bottom; n = n->GetNextVisible(), ++index) {
    PaintRow(canvas, LayoutAt(n, index, h));
    // PaintRow changes the canvas font's colour; this gives the next row the control's own font
    // again.
    canvas->Font()->Assign(Font());
  }
}
