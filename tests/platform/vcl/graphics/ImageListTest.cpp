/*
 * Tests image lists by adding small coloured pictures, drawing them on a bitmap of a contrasting
 * colour and reading single pixels back. A pixel that keeps the background colour shows
 * transparency, and any other shows what the list stored. The same method checks lists that were
 * written to a stream and read again, including ones taken from real form files. Further tests
 * cover change notifications and damaged streams, where a failed read must leave the list as it
 * was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsTestUtil.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ImageListStream.h"
#include "vcl/ImgList.h"

namespace {

// A 4 x 4 picture: fuchsia background, a green 2 x 2 square at (1, 1).
TBitmap* Sprite(TColor square = clGreen) {
  TBitmap* b = NewFilledBitmap(4, 4, clFuchsia);
  b->Canvas()->Brush()->SetColor(square);
  // The right and bottom edges are exclusive, so this fills the pixels 1 and 2 in both directions
  // and leaves a border one pixel wide.
  b->Canvas()->FillRect(TRect(1, 1, 3, 3));
  return b;
}

// Gives each test an empty list of 4 x 4 images and a yellow target. The sprites used with it
// contain no yellow, so yellow in the target means nothing was drawn there.
class ImageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.reset(new TImageList(4, 4));
    target.reset(NewFilledBitmap(20, 10, clYellow));
  }
  TColor At(int x, int y) { return PixelOf(*target, x, y); }
  std::unique_ptr<TImageList> list;
  std::unique_ptr<TBitmap> target;
};

}  // namespace

TEST_F(ImageListTest, CreatedEmptyWithTheLibrarysDefaults) {
  TImageList owned(nullptr);
  EXPECT_EQ(owned.Width(), 16);
  EXPECT_EQ(owned.Height(), 16);
  EXPECT_EQ(owned.Count(), 0);
  EXPECT_EQ(owned.BkColor(), clNone);
  EXPECT_TRUE(owned.Masked());
  EXPECT_STREQ(owned.ClassName().c_str(), "TImageList");
  // An image size of zero is refused with an exception.
  EXPECT_THROW(owned.SetWidth(0), EInvalidOperation);
}

TEST_F(ImageListTest, AddMaskedLeavesTheMaskColourTransparent) {
  std::unique_ptr<TBitmap> sprite(Sprite());
  EXPECT_EQ(list->AddMasked(sprite.get(), clFuchsia), 0);
  EXPECT_EQ(list->Count(), 1);
  // The image starts at (2, 3), so its square covers (3, 4) to (4, 5), and (5, 6) is the last
  // corner of its transparent border.
  list->Draw(target->Canvas(), 2, 3, 0);
  EXPECT_EQ(At(2, 3), clYellow);
  EXPECT_EQ(At(3, 4), clGreen);
  EXPECT_EQ(At(4, 5), clGreen);
  EXPECT_EQ(At(5, 6), clYellow);

  // clDefault: the bottom-left pixel's colour.
  std::unique_ptr<TBitmap> other(Sprite(clBlue));
  // Makes the bottom-left pixel differ from the rest of the background. Only then can the test
  // tell that clDefault takes its colour from that pixel and not from the top-left one.
  other->Canvas()->SetPixels(0, 3, clRed);
  EXPECT_EQ(list->AddMasked(other.get(), clDefault), 1);
  list->Draw(target->Canvas(), 10, 0, 1);
  EXPECT_EQ(At(10, 3), clYellow) << "the bottom-left red is transparent";
  EXPECT_EQ(At(10, 0), clFuchsia) << "fuchsia is not";
  EXPECT_EQ(At(11, 1), clBlue);
}

TEST_F(ImageListTest, AddSplitsWidePicturesAndUsesTheMask) {
  // Twelve pixels make three images of width 4: red, blue and red. Add returns the index of the
  // first one it added.
  std::unique_ptr<TBitmap> strip(NewFilledBitmap(12, 4, clRed));
  strip->Canvas()->Brush()->SetColor(clBlue);
  strip->Canvas()->FillRect(TRect(4, 0, 8, 4));
  // White in a mask means transparent and black means drawn, so a black mask with one white pixel
  // hides just that pixel.
  std::unique_ptr<TBitmap> mask(NewFilledBitmap(12, 4, clBlack));
  mask->Canvas()->SetPixels(0, 0, clWhite);  // transparent corner of image 0
  EXPECT_EQ(list->Add(strip.get(), mask.get()), 0);
  EXPECT_EQ(list->Count(), 3);
  list->Draw(target->Canvas(), 0, 0, 0);
  list->Draw(target->Canvas(), 5, 0, 1);
  EXPECT_EQ(At(0, 0), clYellow);
  EXPECT_EQ(At(1, 0), clRed);
  EXPECT_EQ(At(5, 0), clBlue);
  // Without a mask every pixel is drawn.
  list->Add(strip.get(), nullptr);
  EXPECT_EQ(list->Count(), 6);
  // Image 3 is the same picture as image 0, whose corner was masked out. Its corner is red now
  // because this time no mask was given.
  list->Draw(target->Canvas(), 10, 0, 3);
  EXPECT_EQ(At(10, 0), clRed);
  // Without a picture nothing is added, and -1 takes the place of an index.
  EXPECT_EQ(list->Add(nullptr, nullptr), -1);
}

TEST_F(ImageListTest, BackgroundColourFillsTheTransparentPart) {
  std::unique_ptr<TBitmap> sprite(Sprite());
  list->AddMasked(sprite.get(), clFuchsia);
  list->SetBkColor(clNavy);
  list->Draw(target->Canvas(), 0, 0, 0);
  EXPECT_EQ(At(0, 0), clNavy);
  EXPECT_EQ(At(1, 1), clGreen);
  // This style overrides the background colour, so the transparent part shows the target again
  // although clNavy is still set.
  list->SetDrawingStyle(dsTransparent);
  list->Draw(target->Canvas(), 5, 0, 0);
  EXPECT_EQ(At(5, 0), clYellow);
}

TEST_F(ImageListTest, GetBitmapDeleteAndClear) {
  std::unique_ptr<TBitmap> a(Sprite(clGreen)), b(Sprite(clBlue)), c(Sprite(clRed));
  list->AddMasked(a.get(), clFuchsia);
  list->AddMasked(b.get(), clFuchsia);
  list->AddMasked(c.get(), clFuchsia);
  TBitmap image;
  // The bitmap takes its size from the list, so a new, empty one can be passed, and the same one
  // can be reused for later images.
  list->GetBitmap(1, &image);
  EXPECT_EQ(image.Width(), 4);
  EXPECT_EQ(image.Height(), 4);
  EXPECT_EQ(PixelOf(image, 1, 1), clBlue);
  EXPECT_EQ(PixelOf(image, 0, 0), clWhite) << "transparent parts show the new bitmap's white";

  // The images behind the deleted one move down by one: blue goes from index 1 to 0 and red from 2
  // to 1. Index 2 is then one past the end and raises an error.
  list->Delete(0);
  EXPECT_EQ(list->Count(), 2);
  list->GetBitmap(0, &image);
  EXPECT_EQ(PixelOf(image, 1, 1), clBlue);
  list->GetBitmap(1, &image);
  EXPECT_EQ(PixelOf(image, 1, 1), clRed);
  EXPECT_THROW(list->Delete(2), EInvalidOperation);

  // With no mask the fuchsia border is stored as an ordinary opaque colour, unlike in the images
  // added with AddMasked.
  list->Insert(0, a.get(), nullptr);
  list->GetBitmap(0, &image);
  EXPECT_EQ(PixelOf(image, 0, 0), clFuchsia) << "added without a mask";
  list->Replace(0, c.get(), nullptr);
  list->GetBitmap(0, &image);
  EXPECT_EQ(PixelOf(image, 1, 1), clRed);

  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  // Index 0 is out of range in an empty list. Draw ignores it, whereas Delete raises an error for
  // a bad index.
  list->Draw(target->Canvas(), 0, 0, 0);  // nothing, no error
  EXPECT_EQ(At(0, 0), clYellow);
}

TEST_F(ImageListTest, ManyImagesGrowTheList) {
  std::unique_ptr<TBitmap> a(Sprite(clGreen)), b(Sprite(clBlue));
  // Even indexes are green and odd ones blue. Reading 49 and 48 back therefore shows that the
  // images kept their order while the list grew.
  for (int i = 0; i < 50; ++i) list->AddMasked(i % 2 ? b.get() : a.get(), clFuchsia);
  EXPECT_EQ(list->Count(), 50);
  TBitmap image;
  list->GetBitmap(49, &image);
  EXPECT_EQ(PixelOf(image, 1, 1), clBlue);
  list->GetBitmap(48, &image);
  EXPECT_EQ(PixelOf(image, 1, 1), clGreen);
}

TEST_F(ImageListTest, DisabledImagesAreEmbossed) {
  // A black square on white, transparent elsewhere.
  std::unique_ptr<TBitmap> sprite(Sprite(clBlack));
  list->AddMasked(sprite.get(), clFuchsia);
  // The square covers (1, 1) to (2, 2) in the shadow colour. Its highlight is shifted by one
  // pixel, so (3, 3) belongs to the highlight alone.
  list->Draw(target->Canvas(), 0, 0, 0, false);
  EXPECT_EQ(At(1, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(3, 3), ColorToRGB(clBtnHighlight)) << "the highlight one pixel lower right";
  EXPECT_EQ(At(0, 0), clYellow);
  EXPECT_EQ(target->Canvas()->Brush()->Color(), clYellow) << "the canvas is left as found";
  // The device context is checked as well as the canvas objects: its text colour must match the
  // canvas font again after the drawing.
  EXPECT_EQ(GetTextColor(target->Canvas()->Handle()), ColorToColorRef(target->Canvas()->Font()->Color()));
}

TEST_F(ImageListTest, ChangeLinksHearOfEveryChange) {
  ChangeCounter linkCount, listCount;
  auto* link = new TChangeLink;
  link->SetOnChange(linkCount.Event());
  list->SetOnChange(listCount.Event());
  list->RegisterChanges(link);
  EXPECT_EQ(link->Sender(), list.get());
  std::unique_ptr<TBitmap> sprite(Sprite());
  // Adding, setting the background colour and deleting are one change each, which makes three for
  // the link and three for the list's own event.
  list->AddMasked(sprite.get(), clFuchsia);
  list->SetBkColor(clRed);
  list->Delete(0);
  EXPECT_EQ(linkCount.count, 3);
  EXPECT_EQ(linkCount.lastSender, list.get());
  EXPECT_EQ(listCount.count, 3);

  // Until EndUpdate the changes are only remembered, so two additions lead to a single
  // notification.
  list->BeginUpdate();
  list->AddMasked(sprite.get(), clFuchsia);
  list->AddMasked(sprite.get(), clFuchsia);
  EXPECT_EQ(linkCount.count, 3);
  list->EndUpdate();
  EXPECT_EQ(linkCount.count, 4) << "one notification for the update";

  list->UnRegisterChanges(link);
  EXPECT_EQ(link->Sender(), nullptr);
  list->Clear();
  EXPECT_EQ(linkCount.count, 4);

  // A link freed while registered leaves; a list freed first lets its links go.
  list->RegisterChanges(link);
  // The deleted link has to take itself out of the list, or the Clear that follows would notify an
  // object that no longer exists.
  delete link;
  list->Clear();
  auto* other = new TChangeLink;
  {
    // The inner scope destroys the list before the link. The link's sender must be null
    // afterwards, or deleting the link would reach into a dead list.
    TImageList shortLived(nullptr);
    shortLived.RegisterChanges(other);
  }
  EXPECT_EQ(other->Sender(), nullptr);
  delete other;
}

TEST_F(ImageListTest, StreamRoundTrip) {
  std::unique_ptr<TBitmap> a(Sprite(clGreen)), b(Sprite(clBlue));
  for (int i = 0; i < 6; ++i) list->AddMasked(i % 2 ? b.get() : a.get(), clFuchsia);
  list->SetBkColor(clWhite);
  TMemoryStream data;
  list->WriteData(&data);
  std::vector<uint8_t> bytes = StreamBytes(data);
  // A header of 28 bytes comes first, and the image bitmap starts right behind it with the letter
  // B. The counts and sizes checked here are the low bytes of little-endian values.
  ASSERT_GT(bytes.size(), 28u);
  EXPECT_EQ(bytes[0], 'I');
  EXPECT_EQ(bytes[1], 'L');
  EXPECT_EQ(bytes[4], 6);   // count
  EXPECT_EQ(bytes[10], 4);  // cx
  EXPECT_EQ(bytes[28], 'B');
  TImageListStreamData decoded = DecodeImageListStream(bytes.data(), bytes.size());
  // Four images of width 4 make a row of 16 pixels. Six images need two rows, hence a height of 8.
  EXPECT_EQ(decoded.Images.Width, 16) << "four images a row";
  EXPECT_EQ(decoded.Images.Height, 8);
  EXPECT_EQ(decoded.Mask.BitCount, 1);
  // The decoder must use up the whole stream; a smaller number would mean that bytes were left
  // over or a part was missed.
  EXPECT_EQ(decoded.Consumed, bytes.size());
  EXPECT_EQ(decoded.Images.Pixels[0], 0u) << "transparent pixels are black";

  TImageList back(nullptr);
  data.SetPosition(0);
  back.ReadData(&data);
  EXPECT_EQ(back.Count(), 6);
  EXPECT_EQ(back.Width(), 4);
  EXPECT_EQ(back.BkColor(), clWhite);
  // The white background was read from the stream and would fill the transparent parts. Clearing
  // it lets the yellow target show through again.
  back.SetBkColor(clNone);
  // All six images are drawn at the same place. Their squares coincide, so each covers the one
  // before it and the border stays yellow.
  for (int i = 0; i < 6; ++i) {
    back.Draw(target->Canvas(), 0, 0, i);
    EXPECT_EQ(At(1, 1), i % 2 ? clBlue : clGreen) << i;
    EXPECT_EQ(At(0, 0), clYellow) << i;
  }
}

namespace {

// A form file from the corpus and the number of images its list must hold.
struct CorpusCase {
  const char* file;
  int count;
};

class CorpusImageLists : public ::testing::TestWithParam<CorpusCase> {};

}  // namespace

TEST_P(CorpusImageLists, LoadWithTheirImages) {
  std::vector<uint8_t> bytes = HexBlockOfForm(std::string(ZOR_CORPUS_DIR) + "/" + GetParam().file, "Bitmap");
  ASSERT_FALSE(bytes.empty());
  TMemoryStream data;
  WriteBytes(data, bytes);
  TImageList list(nullptr);
  list.ReadData(&data);
  EXPECT_EQ(list.Count(), GetParam().count);
  EXPECT_EQ(list.Width(), 16);
  EXPECT_EQ(list.Height(), 16);
  EXPECT_EQ(list.BkColor(), clNone);

  // Every image draws something opaque and leaves some background, and
  // matches the stored pixels where its mask is clear.
  TImageListStreamData stored = DecodeImageListStream(bytes.data(), bytes.size());
  // Compares each drawn image with the pixels decoded straight from the stream, so an error in
  // loading or drawing shows up against an independent reading of the same bytes.
  for (int i = 0; i < list.Count(); ++i) {
    std::unique_ptr<TBitmap> canvas(NewFilledBitmap(16, 16, clFuchsia));
    list.Draw(canvas->Canvas(), 0, 0, i);
    int opaque = 0, checked = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // The stored picture holds four images a row. Image 5 is in column 1 of row 1, so its
        // pixels start at (16, 16).
        int gx = (i % 4) * 16 + x, gy = (i / 4) * 16 + y;
        size_t at = static_cast<size_t>(gy) * stored.Images.Width + gx;
        bool transparent = stored.Mask.Pixels[at] == 0xFFFFFF;
        TColor shown = PixelOf(*canvas, x, y);
        if (transparent) {
          EXPECT_EQ(shown, clFuchsia);
        } else {
          ++opaque;
          uint32_t p = stored.Images.Pixels[at];
          // Stored pixels are 0x00RRGGBB and a TColor is 0x00BBGGRR, so red and blue change
          // places: 0x123456 becomes 0x563412.
          EXPECT_EQ(shown, static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | (p >> 16)));
          ++checked;
        }
      }
    EXPECT_GT(opaque, 10) << "image " << i;
    // An image has 16 * 16 = 256 pixels, so a smaller number proves that at least one was
    // transparent. The lower bound catches images that came out nearly empty.
    EXPECT_LT(opaque, 256) << "image " << i;
  }

  // Written back and read again, the images are the same.
  TMemoryStream again;
  list.WriteData(&again);
  TImageList copy(nullptr);
  again.SetPosition(0);
  copy.ReadData(&again);
  ASSERT_EQ(copy.Count(), list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    TBitmap x, y;
    list.GetBitmap(i, &x);
    copy.GetBitmap(i, &y);
    EXPECT_EQ(x.GetPixels(), y.GetPixels()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, CorpusImageLists,
                         ::testing::Values(CorpusCase{"casterprojects-actionmanager-imagelist-russian.dfm", 3},
                                           CorpusCase{"mastering2005-mdiframe-imagelist.dfm", 8}));

TEST(ImageListStreamTest, BadStreamsRaiseReadErrorsAndLeaveTheListAlone) {
  TImageList good(nullptr);
  good.SetSize(8, 8);
  std::unique_ptr<TBitmap> picture(NewFilledBitmap(8, 8, clRed));
  good.AddMasked(picture.get(), clNone);
  good.AddMasked(picture.get(), clNone);
  TMemoryStream data;
  good.WriteData(&data);
  const std::vector<uint8_t> bytes = StreamBytes(data);
  // Returns a copy of the good stream with some bytes overwritten from the given offset, so each
  // case has one fault and the original stays intact. The replacement must fit inside the stream.
  auto patched = [&](size_t at, std::vector<uint8_t> with) {
    std::vector<uint8_t> b = bytes;
    std::copy(with.begin(), with.end(), b.begin() + static_cast<ptrdiff_t>(at));
    return b;
  };
  // Each case damages one part and names a piece of the message it must cause. Cutting at 20 ends
  // inside the header and cutting at 28 leaves just the header. A count of 0x40 asks for 64
  // images, more than the stored bitmap has room for.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* messagePart;
  } cases[] = {
      {"empty", {}, "header is truncated"},
      {"short header", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20), "header is truncated"},
      {"magic", patched(0, {'X', 'L'}), "signature"},
      {"version", patched(2, {0x02, 0x07}), "version"},
      {"zero width", patched(10, {0, 0}), "image size"},
      {"huge size", patched(10, {0xFF, 0xFF}), "image size"},
      {"too many images", patched(4, {0x40, 0}), "cannot hold"},
      {"no bitmap", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 28), "image bitmap"},
      {"cut bitmap", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100), "image bitmap"},
      {"bad bitmap", patched(28, {'X'}), "image bitmap"},
      {"no mask", std::vector<uint8_t>(bytes.begin(), bytes.end() - 40), "mask bitmap"},
  };
  for (const Case& c : cases) {
    // The list holds one image before the read, while the good stream holds two. A count of 1
    // afterwards shows that the failed read neither emptied nor replaced it.
    TImageList list(nullptr);
    list.AddMasked(picture.get(), clNone);
    TMemoryStream s;
    WriteBytes(s, c.bytes);
    try {
      list.ReadData(&s);
      // Reached only if ReadData accepts the damaged bytes. An exception of another type is not
      // caught here and fails the test by itself.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.messagePart), std::string::npos) << c.name << ": " << e.Message();
    }
    EXPECT_EQ(list.Count(), 1) << c.name;
  }
}

TEST(ImageListStreamTest, TheImageListClassIsRegisteredForFormFiles) {
  EXPECT_EQ(GetClass("TImageList"), TImageList::StaticClass());
  // Creates the object through its class, as is needed when only a class name is known. With no
  // owner given, the test has to delete it.
  TObject* made = TImageList::StaticClass()->Create(nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->InheritsFrom(TCustomImageList::StaticClass()));
  delete made;
}
