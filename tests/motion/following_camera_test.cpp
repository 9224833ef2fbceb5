// Cameras that follow the player or a point: where they are placed, how far they go each
// frame, and what they leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/core/world.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Testing/LogCapture.h"

using namespace game;
using engine::Vec3;

namespace {

// The two starting points differ on every axis, so a wrong expected coordinate shows which object
// it was taken from: a camera at z 0 has copied the player's depth.
constexpr Vec3 kCameraStart{1, 2, -10};
constexpr Vec3 kPlayerStart{7, -4, 0};

// One scene at a time: a camera and the player.
struct CameraRig {
  // A scene with a camera at kCameraStart and (unless `withPlayer` is false) a "player".
  template <class Camera>
  Camera* Scene(std::function<void(Camera&)> set, bool withPlayer = true) {
    // The scene builder captures `out` and `set` by reference. It runs inside LoadSceneNow below,
    // while both still exist, so "S" must not be loaded again once this method has returned.
    Camera* out = nullptr;
    e.RegisterScene("S", [&] {
      auto* cam = engine::CreateObject("Main Camera");
      cam->transform().SetPosition(kCameraStart);
      // The component is configured right after it is added and before any frame runs, so its
      // Start already sees the margins and flags.
      out = cam->AddComponent<Camera>();
      set(*out);
      if (withPlayer) player = engine::CreateObject("player");
      if (player) player->transform().SetPosition(kPlayerStart);
    });
    e.LoadSceneNow("S");
    return out;
  }
  Vec3 Cam(engine::Behaviour* b) const { return b->transform().Position(); }
  void Frame(double seconds = 1.0 / 60) { e.RunFrame(seconds); }

  engine::Engine e;
  engine::SceneObject* player = nullptr;
};
class CameraTest : public ::testing::Test, public CameraRig {};

// Depth is compared exactly, since following must leave z untouched; x and y get a tolerance for
// float rounding.
void ExpectNear(Vec3 a, Vec3 b, const std::string& why) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << why;
  EXPECT_NEAR(a.y, b.y, 1e-4) << why;
  EXPECT_EQ(a.z, b.z) << why;
}

TEST(FollowingCamera, PlacedOnThePlayerBeforeTheFirstFrame) {
  struct Row {
    const char* name;
    // Returns the common base class, so cameras of different types fit in one table.
    std::function<engine::Behaviour*(CameraRig&)> make;
    Vec3 placed;
  };
  // With the player at (7, -4), margin 2 gives x = 7 + 2 = 9, and y is taken from the player
  // unless LeaveYPosition keeps the camera's own 2. The xy camera adds its margin to y only: -4 +
  // 3 = -1, with x at 7.
  const Row rows[] = {
      {"x, margin 2", [](CameraRig& t) { return t.Scene<CameraXController>([](auto& c) { c.Margin = 2; }); },
       {9, -4, -10}},
      {"x, leave y",
       [](CameraRig& t) {
         return t.Scene<CameraXController>([](auto& c) { c.Margin = 2, c.LeaveYPosition = true; });
       },
       {9, 2, -10}},
      {"y, margin 1", [](CameraRig& t) { return t.Scene<CameraYController>([](auto& c) { c.Margin = 1; }); },
       {7, -3, -10}},
      {"y, leave x",
       [](CameraRig& t) {
         return t.Scene<CameraYController>([](auto& c) { c.Margin = 1, c.LeaveXPosition = true; });
       },
       {1, -3, -10}},
      {"xy, margin 3", [](CameraRig& t) { return t.Scene<CameraXYController>([](auto& c) { c.Margin = 3; }); },
       {7, -1, -10}},
      {"point", [](CameraRig& t) { return t.Scene<CameraXYController2>([](auto& c) { c.LerpValue = 5; }); },
       kCameraStart},
  };
  for (const Row& r : rows) {
    CameraRig t;  // one engine per row, gone before the next
    engine::Behaviour* cam = r.make(t);
    t.Frame(0);  // Start only: a frame of no time moves nothing
    ExpectNear(t.Cam(cam), r.placed, r.name);
  }
}

