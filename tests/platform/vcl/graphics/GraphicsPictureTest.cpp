// Draws one picture with every canvas operation and image-list drawing,
// checks a few pixels and saves it as out/graphics/canvas.png to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GraphicsTestUtil.h"
#include "vcl/ImgList.h"
#include "win32/Emulation.h"

TEST(GraphicsPictureTest, CanvasAndImageListsDrawAPicture) {
  std::unique_ptr<TBitmap> picture(NewFilledBitmap(320, 200, clBtnFace));
  TCanvas* c = picture->Canvas();

  c->Brush()->SetColor(clNavy);
  c->FillRect(TRect(0, 0, 320, 24));
  c->Font()->SetName("Arial");
  c->Font()->SetSize(12);
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->Font()->SetColor(clWhite);
  SetBkMode(c->Handle(), TRANSPARENT);
  c->TextOut(8, 3, "TCanvas and TImageList");

  c->Font()->SetSize(8);
  c->Font()->SetStyle(TFontStyles{});
  c->Font()->SetColor(clBlack);
  c->Brush()->SetColor(clWhite);
  c->Pen()->SetColor(clBlack);
  c->Rectangle(8, 32, 150, 90);
  c->Brush()->SetColor(clInfoBk);
  c->TextRect(TRect(12, 36, 146, 52), 14, 37, "TextRect clipped at the border");
  c->Pen()->SetColor(clRed);
  c->Pen()->SetWidth(1);
  c->MoveTo(12, 60);
  c->LineTo(146, 86);
  c->Pen()->SetColor(clBtnShadow);
  c->MoveTo(12, 88);
  c->LineTo(146, 88);
  c->Pen()->SetColor(clBtnHighlight);
  c->MoveTo(12, 89);
  c->LineTo(146, 89);
  c->Brush()->SetColor(clBlue);
  c->FrameRect(TRect(160, 32, 220, 90));
  for (int i = 0; i < 40; ++i) c->SetPixels(170 + i, 60, i % 2 ? clRed : clLime);

  // An image list from the corpus, drawn enabled and disabled.
  TImageList list(nullptr);
  std::vector<uint8_t> bytes =
      HexBlockOfForm(std::string(ZOR_CORPUS_DIR) + "/mastering2005-mdiframe-imagelist.dfm", "Bitmap");
  TMemoryStream data;
  WriteBytes(data, bytes);
  list.ReadData(&data);
  ASSERT_EQ(list.Count(), 8);
  for (int i = 0; i < list.Count(); ++i) {
    list.Draw(c, 8 + i * 20, 100, i);
    list.Draw(c, 8 + i * 20, 122, i, false);
  }

  // An image list of our own, masked by colour, with a selection box.
  std::unique_ptr<TBitmap> sprite(NewFilledBitmap(16, 16, clFuchsia));
  sprite->Canvas()->Brush()->SetColor(clGreen);
  sprite->Canvas()->Pen()->SetColor(clBlack);
  sprite->Canvas()->Rectangle(2, 2, 14, 14);
  sprite->Canvas()->Brush()->SetColor(clYellow);
  sprite->Canvas()->FillRect(TRect(5, 5, 11, 11));
  TImageList own(16, 16);
  own.AddMasked(sprite.get(), clDefault);
  own.Draw(c, 180, 100, 0);
  own.Draw(c, 200, 100, 0, false);
  c->Pen()->SetColor(clBtnHighlight);
  c->MoveTo(180 + 16 + 1, 99);
  c->LineTo(178, 99);
  c->LineTo(178, 117);
  c->Pen()->SetColor(clBtnShadow);
  c->LineTo(197, 117);
  c->LineTo(197, 99);

  // A monochrome bitmap in font and brush colours, and a stretched copy.
  TBitmap mono;
  mono.SetMonochrome(true);
  mono.SetSize(16, 16);
  mono.Canvas()->Brush()->SetColor(clBlack);
  for (int y = 0; y < 16; y += 4) mono.Canvas()->FillRect(TRect(0, y, 16, y + 2));
  c->Font()->SetColor(clPurple);
  c->Brush()->SetColor(clAqua);
  c->Draw(230, 100, &mono);
  c->StretchDraw(TRect(250, 100, 314, 132), sprite.get());
  c->CopyRect(TRect(230, 140, 262, 172), sprite->Canvas(), TRect(0, 0, 16, 16));

  // Pixels of what was drawn.
  EXPECT_EQ(PixelOf(*picture, 0, 0), clNavy);
  EXPECT_EQ(PixelOf(*picture, 8, 32), clBlack);
  EXPECT_EQ(PixelOf(*picture, 170, 60), clLime);
  EXPECT_EQ(PixelOf(*picture, 180 + 7, 100 + 7), clYellow);
  EXPECT_EQ(PixelOf(*picture, 180, 100), ColorToRGB(clBtnFace)) << "transparent corner";
  EXPECT_EQ(PixelOf(*picture, 230, 100), clPurple);
  EXPECT_EQ(PixelOf(*picture, 230, 102), clAqua);

  const std::string dir = std::string(ZOR_SOURCE_DIR) + "/out/graphics";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(Emu::SaveBitmapPng(picture->Handle(), dir + "/canvas.png"));
  // The image rows four times as large, to look at the embossing.
  TBitmap zoom;
  zoom.SetSize(4 * 230, 4 * 44);
  zoom.Canvas()->CopyRect(TRect(0, 0, 4 * 230, 4 * 44), c, TRect(0, 96, 230, 140));
  EXPECT_TRUE(Emu::SaveBitmapPng(zoom.Handle(), dir + "/canvas-zoom.png"));
}
