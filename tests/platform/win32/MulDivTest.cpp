// MulDiv rounds to the nearest integer (halves away from zero) and gives -1
// on division by zero or overflow.
#include <climits>

#include "GdiTestSupport.h"

namespace {

struct MulDivCase {
  int a, b, c, expect;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, Rounds) {
  const MulDivCase& m = GetParam();
  // The operands are streamed into the message so that a failure names its case.
  EXPECT_EQ(MulDiv(m.a, m.b, m.c), m.expect) << m.a << "*" << m.b << "/" << m.c;
}

// 8*96/72 is 10.67 and gives 11, while 5*-2/4 is -2.5 and gives -3. INT_MAX*2/2 succeeds because
// only the final quotient has to fit in an int, not the product. For -1*1/2 the expected -1 is a
// true rounded result, equal to the error value.
INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         ::testing::Values(MulDivCase{8, 96, 72, 11}, MulDivCase{10, 96, 72, 13},
                                           MulDivCase{1, 1, 2, 1}, MulDivCase{-1, 1, 2, -1},
                                           MulDivCase{3, 1, 4, 1}, MulDivCase{1, 1, 3, 0},
                                           MulDivCase{5, -2, 4, -3}, MulDivCase{-5, -2, 4, 3},
                                           MulDivCase{7, 0, 3, 0}, MulDivCase{1, 2, 0, -1},
                                           MulDivCase{INT_MAX, INT_MAX, 1, -1},
                                           MulDivCase{INT_MAX, 2, 2, INT_MAX},
                                           MulDivCase{100000, 100000, 100000, 100000}));

}  // namespace
