// "Tilt the platform" played headless by scripted players: leaning the phone (accelerometer),
// turning it (gyroscope) or holding the desktop's keys. Leaning right at each far end walks
// the cat down the stairs to the star; leaning hard left tips it off, and the fall loses.
#include <functional>
#include <memory>
#include <set>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level32/Level32TiltHint.h"
#include "game/Testing/LogCapture.h"
#include "tests/minigames/level32_fixture.h"

using namespace level32test;

namespace {

// How a player leans the device: `degrees` to the right (negative: left), applied every frame.
struct Player {
  const char* name;
  Sensor sensor;
  std::function<std::function<void(MiniGameHarness&, float)>()> make;
};

std::function<void(MiniGameHarness&, float)> Leaning() {
  return [](MiniGameHarness& h, float degrees) { Lean(h, degrees); };
}

// Turns the device towards the lean at 60 degrees a second, then holds it still.
std::function<void(MiniGameHarness&, float)> Turning() {
  auto at = std::make_shared<float>(0);
  return [at](MiniGameHarness& h, float degrees) {
    float step = std::clamp(degrees - *at, -1.0f, 1.0f);
    *at += step;
    Lean(h, *at, -step * 60 / 57.2958f);
  };
}

// The desktop's keys: D while leaning right, A while leaning left.
std::function<void(MiniGameHarness&, float)> Keys() {
  return [](MiniGameHarness& h, float degrees) {
    h.Key(engine::Keys::D, degrees > 0);
    h.Key(engine::Keys::A, degrees < 0);
  };
}

const Player kPlayers[] = {
    {"leaning", Sensor::Accelerometer, Leaning},
    {"turning", Sensor::Gyroscope, Turning},
    // As on the desktop, whose simulated phone has a gyroscope.
    {"keys", Sensor::Gyroscope, Keys},
};

// Leans right at each far end until the runner is on the next platform; the platforms it stood
// on, in order.
std::vector<int> PlayDownTheStairs(MiniGameHarness& h, const Player& player) {
  auto steer = player.make();
  testsupport::Held<Runner32Controller> r = RunnerOf();
  std::vector<int> visited;
  for (int i = 0; i < 60 * 30 && !h.Outcome(); ++i) {
    int on = StandingOn(r);
    if (on != 0 && (visited.empty() || visited.back() != on)) visited.push_back(on);
    steer(h, on != 0 && on < 3 && !r->IsWalking() ? 24.0f : 0.0f);
    h.Step();
  }
  return visited;
}

// Waits for the runner at the first far end, then leans hard left and holds it.
void TipItOff(MiniGameHarness& h, const Player& player) {
  auto steer = player.make();
  testsupport::Held<Runner32Controller> r = RunnerOf();
  bool tipping = false;
  for (int i = 0; i < 60 * 30 && !h.Outcome(); ++i) {
    tipping |= StandingOn(r) == 1 && !r->IsWalking();
    steer(h, tipping ? -70.0f : 0.0f);
    h.Step();
  }
}

int Finishes(const MiniGameHarness& h) {
  int n = 0;
  for (const std::string& e : h.Events()) n += e.rfind("finished with ", 0) == 0;
  return n;
}

}  // namespace

TEST(Level32Play, LeaningRightAtEachEndWinsEveryVariantWithEveryControlAndTheRunHearsIt) {
  for (const char* variant : kVariants) {
    for (const Player& player : kPlayers) {
      SCOPED_TRACE(std::string(variant) + ", " + player.name);
      MiniGameHarness h(Options(variant, 3, player.sensor));
      ASSERT_EQ(h.ChosenVariant(), variant);
      testsupport::Held<Runner32Controller> r = RunnerOf();
      SceneObject* goal = r->P3->transform().Find("goal") ? &r->P3->transform().Find("goal")->sceneObject() : nullptr;
      ASSERT_NE(goal, nullptr);
      EXPECT_EQ(PlayDownTheStairs(h, player), (std::vector<int>{1, 2, 3}));
      ASSERT_EQ(h.Outcome(), true);
      EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 12) << "the walk down takes about seven seconds";
      EXPECT_FALSE(goal->ActiveSelf()) << "the star is taken";
      EXPECT_FALSE(r->HasSlipped());
      ASSERT_NE(h.Run(), nullptr);
      EXPECT_EQ(h.Run()->LatestResult, true);
      EXPECT_EQ(h.Run()->LatestWinResult, 0);
      h.StepSeconds(1);
      EXPECT_EQ(Finishes(h), 1);
    }
  }
}

TEST(Level32Play, LeaningHardLeftTipsTheRunnerOffAndTheFallLosesEveryVariant) {
  for (const char* variant : kVariants) {
    for (const Player& player : kPlayers) {
      SCOPED_TRACE(std::string(variant) + ", " + player.name);
      game::testkit::LogCapture log("fell off");
      MiniGameHarness h(Options(variant, 4, player.sensor));
      testsupport::Held<Runner32Controller> r = RunnerOf();
      TipItOff(h, player);
      ASSERT_EQ(h.Outcome(), false) << "a runner that fell out of sight must end the game";
      EXPECT_TRUE(r->HasSlipped());
      EXPECT_EQ(r->LastPlatform(), r->P1.Get());
      EXPECT_EQ(log.Count("the runner fell off the platforms"), 1);
      EXPECT_EQ(h.Run()->LatestResult, false);
      h.StepSeconds(1);
      EXPECT_EQ(Finishes(h), 1);
    }
  }
}

