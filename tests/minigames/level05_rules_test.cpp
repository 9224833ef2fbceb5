// The rules of "Control the bamboo sticks" that a game played to its end does not show on its
// own: where the pairs are set out, which are red and which hold a star, how far the tilt can
// take them, which pair flashes and ticks, and that the pairs left behind are removed.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Models/SoundManager.h"
#include "game/Levels/Level05/Level05TiltHint.h"
#include "level05_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l05;

namespace {

// A copy of what a pair was like when it was set out, so the values can still be checked after the
// pair falls behind the view and is removed.
struct Pair {
  float x, y;
  bool inversed, red, star;
};

// A star is recognised by its layer: a direct child of the pair lying on GoalLayer.
bool HoldsAStar(const Pipe05Controller& p) {
  for (const engine::Transform* child : p.transform().Children())
    if (child->sceneObject().Layer() == BasePlayerController::Layers().GoalLayer) return true;
  return false;
}

// Both sticks' pictures (a star added later keeps its gold).
bool AllRed(const Pipe05Controller& p) {
  // Red is read from the green channel: an untinted white picture has green 1 and fails, and one
  // picture above 0.5 on either stick is enough to make the answer false.
  for (SceneObject* stick : {p.PipeUp.Get(), p.PipeBottom.Get()})
    for (engine::SpriteRenderer* s : stick->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (s->GetColor().g > 0.5f) return false;
  return true;
}

// The pairs as they are set out, in order: the view is carried far ahead by hand, so the
// pairs come one a frame, long before the bird meets one.
std::vector<Pair> SetOut(Game& g, int count) {
  std::vector<Pair> out;
  engine::Camera* camera = engine::Camera::Main();
  // Three frames are allowed per pair wanted. If too few pairs come in that time the result is
  // short, so callers assert its size before indexing.
  for (int f = 0; f < count * 3 && static_cast<int>(out.size()) < count; ++f) {
    g.h.Step();
    // The newest pairs are the last ones on the stage.
    const std::vector<Pipe05Controller*> pipes = g.level->Pipes();
    // The level's running count less the pairs already recorded gives the new ones. With 3 set out
    // and 1 recorded, fresh is 2, and with three pairs on the stage the loop reads indexes 1 and
    // 2.
    const int fresh = g.level->_countPipe - static_cast<int>(out.size());
    for (int i = static_cast<int>(pipes.size()) - fresh; i < static_cast<int>(pipes.size()); ++i) {
      const Pipe05Controller& p = *pipes[static_cast<size_t>(i)];
      const Vec3 at = p.transform().Position();
      out.push_back({at.x, at.y, p.IsInversed, AllRed(p), HoldsAStar(p)});
    }
    // Moved after the reading, so pairs already on the stage at the start are recorded before the
    // view leaves them behind.
    camera->transform().Translate({10, 0, 0});
  }
  return out;
}

TEST(Level05Rules, PairsAreSpacedByTheDrawWithExtraRoomBeforeTheFirstOnes) {
  struct Case {
    const char* variant;
    // For FlappyEasy the first pair gets 2 units more and the second 1; for Flappy the first alone
    // gets 1. The zeros check that later pairs get nothing extra.
    std::vector<float> extra;  // on top of the width and the draw, pair by pair
  };
  const Case cases[] = {{"FlappyEasy", {2, 1, 0, 0, 0, 0}}, {"Flappy", {1, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::string(c.variant) + " seed " + std::to_string(seed));
      Game g(c.variant, seed);
      std::vector<Pair> pairs = SetOut(g, 7);
      ASSERT_EQ(pairs.size(), 7u);
      EXPECT_NEAR(g.level->pipeWidth, level05::kStickWidth, 1e-4f);
      float from = level05::kCursorStartX;
      for (size_t i = 0; i < c.extra.size(); ++i) {
        // Taking the stick width and the extra room off the distance leaves the random draw, which
        // must lie between kMinimumGap and kMaximumGap. The first pair is measured from the
        // cursor's start, later ones from the pair before; 1e-3 absorbs float rounding.
        const float spacing = pairs[i].x - from - g.level->pipeWidth - c.extra[i];
        EXPECT_GE(spacing, Level05Controller::kMinimumGap - 1e-3f) << "pair " << i + 1;
        EXPECT_LE(spacing, Level05Controller::kMaximumGap + 1e-3f) << "pair " << i + 1;
        from = pairs[i].x;
      }
    }
  }
}

TEST(Level05Rules, EveryFewPairsHoldAStarAndInTheHardGameEverySecondOneIsRed) {
  struct Case {
    const char* variant;
    int starEvery;
    bool red;
  };
  for (const Case& c : {Case{"FlappyEasy", 5, false}, Case{"Flappy", 6, true}}) {
    SCOPED_TRACE(c.variant);
    Game g(c.variant, 7);
    // Thirteen pairs take in two stars in either variant, at 5 and 10 or at 6 and 12, and a plain
    // pair after them.
    std::vector<Pair> pairs = SetOut(g, 13);
    ASSERT_EQ(pairs.size(), 13u);
    for (size_t i = 0; i < pairs.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      EXPECT_EQ(pairs[i].star, number % c.starEvery == 0) << "pair " << number;
      const bool red = c.red && number % 2 == 0;
      // The flag that reverses the movement and the colour the player sees are checked separately,
      // so that neither can change without the other.
      EXPECT_EQ(pairs[i].inversed, red) << "pair " << number;
      EXPECT_EQ(pairs[i].red, red) << "pair " << number;
    }
  }
  // The star sits in the middle of its gap.
  Game g("FlappyEasy", 8);
  // Five pairs are enough, since in the easy game the fifth holds the star.
  SetOut(g, 5);
  for (Pipe05Controller* p : g.level->Pipes()) {
    if (!HoldsAStar(*p)) continue;
    for (const engine::Transform* child : p->transform().Children())
      if (child->sceneObject().Layer() == BasePlayerController::Layers().GoalLayer) {
        EXPECT_NEAR(child->LocalPosition().x, 0, 1e-4f);
        EXPECT_NEAR(child->LocalPosition().y, 0, 1e-4f);
      }
  }
}

TEST(Level05Rules, RedPairsMoveAgainstTheTilt) {
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope ? "gyroscope" : "accelerometer");
    const Steer how = gyroscope ? Steer::Gyroscope : Steer::Accelerometer;
    Game g("Flappy", 2, gyroscope);
    g.h.Step(2);
    std::map<const Pipe05Controller*, float> before;
    for (Pipe05Controller* p : g.level->Pipes()) before[p] = p->transform().Position().y;
    // Two pairs are needed to see both directions: in this variant the first is plain and the
    // second is red.
    ASSERT_GE(before.size(), 2u);
    g.Up(how, 0.3f);
    g.h.StepSeconds(0.2f);
    for (Pipe05Controller* p : g.level->Pipes()) {
      // A pair set out during the tilt has no earlier height. Without this check before[p] would
      // insert 0 and the movement would be measured from there.
      if (!before.count(p)) continue;
      const float moved = p->transform().Position().y - before[p];
      if (p->IsInversed) EXPECT_LT(moved, -0.5f);
      else EXPECT_GT(moved, 0.5f);
    }
  }
}

