// The Menu Builder's form resource TZORMENUDSGNWND: the 37 bytes the form
// writer makes for an object "ZORMenuDsgnWnd" of class "TZORMenuDsgnWnd"
// with no properties and no children, read back by the window classes.
#include <gtest/gtest.h>

#include <string>

#include "ZORMenuResources.h"
#include "ZORTMenuDsgnWnd.h"
#include "ZORTMenusDsgn.h"
#include "vcl/FormBinary.h"
#include "vcl/FormText.h"
#include "vcl/Forms.h"
#include "vcl/Streams.h"

namespace {

std::string Bytes(TMemoryStream& s) {
  const auto* p = static_cast<const char*>(s.Memory());
  return std::string(p, p + s.Size());
}

std::string Resource() {
  const TZORResource* r = FindPackageResource("TZORMENUDSGNWND", rtRCData);
  if (r == nullptr) return std::string();
  return std::string(r->Data.begin(), r->Data.end());
}

TEST(FormResourceTest, TheResourceHoldsTheDocumentedThirtySevenBytes) {
  const std::string expected = std::string("TPF0") + '\x0f' + "TZORMenuDsgnWnd" + '\x0e' + "ZORMenuDsgnWnd" +
                               std::string(2, '\0');
  ASSERT_EQ(expected.size(), 37u);
  EXPECT_EQ(Resource(), expected);
}

TEST(FormResourceTest, TheFormWriterWritesTheSameBytes) {
  TMemoryStream written;
  TBinaryObjectWriter writer(&written);
  writer.WriteSignature();
  writer.WriteObjectHeader("TZORMenuDsgnWnd", "ZORMenuDsgnWnd");
  writer.WriteListEnd();  // no properties
  writer.WriteListEnd();  // no children
  EXPECT_EQ(Bytes(written), Resource());
  // The text form converts to the same bytes and back.
  TStringStream text("object ZORMenuDsgnWnd: TZORMenuDsgnWnd\nend\n");
  TMemoryStream converted;
  ObjectTextToBinary(&text, &converted);
  EXPECT_EQ(Bytes(converted), Resource());
  TStringStream binary(Resource());
  TStringStream back;
  ObjectBinaryToText(&binary, &back);
  EXPECT_EQ(back.DataString(), "object ZORMenuDsgnWnd: TZORMenuDsgnWnd\r\nend\r\n");
}

TEST(FormResourceTest, TheStreamReadsBackIntoTheWindow) {
  TMemoryStream stream;
  ReadPackageData("TZORMENUDSGNWND", &stream);
  EXPECT_EQ(stream.Size(), 37);
  TBinaryObjectReader reader(&stream);
  stream.SetPosition(0);
  reader.ReadSignature();
  std::string className, name;
  TFilerFlags flags;
  int32_t childPos = 0;
  reader.ReadObjectHeader(className, name, flags, childPos);
  EXPECT_EQ(className, "TZORMenuDsgnWnd");
  EXPECT_EQ(name, "ZORMenuDsgnWnd");
  EXPECT_TRUE(reader.EndOfList());
  reader.ReadListEnd();
  EXPECT_TRUE(reader.EndOfList());
  reader.ReadListEnd();
  EXPECT_EQ(reader.BytesLeft(), 0);
}

TEST(FormResourceTest, BothWindowClassesReadTheResourceWhenMade) {
  auto* window = new TZORMenuDsgnWnd(Application);
  EXPECT_EQ(window->Name(), "ZORMenuDsgnWnd");
  EXPECT_FALSE(window->ComponentState().Contains(csLoading));
  EXPECT_EQ(window->ComponentCount(), 0);
  delete window;
  // The builder has no resource of its own and reads its ancestor's.
  auto* builder = new TZORMenuBuilder(Application);
  EXPECT_EQ(builder->Name(), "ZORMenuDsgnWnd");
  EXPECT_EQ(ZORMenuBuilder, builder);
  delete builder;
  EXPECT_EQ(ZORMenuBuilder, nullptr);
}

}  // namespace
