#include <gtest/gtest.h>

#include "vcl/Classes.h"

namespace {

TEST(TList, IndexErrorsNameTheIndex) {
  TList list;
  int a = 1, b = 2;
  list.Add(&a);
  list.Insert(0, &b);
  EXPECT_EQ(list.Items(0), &b);
  EXPECT_EQ(list.IndexOf(&a), 1);
  struct Case {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { list.Get(2); }, "List index out of bounds (2)"},
      {[&] { list.Get(-1); }, "List index out of bounds (-1)"},
      {[&] { list.Delete(5); }, "List index out of bounds (5)"},
      {[&] { list.Insert(3, &a); }, "List index out of bounds (3)"},
      {[&] { list.Move(0, 2); }, "List index out of bounds (2)"},
      {[&] { list.SetCount(-1); }, "List count out of bounds (-1)"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.message;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Remove(&b), 0);
  EXPECT_EQ(list.Remove(&b), -1);
}

TEST(TBits, GrowsOnSetAndOpenBitFindsLowestClear) {
  TBits bits;
  EXPECT_EQ(bits.Size(), 0);
  EXPECT_EQ(bits.OpenBit(), 0);
  for (int i = 0; i < 130; ++i) {
    ASSERT_EQ(bits.OpenBit(), i);
    bits.SetBits(bits.OpenBit(), true);
  }
  EXPECT_EQ(bits.Size(), 130);
  bits.SetBits(64, false);
  bits.SetBits(3, false);
  EXPECT_EQ(bits.OpenBit(), 3);
  bits.SetBits(3, true);
  EXPECT_EQ(bits.OpenBit(), 64);
  EXPECT_FALSE(bits.Bits(500));
  bits.SetBits(1000, true);
  EXPECT_EQ(bits.Size(), 1001);
  EXPECT_TRUE(bits.Bits(1000));
  EXPECT_THROW(bits.Bits(-1), EBitsError);
  EXPECT_THROW(bits.SetBits(-1, true), EBitsError);
  // Shrinking and growing again leaves the dropped bits clear.
  bits.SetSize(10);
  bits.SetSize(200);
  EXPECT_FALSE(bits.Bits(100));
  EXPECT_EQ(bits.OpenBit(), 10);
}

TEST(TStrings, TextSplitsEveryLineEnding) {
  TStringList list;
  list.SetText("a\r\nb\nc\rd");
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Strings(3), "d");
  EXPECT_EQ(list.IndexOf("C"), 2);
  list.SetSorted(true);
  list.Add("B0");
  EXPECT_EQ(list.Strings(2), "B0");
  EXPECT_THROW(list.Strings(9), EStringListError);
}

}  // namespace
