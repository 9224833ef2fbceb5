// "Hold the screen to rise up" played headless: a pilot who climbs towards the star in flight
// wins on every screen shape; players who never touch, or never let go, are never stopped by
// the level, and the star they miss comes back at its own height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/BaseController.h"
#include "game/Levels/Level49/Goal49Controller.h"
#include "game/Levels/Level49/Level49Controller.h"
#include "game/Levels/Level49/Player49Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/Testing/RandomPlayer.h"
#include "game/Testing/SoundTesting.h"
#include "tests/support/held.h"
#include "tests/support/recorded_haptics.h"

using namespace game;
using engine::Vec3;
using testsupport::Held;

namespace {

struct Shape {
  const char* name;
  int w, h;
};
const Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"20:9", 1600, 720}, {"21:9", 1680, 720}};

const Vec3 kTouch{0, 0, 0};  // mid-screen, far from the menu button

// One running level and the single finger that plays it. Finger 1 should go down and up only
// through Hold, because holding is what the tests read as the finger's state.
struct Game {
  explicit Game(Shape shape = kShapes[0], uint64_t seed = 1)
      : Game(HarnessOptions::For("Level49").WithSeed(seed).WithSize(shape.w, shape.h).InWorldRun()) {}
  explicit Game(HarnessOptions options) : h(std::move(options)) {
    h.Step();
    level = h.ControllerAs<Level49Controller>();
    jet = dynamic_cast<Player49Controller*>(level->Player.Get());
  }
  float JetY() const { return jet->transform().Position().y; }

  // Sends a touch only when the state changes, so calling it each frame with the same value stays
  // one long press. Hold(false) on a new Game therefore sends nothing.
  void Hold(bool down) {
    if (down == holding) return;
    holding = down;
    if (down)
      h.TouchDownWorld(1, kTouch);
    else
      h.TouchUpWorld(1, kTouch);
  }
  // Climbs while the star in flight is above the jet, sinks while it is below.
  void Pilot(float seconds) {
    // Seconds become whole frames at 60 a second: Pilot(20) runs up to 1200 frames, and Pilot(1.0f
    // / 60) exactly one, which lets a test look at the state between frames.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !h.Outcome(); ++i) {
      Goal49Controller* star = level->CurrentStar();
      // Between stars the finger stays as it was, so the jet keeps climbing or sinking until the
      // next one appears.
      if (star) Hold(star->transform().Position().y > JetY());
      h.Step();
    }
  }
  // Every star that appears: its height and how far it starts from the right border.
  struct Seen {
    float y, fromRightBorder;
  };
  // Recognises a new star by the creation counter. A star already in flight at the call is not
  // listed, since the count starts from the present value. mostAtOnce is only ever raised, so the
  // caller sets it to 0 first.
  std::vector<Seen> Watch(float seconds, int& mostAtOnce) {
    std::vector<Seen> out;
    int created = level->StarsCreated();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      h.Step();
      mostAtOnce = std::max(mostAtOnce, static_cast<int>(engine::FindObjectsOfType<Goal49Controller>().size()));
      if (level->StarsCreated() == created) continue;
      created = level->StarsCreated();
      // Read after the step that created the star, so it may already have flown for part of a
      // frame; tests of the distance need a small tolerance.
      Vec3 p = level->CurrentStar()->transform().Position();
      out.push_back({p.y, level->GetBorderRight()->transform().Position().x - p.x});
    }
    return out;
  }

  // The harness is declared before the two handles, so it is built first and destroyed last.
  MiniGameHarness h;
  Held<Level49Controller> level;
  Held<Player49Controller> jet;
  bool holding = false;
};

TEST(Level49Play, APilotCatchesTheLowStarThenTheHighOneAndWinsOnEveryShape) {
  for (const Shape& s : kShapes) {
    Game g(s);
    EXPECT_EQ(g.h.ChosenVariant(), "Easy");
    g.Pilot(20);
    ASSERT_EQ(g.h.Outcome(), true) << s.name;
    EXPECT_EQ(g.jet->StarsCaught(), 2) << s.name;
    EXPECT_EQ(g.level->StarsCreated(), 2) << s.name << ": nothing missed, nothing sent again";
    EXPECT_EQ(g.level->_currentPos, 2);
    EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 10) << s.name << ": two stars take seconds, not more";
    ASSERT_NE(g.h.Run(), nullptr);
    EXPECT_EQ(g.h.Run()->LatestResult, true);
    EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
    g.h.StepSeconds(3);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), BaseController::CutSceneTutorialTransitionName)
        << s.name << ": the run goes on";
  }
}

