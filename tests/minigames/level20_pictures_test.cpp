// The road of "Roll on the road" looks where the ball meets it: each piece's picture covers its
// edges exactly, so no edge the ball hits lies on grass and no drawn road is off limits.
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
    // The finish is wider for its flags.
    const float flags = piece->Name() == "Finish" ? 0.55f : 0;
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
