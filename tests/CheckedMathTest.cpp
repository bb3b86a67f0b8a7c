/*
 * Probes checked 32-bit addition, subtraction and multiplication on both sides of the limits:
 * exact results at the edge, an OverflowError one step beyond.
 */
#include <gtest/gtest.h>

#include "model/CheckedMath.h"
#include "model/Errors.h"

namespace morvane {
namespace {

TEST(CheckedMath, ResultsInsideTheRangeAreExact) {
  EXPECT_EQ(CheckedAdd(INT32_MAX - 1, 1, "x"), INT32_MAX);
  EXPECT_EQ(CheckedSub(INT32_MIN + 1, 1, "x"), INT32_MIN);
  // 46341 * 46341 would be 2147488281, already above INT32_MAX.
  EXPECT_EQ(CheckedMul(-46341, 46340, "x"), -2147441940);
}

TEST(CheckedMath, OverflowNamesTheQuantityAndOperands) {
  try {
    CheckedAdd(INT32_MAX, 1, "block start");
    FAIL() << "no overflow reported";
  } catch (const OverflowError& error) {
    EXPECT_STREQ(error.what(),
                 "block start: 2147483647 + 1 does not fit in a signed 32-bit integer");
  }
  EXPECT_THROW(CheckedSub(INT32_MIN, 1, "x"), OverflowError);
  // 65536 * 32768 is 2147483648, one above INT32_MAX.
  EXPECT_THROW(CheckedMul(65536, 32768, "x"), OverflowError);
}

}  // namespace
}  // namespace morvane