TEST(Level32Play, LeaningRightTooFarOrTooLongStillWalksTheCatDownTheStairs) {
  // A first-world game must forgive a clumsy lean: however far the device leans right and for
  // however long a desktop key is held, the platforms stop at an angle from which a slide still
  // lands on the next one. `hold` is how long each lean lasts from a far end (0: for good).
  struct Case {
    const char* name;
    Sensor sensor;
    float degrees;
    float hold;
  };
  const Case cases[] = {
      {"lean 40", Sensor::Accelerometer, 40, 0},
      {"lean 60", Sensor::Accelerometer, 60, 0},
      {"lean 90", Sensor::Accelerometer, 90, 0},
      {"key D for 0.4 s", Sensor::Gyroscope, 0, 0.4f},
      {"key D for 1.5 s", Sensor::Gyroscope, 0, 1.5f},
      {"key D from the start", Sensor::Gyroscope, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameHarness h(Options("Easy", 1, c.sensor));
    testsupport::Held<Runner32Controller> r = RunnerOf();
    bool leaning = c.hold < 0;
    float leant = 0;
    for (int i = 0; i < 60 * 20 && !h.Outcome(); ++i) {
      if (!leaning && r->_platform && StandingOn(r) < 3 && !r->IsWalking()) leaning = true, leant = 0;
      if (leaning && c.hold > 0 && leant >= c.hold) leaning = false;
      leant += 1.0f / 60;
      if (c.sensor == Sensor::Accelerometer) Lean(h, leaning ? c.degrees : 0);
      else h.Key(engine::Keys::D, leaning);
      h.Step();
    }
    EXPECT_EQ(h.Outcome(), true);
    EXPECT_FALSE(r->HasSlipped());
  }
}

TEST(Level32Play, AnIdlePlayerNeitherWinsNorLosesAndTheRunnerWaitsAtTheFarEnd) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    MiniGameHarness h(Options(variant, 2));
    testsupport::Held<Runner32Controller> r = RunnerOf();
    EXPECT_FALSE(h.StepUntilFinished(40));
    ASSERT_EQ(StandingOn(r), 1);
    // 0.4 past the rightmost child, give or take the last step of the walk.
    float x = r->transform().LocalPosition().x;
    EXPECT_GE(x, level32::kEndMarkerX + 0.4f);
    EXPECT_LT(x, level32::kEndMarkerX + 0.4f + 2.0f / 60 + 1e-4f);
    EXPECT_FALSE(r->IsWalking());
    Level32TiltHint* hint = engine::FindObjectOfType<Level32TiltHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Showing()) << "a waiting runner shows which way to tilt";
  }
}

TEST(Level32Play, TheHintGoesOnceTheRunnerMovesOnAndNeverShowsOnTheLastPlatform) {
  MiniGameHarness h(Options("Easy", 1));
  testsupport::Held<Runner32Controller> r = RunnerOf();
  testsupport::Held<Level32TiltHint> hint = engine::FindObjectOfType<Level32TiltHint>();
  EXPECT_FALSE(hint->Showing());
  ASSERT_TRUE(StepUntil(h, 10, [&] { return hint->Showing(); }));
  Lean(h, 24);
  ASSERT_TRUE(StepUntil(h, 3, [&] { return StandingOn(r) == 2; }));
  Lean(h, 0);
  h.Step();
  EXPECT_FALSE(hint->Showing());
  bool shownOnThird = false;
  for (int i = 0; i < 60 * 10 && !h.Outcome(); ++i) {
    if (StandingOn(r) == 2 && !r->IsWalking()) Lean(h, 24);
    if (StandingOn(r) == 3) Lean(h, 0), shownOnThird |= hint->Showing();
    h.Step();
  }
  EXPECT_EQ(h.Outcome(), true);
  EXPECT_FALSE(shownOnThird);
}

TEST(Level32Play, TheHintStaysOnScreenWhenThePlatformIsLeantBack) {
  MiniGameHarness h(Options("Easy", 1));
  testsupport::Held<Runner32Controller> r = RunnerOf();
  testsupport::Held<Level32TiltHint> hint = engine::FindObjectOfType<Level32TiltHint>();
  ASSERT_TRUE(StepUntil(h, 10, [&] { return hint->Showing(); }));
  // Leant back (not far enough to tip the cat off), the far end lifts the cat near the top.
  Lean(h, -40);
  h.StepSeconds(1);
  ASSERT_TRUE(hint->Showing());
  ASSERT_EQ(StandingOn(r), 1);
  auto* picture = hint->sceneObject().GetComponent<engine::SpriteRenderer>();
  const float top = h.Controller()->GetBorderTop()->transform().Position().y;
  EXPECT_LE(hint->transform().Position().y + picture->LocalSize().y / 2, top);
}
