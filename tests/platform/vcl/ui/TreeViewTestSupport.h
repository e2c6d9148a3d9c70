// A shown form with a tree view of three levels, for the tree view tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "win32/Emulation.h"

// Saves a part of the screen, enlarged, as a PNG (for looking at it).
inline void SaveScreenPart(const TRect& part, int zoom, const std::string& path) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, part.Width() * zoom, part.Height() * zoom);
  HGDIOBJ old = SelectObject(mem, bmp);
  StretchBlt(mem, 0, 0, part.Width() * zoom, part.Height() * zoom, screen, part.left, part.top, part.Width(),
             part.Height(), SRCCOPY);
  SelectObject(mem, old);
  Emu::SaveBitmapPng(bmp, path);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

class TreeViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(Application);
    Form->SetBounds(40, 40, 260, 220);
    Form->SetCaption("Tree");
    Tree = new TTreeView(Form);
    Tree->SetParent(Form);
    Tree->SetAlign(alClient);
    Tree->SetHideSelection(false);
    // File / Open, Recent / One, Two / Save ; Edit / Cut ; Help
    File = Tree->Items()->Add(nullptr, "File");
    Open = Tree->Items()->AddChild(File, "Open");
    Recent = Tree->Items()->AddChild(File, "Recent");
    One = Tree->Items()->AddChild(Recent, "One");
    Two = Tree->Items()->AddChild(Recent, "Two");
    Save = Tree->Items()->AddChild(File, "Save");
    EditNode = Tree->Items()->Add(nullptr, "Edit");
    Cut = Tree->Items()->AddChild(EditNode, "Cut");
    Help = Tree->Items()->Add(nullptr, "Help");
    Form->Show();
    Tree->SetFocus();
    Emu::Pump();
  }
  void TearDown() override {
    delete Form;
    Application->ClearExceptionMessages();
  }

  // Screen point of a client point of the tree.
  TPoint At(int x, int y) { return Tree->ClientToScreen(TPoint(x, y)); }
  // The middle of a zone of a node's row, in client coordinates.
  TPoint LabelPoint(TTreeNode* n) {
    TTreeRowLayout r = Tree->GetRowLayout(n);
    return TPoint((r.LabelLeft + r.LabelRight) / 2, (r.Top + r.Bottom) / 2);
  }
  void ClickAt(TPoint client, int button = Emu::LeftButton) {
    TPoint s = At(client.x, client.y);
    Emu::Click(s.x, s.y, button);
    Emu::Pump();
  }
  void Key(UINT vk) {
    Emu::KeyPress(vk);
    Emu::Pump();
  }
  // Screen point of the middle of a zone: x in client coordinates, the
  // node's row for y.
  TPoint RowPoint(TTreeNode* n, int x) {
    TTreeRowLayout r = Tree->GetRowLayout(n);
    return TPoint(x, (r.Top + r.Bottom) / 2);
  }
  // Gives the tree 16 x 16 images, framed squares filled 0 red, 1 blue,
  // 2 green, on a transparent (fuchsia) background.
  void UseImages() {
    Images = new TImageList(Form);
    Images->SetWidth(16);
    Images->SetHeight(16);
    for (TColor c : {clRed, clBlue, clLime}) {
      TBitmap bmp;
      bmp.SetWidth(16);
      bmp.SetHeight(16);
      bmp.Canvas()->Brush()->SetColor(clFuchsia);
      bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
      bmp.Canvas()->Brush()->SetColor(clBlack);
      bmp.Canvas()->FrameRect(TRect(2, 2, 14, 14));
      bmp.Canvas()->Brush()->SetColor(c);
      bmp.Canvas()->FillRect(TRect(3, 3, 13, 13));
      Images->AddMasked(&bmp, clFuchsia);
    }
    Tree->SetImages(Images);
  }
  void Pump() { Emu::Pump(); }
  // The colour of a client pixel of the tree on the emulated screen.
  COLORREF Pixel(int x, int y) {
    TPoint s = At(x, y);
    return Emu::ScreenPixel(s.x, s.y);
  }

  TForm* Form = nullptr;
  TTreeView* Tree = nullptr;
  TImageList* Images = nullptr;
  TTreeNode *File = nullptr, *Open = nullptr, *Recent = nullptr, *One = nullptr, *Two = nullptr, *Save = nullptr,
            *EditNode = nullptr, *Cut = nullptr, *Help = nullptr;
};
