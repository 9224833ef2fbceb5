// The road of "Roll on the road" looks where the ball meets it: each piece's picture covers its
// edges exactly, so no edge the ball hits lies on grass and no drawn road is off limits.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "level20_fixture.h"

using namespace l20;

namespace {

TEST(Level20Pictures, EveryPiecePictureSitsOnItsEdges) {
  Game g;
  for (const std::string path : {"MoveForward", "Level20/MoveLeft", "Level20/MoveRight", "Level20/MoveLeftDiagonal",
                                 "Level20/MoveRightDiagonal", "Level20/Finish"}) {
    SCOPED_TRACE(path);
    engine::SceneObject* piece = engine::Engine::Get().Instantiate(path);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Name(), Level20Controller::PieceName(path)) << "named after its behaviour";
    piece->transform().SetPosition({10, 100, 0});
    const level20::Outline o = level20::OutlineOf(piece->Name());
    engine::Transform* road = piece->transform().Find("Road");
    ASSERT_NE(road, nullptr);
    const engine::Bounds b = road->sceneObject().GetComponent<engine::SpriteRenderer>()->WorldBounds();
    const float flags = piece->Name() == "Finish" ? level20::kFlagsMargin : 0;
    EXPECT_NEAR(b.center.x - b.extents.x, 10 + level20::OutlineMinX(o) - level20::kArtMargin - flags, 0.011f);
    EXPECT_NEAR(b.center.x + b.extents.x, 10 + level20::OutlineMaxX(o) + level20::kArtMargin + flags, 0.011f);
    EXPECT_NEAR(b.center.y - b.extents.y, 100, 0.011f);
    EXPECT_NEAR(b.center.y + b.extents.y, 100 + level20::kPieceLength, 0.011f);
    int edges = 0;
    for (auto* edge : piece->GetComponentsInChildren<engine::EdgeCollider2D>()) {
      EXPECT_EQ(edge->sceneObject().Layer(), engine::Layers::NameToLayer("Bad"));
      ++edges;
    }
    EXPECT_EQ(edges, 2);
  }
}

}  // namespace

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L20_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level20Pictures.*'
// writes l20_<shape>_start.png, _turn.png, _finish.png and _off.png into $L20_PICTURES (default /tmp).
TEST(Level20Pictures, DISABLED_StartTurnFinishAndOffTheRoadOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l20_") + s.name;
    {
      Game g("Hard", 3, true, WorldRunContext{}, s.width, s.height);
      g.h.StepSeconds(0.4f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
      // Into the first hard turn.
      for (int i = 0; i < 20 * 60 && !g.h.Outcome() && std::abs(g.ball->_currentAngle) < 60; ++i) {
        SteerTo(g.h.App(), *g.ball, Steer::Keys, HeadingAlong(g.line, g.BallAt(), kLookAhead));
        g.h.Step();
      }
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_turn.png")));
      g.Drive(Steer::Keys);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_finish.png")));
    }
    Game g("Easy", 4, true, WorldRunContext{}, s.width, s.height);
    g.h.Key(engine::Keys::A, true);
    g.h.StepUntilFinished(5);
    g.h.Step(4);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_off.png")));
  }
}

}  // namespace
