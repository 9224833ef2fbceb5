// "Destroy the ennemies" played headless: the pilot wins every variant on every shape, a jet
// flown into the poisons loses once, the UFOs stay on screen once they have arrived, and fish
// cancel poisons (keeping on past one that is still growing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Controllers/BaseController.h"
#include "game/Levels/Level50/Fish50Controller.h"
#include "game/Levels/Level50/Level50Controller.h"
#include "game/Levels/Level50/Level50Scene.h"
#include "game/Levels/Level50/Player50Controller.h"
#include "game/Levels/Level50/Poison50Controller.h"
#include "game/Levels/Level50/Ufo50Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "pilots.h"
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

struct Variant {
  const char* name;
  int ufos;
};
const Variant kVariants[] = {{"Easy", 2}, {"Medium", 3}, {"Hard", 4}};

// Each test builds its own game. The harness h is declared before level and jet, so it is
// constructed before them and destroyed after them; keep that order, since both point into the
// scene it runs.
struct Game {
  Game(const char* variant, uint64_t seed = 1, Shape shape = kShapes[0], bool sound = false)
      : h([&] {
          auto o = HarnessOptions::For("Level50").WithVariant(variant).WithSeed(seed).WithSize(shape.w, shape.h);
          o.InWorldRun();
          if (sound) o.WithSoundManager();
          return o;
        }()) {
    // One frame runs before the controller and jet are looked up, so values that count up with
    // time have already moved by one frame when a test first reads them.
    h.Step();
    level = h.ControllerAs<Level50Controller>();
    jet = dynamic_cast<Player50Controller*>(level->Player.Get());
  }
  std::vector<Ufo50Controller*> Ufos() const { return engine::FindObjectsOfType<Ufo50Controller>(); }
  float Border(SceneObject* b, bool x) const { return x ? b->transform().Position().x : b->transform().Position().y; }
  // Plays with the registered winner until the game ends or `seconds` pass.
  void Pilot(float seconds) {
    pilots::Pilot pilot = pilots::WinnerFor("Level50");
    // Sixty steps make a second, so Pilot(90) runs at most 5400. The pilot acts before each step,
    // so its touch counts in that same frame, and no step is taken once there is an outcome.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !h.Outcome(); ++i) {
      pilot(h.App());
      h.Step();
    }
  }
  // Checks the condition before the first step, so one that already holds costs no frame. It
  // returns the same way on success and on timeout, so callers have to check the result
  // themselves.
  void StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) h.Step();
  }

  MiniGameHarness h;
  Held<Level50Controller> level;
  Held<Player50Controller> jet;
};

TEST(Level50Play, ThePilotDestroysEveryUfoAndWinsEachVariantOnEveryShape) {
  for (const Variant& v : kVariants) {
    for (const Shape& s : kShapes) {
      Game g(v.name, 7, s);
      const std::string what = std::string(v.name) + " " + s.name;
      EXPECT_EQ(g.level->_count, v.ufos) << what;
      EXPECT_EQ(static_cast<int>(g.Ufos().size()), v.ufos) << what;
      g.Pilot(90);
      // Outcome is an optional, and an empty one is not equal to true, so a game still undecided
      // after 90 seconds fails here just as a loss does.
      ASSERT_EQ(g.h.Outcome(), true) << what;
      EXPECT_EQ(g.level->UfosCreated(), v.ufos) << what;
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true) << what;
      g.h.StepSeconds(3);
      EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), BaseController::CutSceneTutorialTransitionName) << what;
    }
  }
}

TEST(Level50Play, ThePilotWinsOverManySeeds) {
  int wins = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Game g("Hard", seed);
    g.Pilot(120);
    // Adds one for a win and nothing for a loss or an unfinished game; the check below tells those
    // last two apart.
    wins += g.h.Outcome() == true;
    EXPECT_TRUE(g.h.Outcome().has_value()) << "seed " << seed << ": no time limit, but the game must end";
  }
  // One game in twenty may be lost, so a single unlucky seed does not fail the test.
  EXPECT_GE(wins, 19);
}

// A jet that keeps flying into the poison nearest to crossing its path.
TEST(Level50Play, FlyingIntoThePoisonsLosesOnceAndTheUfosStop) {
  for (const Variant& v : kVariants) {
    Game g(v.name, 3);
    bool holding = false;
    for (int i = 0; i < 90 * 60 && !g.h.Outcome(); ++i) {
      // With no poison flying ahead, the wanted height stays the jet's own, so up is false and the
      // finger is lifted.
      float jetY = g.jet->transform().Position().y, want = jetY;
      float nearest = 1e9f;
      for (auto* p : engine::FindObjectsOfType<Poison50Controller>()) {
        Vec3 pos = p->transform().Position();
        // Nearest is judged along x alone. With the jet at x -6 and poisons flying at 2 and 5, it
        // steers for the height of the one at 2, and growing poisons are passed over.
        if (p->CanMove() && pos.x > g.jet->transform().Position().x && pos.x < nearest) nearest = pos.x, want = pos.y;
      }
      bool up = want > jetY;
      // A touch is sent only when the wish changes, so each press is followed by one release and
      // not by a new press every frame.
      if (up != holding) {
        holding = up;
        if (up)
          g.h.TouchDownWorld(1, {0, 0, 0});
        else
          g.h.TouchUpWorld(1, {0, 0, 0});
      }
      g.h.Step();
    }
    ASSERT_EQ(g.h.Outcome(), false) << v.name;
    EXPECT_EQ(g.h.Run()->LatestResult, false) << v.name;
    EXPECT_FALSE(g.jet->Collider->Enabled()) << "a second poison cannot end it again";
  }
}

