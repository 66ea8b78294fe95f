#include <gtest/gtest.h>

#include "platform/anim/curve.h"

using namespace eng;

TEST(Curve, ClampsOutsideAndLandsExactlyOnKeys) {
  Curve c{{0, 0}, {0.7f, 1.1f}, {1, 1}};
  EXPECT_EQ(c.evaluate(-1), 0.f);
  EXPECT_EQ(c.evaluate(0), 0.f);
  EXPECT_EQ(c.evaluate(0.7f), 1.1f);
  EXPECT_EQ(c.evaluate(1), 1.f);
  EXPECT_EQ(c.evaluate(1.0001f), 1.f);
  EXPECT_EQ(c.evaluate(17), 1.f);
}

TEST(Curve, FlatKeysEaseAndStayWithinTheirValues) {
  Curve c{{0, 2}, {1, 4}};
  EXPECT_NEAR(c.evaluate(0.5f), 3, 1e-6);
  EXPECT_LT(c.evaluate(0.1f) - 2, 0.2f * 0.5f);  // slower than linear at the start
  float prev = 2;
  for (int i = 1; i <= 100; ++i) {
    float v = c.evaluate(i / 100.f);
    EXPECT_GE(v, prev);
    EXPECT_LE(v, 4.f);
    prev = v;
  }
}

TEST(Curve, SingleKeyIsConstantAndSmoothTangentsPassThroughPoints) {
  Curve one;
  one.addKey(0.5f, 3);
  EXPECT_EQ(one.evaluate(0), 3.f);
  EXPECT_EQ(one.evaluate(2), 3.f);

  Curve path;
  for (int i = 0; i < 4; ++i) path.addKey(i / 3.f, float(i));
  path.smoothTangents();
  // A straight ramp through evenly spaced points stays on the line between inner keys.
  EXPECT_NEAR(path.evaluate(0.5f), 1.5f, 1e-4);
  path.addKey(1.f / 3, 5);  // same time replaces
  EXPECT_EQ(path.keys().size(), 4u);
  EXPECT_EQ(path.evaluate(1.f / 3), 5.f);
}