TEST(Level49Play, NeitherLettingGoNorHoldingOnEverEndsItAndTheMissedStarComesBack) {
  for (bool holdAll : {false, true}) {
    Game g;
    g.Hold(holdAll);
    int most = 0;
    std::vector<Game::Seen> stars = g.Watch(60, most);
    EXPECT_FALSE(g.h.Outcome()) << "hold " << holdAll << ": no time limit, no way to lose";
    EXPECT_EQ(g.jet->StarsCaught(), 0) << "the low star passes under the top and over the bottom";
    // Ten stars in 60 seconds is one every six seconds on average, so a level that stopped sending
    // them after a few misses fails here.
    ASSERT_GE(stars.size(), 10u) << "each miss sends the star again";
    for (const auto& s : stars) {
      EXPECT_FLOAT_EQ(s.y, -2) << "the same low star, never the next one";
      EXPECT_NEAR(s.fromRightBorder, 0, 0.1f) << "from the right edge (a frame of flight at most)";
    }
    EXPECT_EQ(most, 1) << "one star at a time";
  }
}

TEST(Level49Play, AfterTheLowStarAMissedHighStarReturnsAtItsHeightAndCanStillBeWon) {
  // Steps one frame at a time so that the loop stops in the very frame the first star is counted,
  // before the pilot can go for the second. The 15 second limit ends the loop if the catch never
  // comes.
  Game g(kShapes[1]);  // 4:3: the highest flight leaves room above the high star
  while (g.level->_currentPos == 0 && engine::Time::TimeSinceLevelLoad() < 15) g.Pilot(1.0f / 60);
  ASSERT_EQ(g.level->_currentPos, 1);
  // Letting go makes the jet sink away from the high star, so every star seen during the watch is
  // a repeat of a missed one.
  g.Hold(false);
  int most = 0;
  std::vector<Game::Seen> stars = g.Watch(12, most);
  ASSERT_GE(stars.size(), 2u);
  for (const auto& s : stars) EXPECT_FLOAT_EQ(s.y, 2) << "the high star again, at its height";
  EXPECT_EQ(most, 1);
  EXPECT_FALSE(g.h.Outcome());
  g.Pilot(15);
  EXPECT_EQ(g.h.Outcome(), true);
}

TEST(Level49Play, TheJetStaysWholeOnScreenAtBothEnds) {
  for (const Shape& s : kShapes) {
    Game g(s);
    float top = g.level->GetBorderTop()->transform().Position().y;
    float bottom = g.level->GetBorderBottom()->transform().Position().y;
    g.h.StepSeconds(4);  // sinking from the start
    // Four seconds without a touch are enough to reach the lowest point, where the jet rests
    // BottomClearance above the border. Held for five seconds, it stops 2.5 below the top border.
    EXPECT_FLOAT_EQ(g.JetY(), bottom + g.jet->BottomClearance) << s.name;
    // The box of the tilted sprite, transparent corners and all, may dip a little.
    auto* body = g.jet->Body->GetComponent<engine::SpriteRenderer>();
    EXPECT_GT(body->WorldBounds().Min().y, bottom - 0.15f) << s.name;
    g.Hold(true);
    g.h.StepSeconds(5);
    EXPECT_FLOAT_EQ(g.JetY(), top - 2.5f) << s.name;
    EXPECT_LT(body->WorldBounds().Max().y, top) << s.name;
  }
}

TEST(Level49Play, TheSkyStripCoversTheScreenAllTheWay) {
  for (const Shape& s : kShapes) {
    Game g(s);
    float left = g.level->GetBorderLeft()->transform().Position().x;
    float right = g.level->GetBorderRight()->transform().Position().x;
    for (int check = 0; check < 8; ++check) {
      g.h.StepSeconds(5);  // the strip slides by more than a tile between checks
      // Samples the width every quarter unit; one tile over a point is enough. The 1e-3 slack
      // keeps a rounding gap at the seam between two tiles from counting as a hole.
      for (float x = left; x <= right; x += 0.25f) {
        bool covered = false;
        for (const auto& tile : g.level->Tiles) {
          auto b = tile->GetComponent<engine::SpriteRenderer>()->WorldBounds();
          covered |= b.Min().x <= x + 1e-3f && x <= b.Max().x + 1e-3f;
        }
        ASSERT_TRUE(covered) << s.name << " at x " << x << " after " << 5 * (check + 1) << " s";
      }
    }
  }
}

