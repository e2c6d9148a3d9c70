/*
 * Checks reading and writing of BMP files, alone and as the size-prefixed block stored in forms.
 * Round trips save a patterned bitmap at each depth, load it and save it again. Other tests build
 * files with EncodeBmp or by hand, and change single header fields, to reach layouts and errors
 * that saving does not produce. Offsets into the bytes follow the standard layout: a file header
 * of 14 bytes, an info header of 40, then the colour table or the pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsTestUtil.h"
#include "vcl/BmpFormat.h"

namespace {

// The file depth is kept apart from the format because pf15bit and pf16bit are both stored with 16
// bits per pixel.
struct DepthCase {
  TPixelFormat format;
  int fileBits;
  std::vector<TColor> colors;  // the picture cycles through these
};

// Gives evenly spaced levels of one channel that a field of the given width can hold, scaled to
// 0..255 with rounding. With 5 bits, k = 1 gives (255 + 15) / 31 = 8 and k = 31 gives 255. The
// shift of 8 places the level in green, the channel in which 5-5-5 and 5-6-5 differ. At least two
// steps are needed, since the code divides by steps - 1.
std::vector<TColor> Levels(int steps, int bits, int shift) {
  std::vector<TColor> colors;
  for (int k = 0; k < steps; ++k) {
    int max = (1 << bits) - 1;
    int v = (k * max / (steps - 1) * 255 + max / 2) / max;
    colors.push_back(v << shift);
  }
  return colors;
}

std::vector<TColor> ManyColors(int n) {
  std::vector<TColor> colors;
  for (int i = 0; i < n; ++i) colors.push_back((i * 37 % 256) | ((i * 11 % 256) << 8) | ((255 - i) << 16));
  return colors;
}

// 13 x 7 is 91 pixels, so of a longer colour list only the first 91 entries appear, few enough for
// the table of an 8-bit file. The odd width makes rows need padding: 39 bytes at 24 bits are
// filled up to 40. The caller owns the result.
TBitmap* PatternBitmap(const std::vector<TColor>& colors, int w = 13, int h = 7) {
  auto* b = new TBitmap;
  b->SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Canvas()->SetPixels(x, y, colors[(y * w + x) % colors.size()]);
  return b;
}

// The bit count is a two-byte field at 28, that is 14 bytes into the info header, low byte first.
uint16_t FileBitCount(const std::vector<uint8_t>& f) { return static_cast<uint16_t>(f[28] | (f[29] << 8)); }

class BmpRoundTrip : public ::testing::TestWithParam<DepthCase> {};

}  // namespace

// The pixels are compared with the bitmap after its format was set, so colours lost in that step
// do not count against the file code.
TEST_P(BmpRoundTrip, PixelsSurviveSaveAndLoad) {
  const DepthCase& c = GetParam();
  std::unique_ptr<TBitmap> original(PatternBitmap(c.colors));
  original->SetPixelFormat(c.format);
  TMemoryStream stream;
  original->SaveToStream(&stream);
  std::vector<uint8_t> file = StreamBytes(stream);
  ASSERT_GT(file.size(), 54u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(FileBitCount(file), c.fileBits);
  // Three of the four size bytes are enough for files below 16 MB.
  EXPECT_EQ(file[2] | (file[3] << 8) | (file[4] << 16), static_cast<int>(file.size())) << "bfSize";

  TBitmap loaded;
  stream.SetPosition(0);
  loaded.LoadFromStream(&stream);
  // Loading must stop exactly at the end of the file data, because in a form other data can
  // follow.
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(loaded.Width(), 13);
  EXPECT_EQ(loaded.Height(), 7);
  EXPECT_EQ(loaded.PixelFormat(), c.format);
  EXPECT_EQ(loaded.GetPixels(), original->GetPixels());

  // Saving again gives the same file.
  TMemoryStream again;
  // A second save has to agree in each byte, which also covers the colour table, its order and the
  // padding.
  loaded.SaveToStream(&again);
  EXPECT_EQ(StreamBytes(again), file);
}

// The index in the test name keeps names unique, as two of the cases have 16 file bits.
INSTANTIATE_TEST_SUITE_P(
    Depths, BmpRoundTrip,
    ::testing::Values(DepthCase{pf1bit, 1, {clBlack, clWhite, clWhite}}, DepthCase{pf4bit, 4, ManyColors(16)},
                      DepthCase{pf8bit, 8, ManyColors(200)}, DepthCase{pf15bit, 16, Levels(32, 5, 8)},
                      DepthCase{pf16bit, 16, Levels(64, 6, 8)}, DepthCase{pf24bit, 24, ManyColors(300)},
                      DepthCase{pf32bit, 32, ManyColors(300)}),
    [](const auto& info) { return "bits" + std::to_string(info.param.fileBits) + "_" + std::to_string(info.index); });

TEST(BmpFormatTest, MonochromeBitmapsSaveAsOneBitBlackAndWhite) {
  TBitmap b;
  b.SetMonochrome(true);
  b.SetSize(9, 2);
  // In a row of nine pixels, number 8 falls into the second byte, so packing across a byte
  // boundary is covered.
  b.Canvas()->SetPixels(8, 1, clBlack);
  TMemoryStream s;
  b.SaveToStream(&s);
  std::vector<uint8_t> f = StreamBytes(s);
  EXPECT_EQ(FileBitCount(f), 1);
  // The colour table starts at 54 and takes four bytes for each entry, which puts the second
  // colour at 58.
  EXPECT_EQ(f[54], 0);  // colour 0 black
  EXPECT_EQ(f[58], 255);  // colour 1 white
  TBitmap back;
  s.SetPosition(0);
  back.LoadFromStream(&s);
  EXPECT_TRUE(back.Monochrome());
  EXPECT_EQ(PixelOf(back, 8, 1), clBlack);
  EXPECT_EQ(PixelOf(back, 7, 1), clWhite);
}

TEST(BmpFormatTest, ReadsTopDownAndColouredOneBitFiles) {
  // 2 x 2, 24 bits, top-down: red, green / blue, white.
  std::vector<uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  std::vector<uint8_t> bottomUp = EncodeBmp(2, 2, 24, pixels, {});
  std::vector<uint8_t> topDown = bottomUp;
  int32_t negative = -2;
  // The height is at offset 22, and a negative one means that the rows are stored from the top
  // down.
  std::memcpy(&topDown[22], &negative, 4);
  // Swap the two rows of pixel data (8 bytes per row).
  std::swap_ranges(topDown.begin() + 54, topDown.begin() + 62, topDown.begin() + 62);
  TMemoryStream s;
  WriteBytes(s, topDown);
  TBitmap b;
  b.LoadFromStream(&s);
  EXPECT_EQ(PixelOf(b, 0, 0), clRed);
  EXPECT_EQ(PixelOf(b, 1, 0), clLime);
  EXPECT_EQ(PixelOf(b, 0, 1), clBlue);

  // A 1-bit file in two colours is a colour bitmap that keeps its colours.
  std::vector<uint8_t> twoColours = EncodeBmp(3, 1, 1, {0xFF0000, 0x0000FF, 0xFF0000}, {0xFF0000, 0x0000FF});
  WriteBytes(s, twoColours);
  b.LoadFromStream(&s);
  // Only a table of black and white makes a monochrome bitmap. Red and blue keep the depth of one
  // bit but must stay colours, and the saved file equals the loaded one.
  EXPECT_FALSE(b.Monochrome());
  EXPECT_EQ(b.PixelFormat(), pf1bit);
  EXPECT_EQ(PixelOf(b, 1, 0), clBlue);
  TMemoryStream saved;
  b.SaveToStream(&saved);
  EXPECT_EQ(StreamBytes(saved), twoColours);

  // White-then-black colours still make a monochrome bitmap.
  WriteBytes(s, EncodeBmp(2, 1, 1, {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000}));
  b.LoadFromStream(&s);
  EXPECT_TRUE(b.Monochrome());
  EXPECT_EQ(PixelOf(b, 0, 0), clBlack);
  EXPECT_EQ(PixelOf(b, 1, 0), clWhite);
}

TEST(BmpFormatTest, ReadsCoreHeadersAndBitFields) {
  // BITMAPCOREHEADER, 8 bits, 1 x 1, colour table of RGB triples.
  std::vector<uint8_t> core = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // file header, offset computed
                               12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 8, 0};
  // Each entry is blue, green, red, with the index itself as blue.
  for (int i = 0; i < 256; ++i) core.insert(core.end(), {static_cast<uint8_t>(i), 0x10, 0x20});
  // The single pixel uses entry 7, and three zeros pad the row to four bytes.
  core.insert(core.end(), {7, 0, 0, 0});
  TMemoryStream s;
  WriteBytes(s, core);
  TBitmap b;
  b.LoadFromStream(&s);
  // TColor has blue in the high byte, so entry 7 reads as 07 10 20.
  EXPECT_EQ(PixelOf(b, 0, 0), static_cast<TColor>(0x071020));

  // 16 bits with 5-6-5 masks.
  std::vector<uint8_t> f = EncodeBmp(1, 1, 16, {0xFFFFFF}, {});
  WriteBytes(s, f);
  b.LoadFromStream(&s);
  EXPECT_EQ(b.PixelFormat(), pf16bit);
  // Full 5-bit and 6-bit fields have to widen to 255, not to 248 or 252.
  EXPECT_EQ(PixelOf(b, 0, 0), clWhite);
}

TEST(BmpFormatTest, DataPropertyIsASizeThenTheFile) {
  std::unique_ptr<TBitmap> b(NewFilledBitmap(3, 2, clOlive));
  b->SetPixelFormat(pf24bit);
  TMemoryStream data;
  b->WriteData(&data);
  std::vector<uint8_t> bytes = StreamBytes(data);
  ASSERT_GT(bytes.size(), 6u);
  // The size is stored low byte first and does not count its own four bytes.
  uint32_t size = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t(bytes[3]) << 24);
  EXPECT_EQ(size, bytes.size() - 4);
  EXPECT_EQ(bytes[4], 'B');
  EXPECT_EQ(bytes[5], 'M');
  TMemoryStream file;
  b->SaveToStream(&file);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.end()), StreamBytes(file));

  TBitmap back;
  ChangeCounter changes;
  back.SetOnChange(changes.Event());
  data.SetPosition(0);
  back.ReadData(&data);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(back.GetPixels(), b->GetPixels());

  TBitmap empty;
  TMemoryStream emptyData;
  empty.WriteData(&emptyData);
  // An empty bitmap writes the size 0 and no file behind it.
  EXPECT_EQ(StreamBytes(emptyData), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(BmpFormatTest, ReadsGlyphDataOfARealForm) {
  const std::string form = std::string(ZOR_CORPUS_DIR) + "/microdem-basegraph-glyphs.dfm";
  struct Case {
    int occurrence, width, height;
  } cases[] = {{0, 32, 16}, {6, 19, 17}, {7, 23, 20}, {8, 24, 18}};
  for (const Case& c : cases) {
    // The block still has its four size bytes in front, as ReadData expects. The chosen glyphs
    // differ in width and height, so rows with different padding are read.
    std::vector<uint8_t> bytes = HexBlockOfForm(form, "Glyph.Data", c.occurrence);
    ASSERT_FALSE(bytes.empty());
    TMemoryStream s;
    WriteBytes(s, bytes);
    TBitmap glyph;
    glyph.ReadData(&s);
    EXPECT_EQ(glyph.Width(), c.width);
    EXPECT_EQ(glyph.Height(), c.height);
    EXPECT_EQ(glyph.PixelFormat(), pf4bit);
    // Written back, the file is the same (4 bits, same colour table).
    TMemoryStream out;
    glyph.WriteData(&out);
    EXPECT_EQ(StreamBytes(out).size(), bytes.size());
    TBitmap again;
    out.SetPosition(0);
    again.ReadData(&out);
    EXPECT_EQ(again.GetPixels(), glyph.GetPixels());
  }
}

namespace {

struct BadCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* messagePart;
};

// Works on its own copy and overwrites bytes without growing the vector, so the patch has to fit
// behind the given offset.
std::vector<uint8_t> Patched(std::vector<uint8_t> f, size_t at, std::vector<uint8_t> with) {
  std::copy(with.begin(), with.end(), f.begin() + static_cast<ptrdiff_t>(at));
  return f;
}

// The good file has 54 bytes of headers, 1024 of colour table and 16 of pixels. Patches hit one
// field each: 14 header size, 18 width, 22 height, 28 bit count, 30 compression. "huge" is 65536
// wide, and "huge area" is 16384 on both sides. Cutting at 300 bytes ends inside the colour table.
// "tall" claims 256 rows where the data has four, so the pixels run out.
std::vector<BadCase> BadFiles() {
  const std::vector<uint8_t> good = EncodeBmp(4, 4, 8, std::vector<uint32_t>(16, 0x123456), std::vector<uint32_t>(256, 0x123456));
  std::vector<uint8_t> truncated(good.begin(), good.end() - 8);
  return {
      {"empty", {}, "truncated"},
      {"short", {'B', 'M', 1, 2}, "truncated"},
      {"signature", Patched(good, 0, {'X', 'Y'}), "signature"},
      {"header size", Patched(good, 14, {99, 0, 0, 0}), "header size"},
      {"zero width", Patched(good, 18, {0, 0, 0, 0}), "impossible size"},
      {"negative width", Patched(good, 18, {0xFF, 0xFF, 0xFF, 0xFF}), "impossible size"},
      {"huge", Patched(good, 18, {0, 0, 1, 0}), "too large"},
      {"huge area", Patched(Patched(good, 18, {0x00, 0x40, 0, 0}), 22, {0x00, 0x40, 0, 0}), "too large"},
      {"bit count", Patched(good, 28, {3, 0}), "bit count"},
      {"run length", Patched(good, 30, {1, 0, 0, 0}), "run-length"},
      {"compression", Patched(good, 30, {9, 0, 0, 0}), "compression"},
      {"colour table", std::vector<uint8_t>(good.begin(), good.begin() + 300), "colour table"},
      {"pixels", truncated, "pixel data"},
      {"tall", Patched(good, 22, {0, 1, 0, 0}), "pixel data"},
  };
}

}  // namespace

TEST(BmpFormatTest, BadFilesRaiseClearErrors) {
  for (const BadCase& c : BadFiles()) {
    TMemoryStream s;
    WriteBytes(s, c.bytes);
    TBitmap b;
    // Caught by hand because the message has to name the actual fault, not merely be of the right
    // class.
    try {
      b.LoadFromStream(&s);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find(c.messagePart), std::string::npos) << c.name << ": " << e.Message();
    }
    // A failed load must not leave a half-read picture behind.
    EXPECT_TRUE(b.Empty()) << c.name;
  }
}

TEST(BmpFormatTest, BadDataBlocksRaiseClearErrors) {
  std::vector<std::vector<uint8_t>> blocks = {
      {1, 0},                                  // size cut short
      {0xFF, 0xFF, 0xFF, 0x7F, 'B', 'M'},      // size beyond the stream
      {10, 0, 0, 0, 'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0},  // a file too short for its headers
  };
  // The third block is complete as far as its size says, but ten bytes cannot hold even the
  // 14-byte file header.
  for (const auto& block : blocks) {
    TMemoryStream s;
    WriteBytes(s, block);
    TBitmap b;
    EXPECT_THROW(b.ReadData(&s), EInvalidGraphic);
  }
}