TEST(Level50Play, ArrivedUfosStayOnScreenAndMoveOnlyBetweenTheirHeightLimits) {
  for (const Shape& s : kShapes) {
    Game g("Hard", 11, s);
    // Nobody touches: the jet sits low, its fish miss most UFOs, and the game runs a long time.
    float left = g.Border(g.level->GetBorderLeft(), true), right = g.Border(g.level->GetBorderRight(), true);
    float top = g.Border(g.level->GetBorderTop(), false), bottom = g.Border(g.level->GetBorderBottom(), false);
    // Gives the UFOs time to fly in, because the loop below demands that they have arrived from
    // its first frame on.
    g.h.StepSeconds(3);
    // Refs turn null when their object is destroyed, so a UFO hit during the long run is skipped
    // where a raw pointer would dangle. IsDestroyed then leaves out those hit but still fading.
    std::vector<engine::Ref<Ufo50Controller>> ufos;
    for (auto* u : g.Ufos()) ufos.emplace_back(u);
    for (int i = 0; i < 40 * 60 && !g.h.Outcome(); ++i) {
      g.h.Step();
      for (auto& u : ufos) {
        if (!u || u->IsDestroyed()) continue;
        ASSERT_TRUE(u->_isReached) << s.name;
        Vec3 p = u->transform().Position();
        ASSERT_GT(p.x, left + 4) << s.name << ": well ahead of the jet";
        ASSERT_LT(p.x, right - 1) << s.name << ": whole on screen, not drifting off to the right";
        // Target heights are checked only for UFOs that have shot. The limits lie 1.5 inside the
        // borders, with a little slack for rounding: borders at -5 and 5 would allow -3.5 to 3.5.
        if (u->PoisonsShot() > 0) {
          EXPECT_GE(u->TargetHeight(), bottom + 1.5f - 1e-4f);
          EXPECT_LE(u->TargetHeight(), top - 1.5f + 1e-4f);
        }
      }
    }
  }
}

TEST(Level50Play, AFishCancelsAPoisonAndIsSpentOnlyIfThatPoisonWasFlying) {
  for (bool flying : {false, true}) {
    Game g("Easy", 5);
    g.StepUntil([&] { return g.Ufos()[0]->_isReached; }, 5);
    Ufo50Controller* ufo = g.Ufos()[0];
    ufo->_nextTimeShoot = 1e9f;  // only the poison shot here
    SceneObject* shot = ufo->ShootAndMove();
    ASSERT_NE(shot, nullptr);
    engine::Ref<Poison50Controller> poison = shot->GetComponent<Poison50Controller>();
    // Without this wait the poison is met while still growing. The assertion after the next step
    // makes sure each case really is the one it names.
    if (flying) g.StepUntil([&] { return poison->CanMove(); }, 2);
    g.h.Step();
    ASSERT_EQ(poison->CanMove(), flying);
    // A grown fish, just short of the poison, swimming at it.
    engine::Ref<Fish50Controller> fish;
    // The condition also stores the fish it finds. Only a fish that already moves will do, since
    // the test places it and leaves it to swim on by itself.
    g.StepUntil([&] {
      for (auto* f : engine::FindObjectsOfType<Fish50Controller>())
        if (f->_shouldMove) fish = f;
      return fish.Get() != nullptr;
    }, 3);
    ASSERT_TRUE(fish);
    Vec3 at = poison->transform().Position();
    fish->transform().SetPosition({at.x - 0.6f, at.y, 0});
    // Stops as soon as the poison is gone, so the fish is judged right after that contact and not
    // after some later one.
    for (int i = 0; i < 10 && poison; ++i) g.h.Step();
    EXPECT_FALSE(poison) << "flying " << flying;
    // Both sides are compared as booleans: the fish must be gone if the poison was flying and
    // still there if it was growing.
    EXPECT_EQ(fish.Get() == nullptr, flying) << "flying " << flying;
  }
}

TEST(Level50Play, AUfoCountsOnceAndTheLastOneWins) {
  Game g("Easy", 2);
  g.h.StepSeconds(2);
  std::vector<engine::Ref<Ufo50Controller>> ufos;
  for (auto* u : g.Ufos()) ufos.emplace_back(u);
  ASSERT_EQ(ufos.size(), 2u);
  // A fish's hit, as the contact reports it; the other side is not looked at.
  auto hit = [&](Ufo50Controller& u) { u.ColliderGoalLayer(*u.Collider); };
  hit(*ufos[0]);
  EXPECT_FALSE(ufos[0]->Collider->Enabled());
  // Easy starts with two UFOs, so the tasks left must read 1 after both hits; 0 would mean the
  // same UFO was counted twice.
  hit(*ufos[0]);  // a second fish during the fade
  EXPECT_EQ(g.level->TasksToComplete, 1);
  g.h.Step(3);
  EXPECT_FALSE(g.h.Outcome());
  g.h.StepSeconds(0.5f);
  EXPECT_FALSE(ufos[0]) << "gone after its fade";
  // The win is expected one step after this hit, without waiting for the last UFO's fade.
  hit(*ufos[1]);
  g.h.Step();
  EXPECT_EQ(g.h.Outcome(), true);
}

