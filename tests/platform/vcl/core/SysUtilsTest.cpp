#include <gtest/gtest.h>

#include "vcl/Classes.h"

namespace {

TEST(SysUtils, FormatCases) {
  struct Case {
    std::string format;
    std::vector<TVarRec> args;
    std::string expected;
  } cases[] = {
      {"%d items", {int64_t(3)}, "3 items"},
      {"%s to %s", {std::string("A"), std::string("B")}, "A to B"},
      {"%5d|%-5d|", {int64_t(42), int64_t(42)}, "   42|42   |"},
      {"%.3d", {int64_t(7)}, "007"},
      {"%x", {int64_t(-1)}, "FFFFFFFF"},
      {"%1:s %0:s", {std::string("a"), std::string("b")}, "b a"},
      {"100%%", {}, "100%"},
      {"%.2f", {1.005}, "1.00"},
  };
  for (const Case& c : cases) {
    std::string out;
    switch (c.args.size()) {
      case 0: out = Format(c.format, {}); break;
      case 1: out = Format(c.format, {c.args[0]}); break;
      default: out = Format(c.format, {c.args[0], c.args[1]}); break;
    }
    EXPECT_EQ(out, c.expected) << c.format;
  }
  EXPECT_EQ(Format("(%s)", {"literal"}), "(literal)");
  EXPECT_THROW(Format("%d", {}), EConvertError);
  EXPECT_THROW(Format("%d", {std::string("x")}), EConvertError);
  EXPECT_THROW(Format("%q", {int64_t(1)}), EConvertError);
}

TEST(SysUtils, StringHelpers) {
  EXPECT_EQ(LowerCase("AbC\xC4"), "abc\xC4");  // only ASCII letters change
  EXPECT_EQ(UpperCase("abc\xE4"), "ABC\xE4");
  EXPECT_EQ(IntToStr(-12), "-12");
  EXPECT_EQ(StrToInt("$1F"), 31);
  EXPECT_EQ(StrToInt(" -5 "), -5);
  try {
    StrToInt("12a");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'12a' is not a valid integer value");
  }
  EXPECT_TRUE(IsValidIdent("_File1"));
  EXPECT_FALSE(IsValidIdent("1File"));
  EXPECT_TRUE(SameText("Edit", "EDIT"));
}

TEST(SysUtils, StringTableAndCast) {
  RegisterResourceString(70000, "Seventy");
  EXPECT_EQ(LoadStr(70000), "Seventy");
  UnregisterResourceString(70000);
  EXPECT_EQ(LoadStr(70000), "");
  TComponent c(nullptr);
  EXPECT_EQ(As<TPersistent>(&c), &c);
  TList list;
  try {
    As<TComponent>(&list);
    FAIL();
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Invalid class typecast");
  }
}

TEST(ClassRegistry, FindAndDuplicates) {
  RegisterClasses({__classid(TComponent), __classid(TComponent)});
  EXPECT_EQ(GetClass("tcomponent"), __classid(TComponent));
  EXPECT_EQ(GetClass("TNothing"), nullptr);
  try {
    FindClass("TNothing");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TNothing not found");
  }
  UnRegisterClass(__classid(TComponent));
  EXPECT_EQ(GetClass("TComponent"), nullptr);
}

}  // namespace