TEST(Level05Rules, NoPairGoesAboveSeventeenOrBelowMinusNineteen) {
  for (bool gyroscope : {true, false}) {
    // The keys are tried on both kinds of device, and the device's own sensor besides, which with
    // two directions makes eight games.
    for (Steer how : {Steer::Keys, gyroscope ? Steer::Gyroscope : Steer::Accelerometer}) {
      for (int direction : {1, -1}) {
        SCOPED_TRACE(std::string(Name(how)) + (gyroscope ? " with" : " without") + " a gyroscope, " +
                     (direction > 0 ? "up" : "down"));
        Game g("FlappyEasy", 3, gyroscope);
        // Both start outside the permitted range on the far side, so the first height read
        // replaces them.
        float highest = -100, lowest = 100;
        for (int f = 0; f < 100 && !g.h.Outcome(); ++f) {
          // A hard turn or a steep tilt, and now and then a long frame.
          if (direction > 0) g.Up(how, 3);
          else g.Down(how, 3);
          // Frames 24, 49, 74 and 99 last half a second. A movement scaled by frame time makes its
          // largest jump there, so the limit must hold after a big step too.
          if (f % 25 == 24) g.h.App().StepWith(0.5);
          else g.h.Step();
          for (Pipe05Controller* p : g.level->Pipes()) {
            highest = std::max(highest, p->transform().Position().y);
            lowest = std::min(lowest, p->transform().Position().y);
          }
        }
        EXPECT_LE(highest, 17);
        EXPECT_GE(lowest, -19);
        // Staying inside the limits would also be true of sticks that hardly moved, so the extreme
        // in the direction steered must equal the limit itself.
        EXPECT_FLOAT_EQ(direction > 0 ? highest : lowest, direction > 0 ? 17.0f : -19.0f) << "the limit is reached";
      }
    }
  }
}

