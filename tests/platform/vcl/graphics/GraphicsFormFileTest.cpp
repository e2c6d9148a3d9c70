// Pictures and image lists inside form files: the "Data" property of a
// nested bitmap and the "Bitmap" property of an image list.
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsTestUtil.h"
#include "vcl/Classes.h"
#include "vcl/ImgList.h"

namespace {

// A minimal component that publishes one bitmap, so that a nested object can be streamed under a
// dotted name such as Picture.Data. It owns the bitmap from construction to destruction.
class TPictureHolder : public TComponent {
  VCL_CLASS(TPictureHolder, TComponent)
 public:
  explicit TPictureHolder(TComponent* AOwner) : TPictureHolder(AOwner, StaticClass()) {}
  ~TPictureHolder() override { delete FPicture; }
  static void PublishProperties(TPropListBuilder& b) {
    b.Object("Picture", &TPictureHolder::Picture, &TPictureHolder::SetPicture, TBitmap::StaticClass());
  }
  TBitmap* Picture() const { return FPicture; }
  // Copies the contents and keeps the holder's own bitmap, so the caller still owns Value and the
  // pointer returned by Picture stays valid.
  void SetPicture(TBitmap* Value) { FPicture->Assign(Value); }

 protected:
  TPictureHolder(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls), FPicture(new TBitmap) {}

 private:
  TBitmap* FPicture;
};

// Writes two hex digits per byte, high half first, with a line break before every 32 bytes,
// including the first. No bytes give an empty string, which leaves the braces around it empty.
std::string HexLines(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 32 == 0) text += "\n    ";
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

void ReadText(const std::string& text, TComponent* into) {
  TStringStream source(text);
  TMemoryStream binary;
  ObjectTextToBinary(&source, &binary);
  // The conversion leaves the stream at its end, so it must be rewound before the component is
  // read from it.
  binary.SetPosition(0);
  binary.ReadComponent(into);
}

// The reverse of ReadText: the component is written in binary form first and then converted, so
// both directions pass through the binary format.
std::string WriteText(TComponent* from) {
  TMemoryStream binary;
  binary.WriteComponent(from);
  binary.SetPosition(0);
  TStringStream text;
  ObjectBinaryToText(&binary, &text);
  return text.DataString();
}

}  // namespace

TEST(GraphicsFormFileTest, NestedBitmapReadsAndWritesItsData) {
  std::vector<uint8_t> data =
      HexBlockOfForm(std::string(ZOR_CORPUS_DIR) + "/microdem-basegraph-glyphs.dfm", "Bitmap.Data");
  // HexBlockOfForm returns no bytes when the file or the block is not found, so this stops the
  // test before it reads an empty picture.
  ASSERT_FALSE(data.empty());
  TPictureHolder holder(nullptr);
  ReadText("object Holder: TPictureHolder\n  Picture.Data = {" + HexLines(data) + "}\nend\n", &holder);
  EXPECT_EQ(holder.Picture()->Width(), 16);
  EXPECT_EQ(holder.Picture()->Height(), 16);

  std::string text = WriteText(&holder);
  EXPECT_NE(text.find("Picture.Data = {"), std::string::npos) << text;
  TPictureHolder again(nullptr);
  ReadText(text, &again);
  // Pixels are compared, not text, so the test does not depend on how the hex block is laid out.
  EXPECT_EQ(again.Picture()->GetPixels(), holder.Picture()->GetPixels());

  TPictureHolder empty(nullptr);
  EXPECT_EQ(WriteText(&empty).find("Picture.Data"), std::string::npos) << "an empty picture is not written";
}

TEST(GraphicsFormFileTest, ImageListReadsAndWritesItsBitmapProperty) {
  std::vector<uint8_t> data = HexBlockOfForm(
      std::string(ZOR_CORPUS_DIR) + "/casterprojects-actionmanager-imagelist-russian.dfm", "Bitmap");
  ASSERT_FALSE(data.empty());
  TImageList list(nullptr);
  ReadText("object ImageList1: TImageList\n  Bitmap = {" + HexLines(data) + "}\nend\n", &list);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Width(), 16);

  std::string text = WriteText(&list);
  EXPECT_NE(text.find("Bitmap = {"), std::string::npos) << text;
  TImageList again(nullptr);
  ReadText(text, &again);
  ASSERT_EQ(again.Count(), 3);
  // The count alone would not show swapped or damaged images, so each one is extracted from both
  // lists and compared.
  for (int i = 0; i < 3; ++i) {
    TBitmap a, b;
    list.GetBitmap(i, &a);
    again.GetBitmap(i, &b);
    EXPECT_EQ(a.GetPixels(), b.GetPixels()) << i;
  }

  TImageList empty(nullptr);
  EXPECT_EQ(WriteText(&empty).find("Bitmap"), std::string::npos);
}

TEST(GraphicsFormFileTest, BrokenImageListDataIsAReadError) {
  TImageList list(nullptr);
  // Four bytes are far fewer than the 28 that precede the image bitmap in such a stream, so the
  // header cannot be complete.
  EXPECT_THROW(ReadText("object ImageList1: TImageList\n  Bitmap = {494C0101}\nend\n", &list), EReadError);
}
