/*
 * Round-trips all 16,777,216 24-bit colours through ColorToBytes and BytesToColor, and pins
 * clNoColor to white bytes.
 */
#include "model/colormodel.h"

#include <gtest/gtest.h>

using namespace huevane;

TEST(ColorBytes, EveryColourSurvivesBytesAndBack) {
  for (TColor c = 0; c < 0x1000000; ++c) {
    ASSERT_EQ(BytesToColor(ColorToBytes(c)), c);
  }
}

TEST(ColorBytes, NoColourSplitsLikeWhite) { EXPECT_EQ(ColorToBytes(clNoColor), MakeColorBytes(255, 255, 255)); }