TEST_F(CameraTest, CoversLerpTimesFrameTimeOfTheWayAndJumpsOnLongFrames) {
  auto* cam = Scene<CameraXYController>([](auto& c) { c.LerpValue = 5; });
  Frame(0);
  // A distance of 12 makes the first step of 1/12 exactly one unit on each axis.
  player->transform().SetPosition({19, 8, 0});  // 12 away in x and y
  Frame();
  ExpectNear(Cam(cam), {7 + 1, -4 + 1, -10}, "5 x 1/60 = 1/12 of the way");
  Frame();
  ExpectNear(Cam(cam), {8 + 11.0f / 12, -3 + 11.0f / 12, -10}, "again 1/12 of what is left");

  // Uncapped, a fraction of 2 would carry x from about 8.92 to 29.08, well past the player at 19.
  cam->LerpValue = 20;  // 20 x 0.1 s (the longest frame) is more than all the way
  Frame(0.5);
  ExpectNear(Cam(cam), {19, 8, -10}, "a long frame lands on the target, never beyond");
}

TEST(FollowingCamera, EachFollowsOnlyItsOwnAxis) {
  struct Row {
    const char* name;
    std::function<engine::Behaviour*(CameraRig&)> make;
    Vec3 after;  // one frame after the player jumps to (0, 5)
  };
  // LerpValue 60 times 1/60 s is the whole way, so one frame arrives: x = 0 + 1 on the first row,
  // y = 5 + 1 on the second. The other axis keeps the player's old coordinate from the placing.
  const Row rows[] = {
      {"x follows x; y stays where it was placed",
       [](CameraRig& t) { return t.Scene<CameraXController>([](auto& c) { c.LerpValue = 60, c.Margin = 1; }); },
       {1, -4, -10}},
      {"y follows y; x stays where it was placed",
       [](CameraRig& t) { return t.Scene<CameraYController>([](auto& c) { c.LerpValue = 60, c.Margin = 1; }); },
       {7, 6, -10}},
  };
  for (const Row& r : rows) {
    CameraRig t;
    engine::Behaviour* cam = r.make(t);
    t.Frame(0);
    t.player->transform().SetPosition({0, 5, 0});
    t.Frame();
    ExpectNear(t.Cam(cam), r.after, r.name);
  }
}

// The two axes receive their targets separately, so after only x is given, y must still be the
// starting 2.
TEST_F(CameraTest, PointCameraWaitsForTheMiniGame) {
  auto* cam = Scene<CameraXYController2>([](auto& c) { c.LerpValue = 60, c.MarginX = 1, c.MarginY = -1; });
  for (int i = 0; i < 30; ++i) Frame();
  ExpectNear(Cam(cam), kCameraStart, "no target given: it stays");
  cam->UpdatePositionX(4);
  Frame();
  ExpectNear(Cam(cam), {5, 2, -10}, "x target = 4 + MarginX");
  cam->UpdatePositionY(4);
  Frame();
  ExpectNear(Cam(cam), {5, 3, -10}, "y target = 4 + MarginY");
}

TEST_F(CameraTest, WithoutAPlayerItSaysSoAndStays) {
  // Set up before the scene so that no message is missed. Ten frames must yield a single line, not
  // one per frame.
  testkit::LogCapture log("\"player\"");
  auto* cam = Scene<CameraXController>([](auto& c) { c.LerpValue = 5, c.Margin = 2; }, /*withPlayer=*/false);
  for (int i = 0; i < 10; ++i) Frame();
  ExpectNear(Cam(cam), kCameraStart, "no player: the camera stays put");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FollowFraction, BadFrameTimesMoveNothingOrAtMostAllTheWay) {
  // The fraction is the product held between 0 and 1: 5 x 0.25 = 1.25 becomes 1, and -5 becomes 0.
  // Infinity times 0 is NaN, which must also give 0, because a NaN written into a position would
  // stay there in every later frame.
  EXPECT_FLOAT_EQ(FollowFraction(5, 1.0f / 60), 1.0f / 12);
  EXPECT_FLOAT_EQ(FollowFraction(5, 0.25f), 1);
  EXPECT_FLOAT_EQ(FollowFraction(5, -1), 0);
  EXPECT_FLOAT_EQ(FollowFraction(5, std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_FLOAT_EQ(FollowFraction(std::numeric_limits<float>::infinity(), 0), 0);
}

}  // namespace