TEST(Level05Rules, OnlyTheFirstPairFlashesInAndTicksAsItMoves) {
  using Call = engine::RecordingHaptics::Call;
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope ? "gyroscope" : "accelerometer");
    // Declared before the game, so it is destroyed after it and the haptics pointer stays good
    // while the game runs.
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    Game g("FlappyEasy", 5, gyroscope);
    SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
    sm->SetVibrationEnabled(true);
    sm->HasGyroscope = gyroscope;
    // The scene is started again so that it begins with the sound manager's settings in place.
    // Bind has to follow, because the level and bird held by g belong to the scene before.
    g.h.Restart("FlappyEasy", 5);
    g.Bind();
    g.h.Step(2);
    std::vector<Pipe05Controller*> pipes = g.level->Pipes();
    ASSERT_GE(pipes.size(), 2u);
    EXPECT_TRUE(pipes[0]->EnableVibration);
    for (size_t i = 1; i < pipes.size(); ++i) EXPECT_FALSE(pipes[i]->EnableVibration);
    // The appear effect: the first pair's sticks start small and come back to full size.
    auto pictureScale = [](Pipe05Controller* p) {
      return p->PipeBottom->GetComponentInChildren<engine::SpriteRenderer>()->transform().LocalScale().x;
    };
    // Two frames in, the first pair is still growing while the second already stands at full size.
    EXPECT_LT(pictureScale(pipes[0]), 0.9f);
    EXPECT_FLOAT_EQ(pictureScale(pipes[1]), 1);
    // Moved down by about four units (within the view, the gap never meets the bird).
    const float start = pipes[0]->transform().Position().y;
    // Stops once the pair is 4 units lower, or after 120 frames if it never gets there.
    for (int f = 0; f < 120 && pipes[0]->transform().Position().y > start - 4; ++f) {
      g.Down(gyroscope ? Steer::Gyroscope : Steer::Accelerometer, 0.3f);
      g.h.Step();
    }
    g.Release();
    g.h.StepSeconds(1);
    EXPECT_NEAR(pictureScale(pipes[0]), 1, 1e-3f);
    int ticks = 0;
    for (const auto& c : haptics->calls) ticks += c.call == Call::Haptic && c.type == engine::HapticType::LightImpact;
    if (gyroscope) {
      // Four units at a tick every half unit make about 8, and the bounds leave room for where the
      // movement starts and stops.
      EXPECT_GE(ticks, 6) << "a tick every half unit";
      EXPECT_LE(ticks, 9);
    } else {
      EXPECT_EQ(ticks, 0) << "without a gyroscope the sticks do not tick";
    }
  }
}

