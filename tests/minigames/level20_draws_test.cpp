// The road of "Roll on the road" over many seeds: its length, every piece drawn, the hard turns
// never folding back, the pieces joined edge to edge, and every road one a player can finish.
#include <map>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "game/Levels/Level20/PartDirections.h"
#include "game/Testing/LogCapture.h"
#include "level20_fixture.h"

using namespace l20;

namespace {

struct VariantCase {
  const char* variant;
  int number;  // pieces up to the finish
};
constexpr VariantCase kVariants[] = {{"Easy", 10}, {"Medium", 12}, {"Hard", 14}};

const std::set<std::string> kKinds{"MoveForward", "MoveLeft", "MoveRight", "MoveLeftDiagonal", "MoveRightDiagonal"};

int OffsetOf(const std::string& kind) {
  if (kind == "MoveLeft") return -6;
  if (kind == "MoveRight") return 6;
  if (kind == "MoveLeftDiagonal") return -2;
  if (kind == "MoveRightDiagonal") return 2;
  return 0;
}

TEST(Level20Draws, EveryRoadStartsStraightDrawsEveryPieceAndEndsAtItsFinish) {
  Game g;
  std::map<std::string, int> drawn;
  std::map<std::string, std::set<std::string>> after;  // what followed each kind
  for (const VariantCase& v : kVariants) {
    for (uint64_t seed = 1; seed <= 150; ++seed) {
      SCOPED_TRACE(std::string(v.variant) + ", seed " + std::to_string(seed));
      g.Restart(v.variant, seed);
      const auto& road = g.level->Road();
      ASSERT_EQ(road.size(), static_cast<size_t>(v.number + 1));
      EXPECT_EQ(road[0].name, "MoveForward");
      EXPECT_EQ(road[1].name, "MoveForward");
      EXPECT_EQ(road.back().name, "Finish");
      EXPECT_EQ(road.back().at.y, 4.0f * v.number) << "the finish at 40, 48 or 56";
      float x = 0;
      for (size_t i = 0; i < road.size(); ++i) {
        EXPECT_EQ(road[i].at.x, x) << "piece " << i << " shifted by the offsets before it";
        EXPECT_EQ(road[i].at.y, 4.0f * static_cast<float>(i));
        if (i + 1 < road.size()) {
          ASSERT_TRUE(kKinds.count(road[i].name)) << road[i].name;
          x += static_cast<float>(OffsetOf(road[i].name));
        }
        if (i >= 2 && i + 1 < road.size()) {
          ++drawn[road[i].name];
          after[road[i - 1].name].insert(road[i].name);
        }
      }
      // The scene holds the road as recorded, and the ball at its start.
      EXPECT_EQ(engine::FindObjectsOfType<IPartDirection>().size(), road.size());
      engine::SceneObject* player = engine::Find("player");
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(player->transform().Position(), Vec3(1, 0, 0));
    }
  }
  for (const std::string& kind : kKinds) EXPECT_GT(drawn[kind], 300) << kind << " is drawn about a fifth of the time";
  // After a hard turn any piece but the opposite turn; after the others, any piece.
  EXPECT_EQ(after["MoveLeft"], (std::set<std::string>{"MoveForward", "MoveLeft", "MoveLeftDiagonal", "MoveRightDiagonal"}));
  EXPECT_EQ(after["MoveRight"], (std::set<std::string>{"MoveForward", "MoveRight", "MoveLeftDiagonal", "MoveRightDiagonal"}));
  for (const char* kind : {"MoveForward", "MoveLeftDiagonal", "MoveRightDiagonal"}) EXPECT_EQ(after[kind], kKinds) << kind;
}

TEST(Level20Draws, EachPieceBeginsWhereTheLastEnded) {
  // The edges and middle of every piece, shifted by its offset, meet the next piece's: a road
  // of any draw has no gap to roll through and no step to hit.
  const std::set<std::string> all{"MoveForward", "MoveLeft", "MoveRight", "MoveLeftDiagonal", "MoveRightDiagonal"};
  for (const std::string& kind : all) {
    const level20::Outline o = level20::OutlineOf(kind);
    const level20::Outline next = level20::OutlineOf("MoveForward");
    const float shift = static_cast<float>(OffsetOf(kind));
    SCOPED_TRACE(kind);
    for (auto [edge, nextEdge] : {std::pair{&o.left, &next.left}, {&o.right, &next.right}, {&o.middle, &next.middle}}) {
      EXPECT_FLOAT_EQ(edge->back().x, nextEdge->front().x + shift);
      EXPECT_FLOAT_EQ(edge->back().y, level20::kPieceLength);
      EXPECT_FLOAT_EQ(edge->front().y, 0);
      EXPECT_FLOAT_EQ(edge->front().x, nextEdge->front().x);
    }
    // Everywhere at least as wide as the ball with room to steer.
    EXPECT_GT(o.right.back().x - o.left.back().x, 4 * level20::kBallRadius);
  }
}

TEST(Level20Draws, EveryDrawnRoadCanBeFinished) {
  for (const VariantCase& v : kVariants) {
    for (bool gyroscope : {true, false}) {
      Game g(v.variant, 1, gyroscope);
      for (uint64_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(std::string(v.variant) + (gyroscope ? " turned" : " tilted") + ", seed " + std::to_string(seed));
        g.Restart(v.variant, seed);
        ASSERT_TRUE(g.Drive(Natural(*g.ball)));
        EXPECT_EQ(g.h.Outcome(), true) << "off the road at (" << g.BallAt().x << ", " << g.BallAt().y << ")";
        // Let the run move on to its transition, which would otherwise replace the next game.
        for (int i = 0; i < 600 && engine::Engine::Get().ActiveSceneName() == "Level20"; ++i) g.h.Step();
      }
    }
  }
}

TEST(Level20Draws, WhenEveryPieceIsForbiddenAStraightOneFollows) {
  Game g;
  Level20Controller& level = *g.level;
  game::testkit::LogCapture log("no road piece may follow");
  level.Directions = {"Level20/MoveRight"};
  EXPECT_EQ(level.GetDirection(std::string("MoveRight")), "MoveForward");
  EXPECT_EQ(level.GetDirection(std::string("MoveLeft")), "Level20/MoveRight");
  EXPECT_EQ(level.GetDirection(std::nullopt), "Level20/MoveRight");
  EXPECT_EQ(log.lines.size(), 1u);
  // With nothing to draw from at all, the whole road is straight.
  level.Directions.clear();
  const size_t before = level.Road().size();
  level.GenerateCircuit(6);
  ASSERT_EQ(level.Road().size(), before + 7);
  for (size_t i = before; i + 1 < level.Road().size(); ++i) EXPECT_EQ(level.Road()[i].name, "MoveForward");
  EXPECT_EQ(level.Road().back().name, "Finish");
  EXPECT_EQ(log.lines.size(), 5u);
}

TEST(Level20Draws, ADrawOfAMissingTemplateIsLaidStraight) {
  Game g;
  Level20Controller& level = *g.level;
  game::testkit::LogCapture log("Level20Controller");
  level.Directions = {"Level20/NoSuchPiece"};
  const size_t before = level.Road().size();
  level.GenerateCircuit(4);
  ASSERT_EQ(level.Road().size(), before + 5);
  EXPECT_EQ(level.Road()[before + 2].name, "MoveForward");
  EXPECT_EQ(log.Count("no road piece 'Level20/NoSuchPiece'"), 2);
}

}  // namespace