TEST(Level49Play, TheHintGoesAtTheFirstTouchAndOnlyTheFirstFingerSteers) {
  Game g;
  ASSERT_TRUE(g.level->HoldHint->ActiveSelf());
  g.h.StepSeconds(1);
  EXPECT_TRUE(g.level->HoldHint->ActiveSelf()) << "it waits for the player";
  g.Hold(true);
  g.h.Step();
  EXPECT_FALSE(g.level->HoldHint->ActiveSelf());
  EXPECT_TRUE(g.jet->IsTouched);
  // The second finger goes down and up while the first is still held, so a jet that reacted to any
  // finger's release would lose IsTouched here.
  g.h.TouchDownWorld(2, kTouch + Vec3{3, 0, 0});
  g.h.Step();
  g.h.TouchUpWorld(2, kTouch + Vec3{3, 0, 0});
  g.h.Step();
  EXPECT_TRUE(g.jet->IsTouched) << "a second finger changes nothing";
  g.Hold(false);
  g.h.Step();
  EXPECT_FALSE(g.jet->IsTouched);
}

TEST(Level49Play, RandomPlayersOnManySeedsMeetOneStarAtATimeAtItsOwnHeight) {
  int won = 0;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    // Seeds 1 to 24 modulo 4 use each screen shape six times, and the same seed drives both the
    // level and the random player.
    Game g(kShapes[seed % 4], seed);
    testkit::RandomPlayer player(g.h, seed);
    for (int i = 0; i < 40 * 60 && !g.h.Outcome(); ++i) {
      player.Act();
      g.h.Step();
      auto stars = engine::FindObjectsOfType<Goal49Controller>();
      ASSERT_LE(stars.size(), 1u) << "seed " << seed;
      // This must come before the height check: after the last catch _currentPos is 2, which no
      // longer names a star in flight.
      if (stars.empty() || g.h.Outcome()) continue;
      ASSERT_LT(g.level->_currentPos, 2);
      EXPECT_FLOAT_EQ(stars[0]->transform().Position().y, g.level->_pos[static_cast<size_t>(g.level->_currentPos)])
          << "seed " << seed;
    }
    // An unfinished game has an empty outcome, which also differs from false, so running out of
    // the 40 seconds passes and only a loss fails.
    EXPECT_NE(g.h.Outcome(), false) << "seed " << seed << ": nothing loses";
    won += g.h.Outcome() == true;
  }
  EXPECT_GT(won, 0) << "a lucky random player sometimes catches both";
}

// Listens for one clip: the rising edges of the effects source while only `slot` can sound.
using game::testkit::Ears;

TEST(Level49Play, EachCatchRingsTheCoinWithALightTapAndEachBoostWhooshes) {
  // Plays the whole game once per clip, because the ears can follow only one sound at a time. The
  // haptics are checked in both rounds.
  for (auto [slot, name] : {std::pair{&SoundManager::Coin, "coin"}, std::pair{&SoundManager::Throw, "whoosh"}}) {
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    Game g(HarnessOptions::For("Level49").InWorldRun().WithSoundManager());
    Ears ears(*SoundManager::Instance, slot);
    ASSERT_TRUE(ears.ok) << name;
    int presses = 0;
    for (int i = 0; i < 20 * 60 && !g.h.Outcome(); ++i) {
      // The pilot changes the finger at most once in a single frame, so comparing holding before
      // and after finds every press; a finger that stays down is counted once.
      bool was = g.holding;
      g.Pilot(1.0f / 60);
      presses += g.holding && !was;
      ears.Listen();
    }
    ASSERT_EQ(g.h.Outcome(), true);
    int light = 0, ticks = 0;
    for (const auto& c : haptics->calls) {
      light += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
      ticks += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::Selection;
    }
    EXPECT_EQ(light, 2) << "one light tap per star";
    EXPECT_GE(ticks, 1);
    // Presses are only an upper limit, so a press may go without a tick, but no tick may come
    // without a press.
    EXPECT_LE(ticks, presses);
    if (name == std::string("coin")) { EXPECT_EQ(ears.heard, 2) << "one coin per star"; }
    if (name == std::string("whoosh")) {
      EXPECT_GE(ears.heard, 1);
      EXPECT_LE(ears.heard, presses) << "at most one whoosh per press";
    }
  }
}

}  // namespace
