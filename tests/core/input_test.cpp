#include <gtest/gtest.h>

#include "engine/input/input.h"

using namespace engine;

namespace {

// Raw ids such as 1001 and 77 are mapped to 0 and 1 in order of arrival.
TEST(Input, TouchPhasesFromRawEvents) {
  InputState in;
  in.FingerDown(1001, {10, 10});
  in.BeginFrame();
  ASSERT_EQ(in.Touches().size(), 1u);
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.Touches()[0].fingerId, 0);
  in.BeginFrame();
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Stationary);
  in.FingerMove(1001, {12, 10});
  in.FingerDown(77, {50, 50});  // a second finger takes the next small id
  in.BeginFrame();
  ASSERT_EQ(in.Touches().size(), 2u);
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.Touches()[0].deltaPosition, (Vec2{2, 0}));
  EXPECT_EQ(in.Touches()[1].fingerId, 1);
  EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Began);
  in.FingerUp(1001, {12, 10});
  in.BeginFrame();
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
  in.BeginFrame();
  ASSERT_EQ(in.Touches().size(), 1u);
  // The ended touch leaves one frame after its last phase. The second finger moves to index 0 but
  // keeps id 1, so a finger must be followed by id, not index.
  EXPECT_EQ(in.Touches()[0].fingerId, 1);
  in.CancelAllTouches();
  in.BeginFrame();
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Canceled);
  in.BeginFrame();
  EXPECT_TRUE(in.Touches().empty());
}

// Press and release both arrive before one BeginFrame. The release is held over to the next frame;
// otherwise a quick tap would go unseen.
TEST(Input, ATapInsideOneFrameStillBeginsAndEnds) {
  InputState in;
  in.FingerDown(5, {1, 1});
  in.FingerUp(5, {1, 1});
  in.MouseButton(0, true);
  in.MouseButton(0, false);
  in.BeginFrame();
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(in.MouseDown(0));
  EXPECT_TRUE(in.MouseHeld(0));
  EXPECT_FALSE(in.MouseUp(0));
  in.BeginFrame();
  EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(in.MouseUp(0));
  EXPECT_FALSE(in.MouseHeld(0));
  in.FingerUp(99, {0, 0});  // an up for a finger that never went down
  in.BeginFrame();
  EXPECT_TRUE(in.Touches().empty());
}

// A release and a quick new press between two frames (a double click during a long frame): the
// game must see the release first, or the held button reads as let go until the next release
// (a game steered by holding runs backwards meanwhile).
TEST(Input, AReleaseAndAQuickPressBetweenFramesKeepTheirOrder) {
  InputState in;
  in.MouseButton(0, true);
  in.BeginFrame();
  in.BeginFrame();
  in.MouseButton(0, false);
  in.MouseButton(0, true);
  in.BeginFrame();
  EXPECT_TRUE(in.MouseUp(0));
  EXPECT_FALSE(in.MouseDown(0));
  EXPECT_FALSE(in.MouseHeld(0));
  in.BeginFrame();
  EXPECT_TRUE(in.MouseDown(0) && in.MouseHeld(0));
  EXPECT_FALSE(in.MouseUp(0));
  in.BeginFrame();
  EXPECT_TRUE(in.MouseHeld(0) && !in.MouseDown(0) && !in.MouseUp(0));
  // More presses than frames: the first is seen and the last state holds.
  for (int i = 0; i < 5; ++i) {
    in.MouseButton(0, false);
    in.MouseButton(0, true);
  }
  in.MouseButton(0, false);
  in.BeginFrame();
  EXPECT_TRUE(in.MouseUp(0));
  in.BeginFrame();
  EXPECT_FALSE(in.MouseHeld(0));
  EXPECT_FALSE(in.MouseDown(0) || in.MouseUp(0));
}

// Phones reuse a finger's device id for the next touch: an old touch lifted and a new one down
// before the next frame both reach the game, the end first, under different ids.
TEST(Input, AFingerIdReusedBeforeTheNextFrameEndsTheOldTouch) {
  for (bool liftedFirst : {true, false}) {
    SCOPED_TRACE(liftedFirst ? "lifted, then down again" : "down again without an up");
    InputState in;
    in.FingerDown(3, {1, 1});
    in.BeginFrame();
    if (liftedFirst) in.FingerUp(3, {1, 1});
    in.FingerDown(3, {9, 9});
    in.BeginFrame();
    ASSERT_EQ(in.Touches().size(), 2u);
    EXPECT_EQ(in.Touches()[0].fingerId, 0);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.Touches()[1].fingerId, 1);
    EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Began);
    EXPECT_EQ(in.Touches()[1].position, (Vec2{9, 9}));
    in.BeginFrame();
    ASSERT_EQ(in.Touches().size(), 1u);
    EXPECT_EQ(in.Touches()[0].fingerId, 1);
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Stationary);
    in.FingerUp(3, {9, 9});
    in.BeginFrame();
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_TRUE(in.Touches().empty());
  }
}

TEST(Input, MouseHeldForThreeFrames) {
  InputState in;
  in.MouseButton(0, true);
  in.BeginFrame();
  EXPECT_TRUE(in.MouseDown(0) && in.MouseHeld(0));
  for (int i = 0; i < 2; ++i) {
    in.BeginFrame();
    EXPECT_FALSE(in.MouseDown(0));
    EXPECT_TRUE(in.MouseHeld(0));
  }
  in.MouseButton(0, false);
  in.BeginFrame();
  EXPECT_TRUE(in.MouseUp(0));
  EXPECT_FALSE(in.MouseHeld(0));
}

TEST(Input, KeysDownHeldUp) {
  InputState in;
  in.KeyEvent(Keys::A, true);
  in.BeginFrame();
  EXPECT_TRUE(in.KeyDown(Keys::A) && in.KeyHeld(Keys::A));
  in.BeginFrame();
  EXPECT_TRUE(!in.KeyDown(Keys::A) && in.KeyHeld(Keys::A));
  in.KeyEvent(Keys::A, false);
  in.BeginFrame();
  EXPECT_TRUE(in.KeyUp(Keys::A) && !in.KeyHeld(Keys::A));
}

}  // namespace