TEST(Level05Rules, TheEndsAnswerWithTheirSoundAndPulse) {
  using Call = engine::RecordingHaptics::Call;
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "lose");
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    Game g("FlappyEasy", 6);
    SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
    sm->SetVibrationEnabled(true);
    g.h.Restart("FlappyEasy", 6);
    g.Bind();
    ASSERT_TRUE(win ? g.PlayToTheEnd(Steer::Keys) : g.HoldUp(Steer::Keys));
    ASSERT_EQ(g.h.Outcome(), win);
    auto count = [&](engine::HapticType type) {
      int n = 0;
      for (const auto& c : haptics->calls) n += c.call == Call::Haptic && c.type == type;
      return n;
    };
    // Each ending must give its own pulse exactly once and the other ending's not at all.
    EXPECT_EQ(count(engine::HapticType::Success), win ? 1 : 0);
    EXPECT_EQ(count(engine::HapticType::HeavyImpact), win ? 0 : 1);
    EXPECT_GE(g.bird->Flaps(), 2);
    // On a loss the second half makes this true whatever is on the stage, so the star's absence is
    // checked for a win alone.
    EXPECT_EQ(engine::Find("goal") == nullptr || !win, true) << "the star taken is gone";
  }
}

TEST(Level05Rules, PairsLeftBehindAreRemoved) {
  // With no stars the game goes on as long as the bird gets through: a minute of flying.
  Game g("Flappy", 9);
  g.level->Star.clear();
  int most = 0;
  for (int f = 0; f < 60 * 60 && !g.h.Outcome(); ++f) {
    g.FlyThrough(Steer::Keys);
    // Read again every frame, because the border moves on with the view.
    const float edge = g.level->GetBorderLeft()->transform().Position().x;
    // Searches the scene and not the level's own list, so a pair dropped from the list but left on
    // the stage would still be found. Its right side, half a width from its middle, is what must
    // not lag too far behind the border.
    for (Pipe05Controller* p : engine::FindObjectsOfType<Pipe05Controller>())
      ASSERT_GT(p->transform().Position().x + g.level->pipeWidth / 2, edge - Level05Controller::kRemoveMargin - 0.2f)
          << "a pair wholly out of sight behind the view is still there";
    most = std::max(most, static_cast<int>(engine::FindObjectsOfType<Pipe05Controller>().size()));
  }
  ASSERT_FALSE(g.h.Outcome().has_value()) << "the player crashed";
  EXPECT_GE(g.level->PairsRemoved(), 20);
  EXPECT_LE(most, 4) << "pairs piled up";
  // The level's list must agree with its counters: after 25 set out and 21 removed, 4 remain.
  EXPECT_EQ(static_cast<int>(g.level->Pipes().size()), g.level->_countPipe - g.level->PairsRemoved());
}

}  // namespace

namespace {

TEST(Level05Rules, TheHintShowsWhichWayToTiltUntilTheSticksFirstMove) {
  Game g("FlappyEasy", 10);
  auto* hint = engine::FindObjectOfType<Level05TiltHint>();
  ASSERT_NE(hint, nullptr);
  g.h.StepSeconds(0.3f);
  EXPECT_FALSE(hint->Showing()) << "not while the bird appears";
  g.h.StepSeconds(0.6f);
  EXPECT_TRUE(hint->Showing());
  // The arrow's angle is taken 0.9 seconds in and compared with the one 0.7 seconds later, which
  // shows that it is moving.
  const float lean = hint->Arrow->transform().LocalEulerAngles().z;
  g.h.StepSeconds(0.7f);
  EXPECT_NE(hint->Arrow->transform().LocalEulerAngles().z, lean) << "up, then down";
  g.Up(Steer::Gyroscope, 0.3f);
  g.h.Step(2);
  g.Release();
  // The input is let go first, so the hint must stay away by itself after the sticks have moved
  // and not just while they are steered.
  g.h.StepSeconds(1);
  EXPECT_FALSE(hint->Showing());
  EXPECT_TRUE(hint->Done());
}

}  // namespace