TEST(Level50Play, TheJetFiresItsFirstFishAfterAMomentThenOnABeat) {
  Game g("Easy", 1);
  g.jet->Collider->SetEnabled(false);  // the poisons do not end it early
  std::vector<float> times;
  // Starts from the current count, so only fish fired from here on are timed.
  int fired = g.jet->FishFired();
  for (int i = 0; i < 6 * 60; ++i) {
    g.h.Step();
    if (g.jet->FishFired() != fired) fired = g.jet->FishFired(), times.push_back(engine::Time::TimeSinceLevelLoad());
  }
  // Shots at about 0.85, 2.20, 3.55 and 4.90 fit into the six seconds, and the fifth would come at
  // 6.25. The assertion also guards the reads of times below.
  ASSERT_GE(times.size(), 4u);
  EXPECT_NEAR(times[0], 0.85f, 0.05f);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.35f, 0.05f);
}

TEST(Level50Play, RandomDrawsOverManySeedsCoverTheirRanges) {
  const std::vector<float> heights{-5, -3.5f, -2, 0, 2, 3.5f, 5};
  std::set<float> startSeen;
  int aimed = 0, straight = 0;
  // The lows start above and the highs below the expected draws, so the first UFO replaces them
  // all.
  float lowShot = 9, highShot = 0, lowNext = 9, highNext = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Game g("Hard", seed);
    std::set<float> starts;
    for (auto* u : g.Ufos()) {
      float y = u->transform().Position().y;
      // The comparison is exact, so a UFO must still stand on its start height after the
      // constructor's frame.
      EXPECT_NE(std::find(heights.begin(), heights.end(), y), heights.end()) << y;
      starts.insert(y);
      startSeen.insert(y);
      lowShot = std::min(lowShot, u->_currentTimeShot), highShot = std::max(highShot, u->_currentTimeShot);
      lowNext = std::min(lowNext, u->_nextTimeShoot), highNext = std::max(highNext, u->_nextTimeShoot);
    }
    // A set drops repeats, so four entries for Hard's four UFOs mean four different heights.
    EXPECT_EQ(starts.size(), 4u) << "seed " << seed << ": no two UFOs start at one height";
    g.jet->Collider->SetEnabled(false);  // no loss cuts the shooting short
    // A poison is seen again in many frames; its instance id lets it be counted only the first
    // time.
    std::set<int> counted;
    for (int i = 0; i < 8 * 60; ++i) {
      g.h.Step();
      for (auto* p : engine::FindObjectsOfType<Poison50Controller>())
        if (counted.insert(p->InstanceId()).second) (p->AimedAtJet() ? aimed : straight)++;
    }
  }
  EXPECT_EQ(startSeen.size(), heights.size()) << "every start height occurs";
  EXPECT_GE(lowShot, 1.0f);
  EXPECT_LE(highShot, 2.0f + 1.0f / 30) << "one frame has been added";
  // The bounds above keep draws from leaving the range; this one and the next show that they come
  // close to both ends, which a draw stuck in the middle would fail.
  EXPECT_LT(lowShot, 1.2f);
  EXPECT_GT(highShot, 1.8f);
  EXPECT_GE(lowNext, 2.4f);
  EXPECT_LE(highNext, 3.1f);
  EXPECT_GT(aimed, 5);
  EXPECT_GT(straight, 5);
}

TEST(Level50Play, SevenUfosTakeEverySevenHeightsOnce) {
  Game g("Easy", 9);
  // The two UFOs of the Easy game have to go first, and the step lets their removal take effect,
  // or they would be found among the seven below.
  for (auto* u : g.Ufos()) engine::Destroy(&u->sceneObject());
  g.h.Step();
  g.level->Initialization(7);
  g.h.Step();
  std::set<float> ys;
  for (auto* u : g.Ufos()) ys.insert(u->transform().Position().y);
  EXPECT_EQ(ys.size(), 7u);
  // Seven and not nine: the new call sets the count afresh and does not add to the two from the
  // start.
  EXPECT_EQ(g.level->TasksToComplete, 7);
}

TEST(Level50Play, EachDestroyedUfoGivesOneLightTap) {
  // Set up before the game and destroyed after it, so it records through the game's whole life.
  testsupport::RecordedHaptics recorded;
  Game g("Medium", 4, kShapes[0], true);
  g.Pilot(90);
  ASSERT_EQ(g.h.Outcome(), true);
  int light = 0;
  for (const auto& c : recorded.calls->calls)
    light += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  EXPECT_EQ(light, 3);
}

}  // namespace
