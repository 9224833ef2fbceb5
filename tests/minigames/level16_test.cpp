// The shell game played headless: scripted players who follow the star through the shuffle,
// the shuffle's steps per variant, taps at the wrong moment or on the wrong thing, the reveal.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level16/Level16Controller.h"
#include "game/Levels/Level16/Level16CupShadow.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/LogCapture.h"
#include "game/Testing/SoundTesting.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

using namespace game;
using engine::Vec3;

namespace {

const char* const kVariants[] = {"Easy", "Easy2", "Medium", "Hard", "Special"};

HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run = WorldRunContext{}) {
  HarnessOptions o = HarnessOptions::For("Level16").WithVariant(variant).WithSeed(seed);
  o.worldRun = run;
  return o;
}

Vec3 At(const Level16Controller::CupRef& cup) { return cup->transform().Position(); }

std::vector<Vec3> Positions(const Level16Controller* c) {
  std::vector<Vec3> out;
  for (const auto& cup : c->_cups) out.push_back(At(cup));
  return out;
}

// The cup that really holds the star (its parent once the cups are down).
engine::SceneObject* Holder(const Level16Controller* c) {
  engine::SceneObject* goal = c->Goal();
  if (!goal || !goal->transform().Parent()) return nullptr;
  return &goal->transform().Parent()->sceneObject();
}

// A player's eyes: sees which lifted cup the star is under, then follows that cup from frame to
// frame by where it is and where it was heading. It never looks at who holds the star.
struct Eyes {
  bool locked = false;
  Vec3 position, velocity;

  void Watch(const Level16Controller* c) {
    if (c->_cups.empty()) return;
    if (!locked) {
      const engine::SceneObject* goal = c->Goal();
      if (!goal) return;
      float best = 1e9f;
      for (const auto& cup : c->_cups) {
        float d = std::abs(At(cup).x - goal->transform().Position().x);
        if (d < best) best = d, position = At(cup);
      }
      locked = true;
      return;
    }
    Vec3 expected = position + velocity, next = position;
    float best = 1e9f;
    for (const auto& cup : c->_cups) {
      float d = Vec3::Distance(At(cup), expected);
      if (d < best) best = d, next = At(cup);
    }
    velocity = next - position;
    position = next;
  }
};

// Plays up to the choice, following the star with the eyes; false if the choice never opens.
bool ShuffleWatching(MiniGameHarness& h, Eyes& eyes, float maxSeconds = 20) {
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  eyes.Watch(c);
  for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !c->_canClick; ++i) {
    h.Step();
    eyes.Watch(c);
  }
  return c->_canClick;
}

Vec3 OtherCup(const Level16Controller* c, Vec3 notHere) {
  for (const auto& cup : c->_cups)
    if (Vec3::Distance(At(cup), notHere) > 0.5f) return At(cup);
  return notHere;
}

// Collects the lines a mini-game writes to the debug log.
using LogLines = game::testkit::LogCapture;

}  // namespace

// ---------------------------------------------------------------- winning and losing

TEST(Level16Play, AWatchfulPlayerWinsEveryVariantAndTheRunHearsIt) {
  for (const char* variant : kVariants) {
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
      MiniGameHarness h(Options(variant, seed));
      testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
      ASSERT_NE(c, nullptr);
      ASSERT_EQ(h.ChosenVariant(), variant);
      Eyes eyes;
      ASSERT_TRUE(ShuffleWatching(h, eyes)) << variant;
      ASSERT_NE(Holder(c), nullptr);
      EXPECT_LT(Vec3::Distance(Holder(c)->transform().Position(), eyes.position), 1e-3f)
          << variant << " seed " << seed << ": the eyes lost the star in the shuffle";
      h.TapWorld(eyes.position);
      ASSERT_TRUE(h.StepUntilFinished(3)) << variant;
      EXPECT_EQ(h.Outcome(), true) << variant << " seed " << seed;
      ASSERT_NE(h.Run(), nullptr);
      EXPECT_EQ(h.Run()->LatestResult, true);
      EXPECT_EQ(h.Run()->LatestWinResult, 0);
    }
  }
}

TEST(Level16Play, TheWrongCupLosesEveryVariantAndASecondTapChangesNothing) {
  for (const char* variant : kVariants) {
    MiniGameHarness h(Options(variant, 11));
    testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
    Eyes eyes;
    ASSERT_TRUE(ShuffleWatching(h, eyes));
    h.TapWorld(OtherCup(c, eyes.position));
    h.Step(2);
    EXPECT_TRUE(c->_alreadyClick);
    h.TapWorld(eyes.position);  // too late: the choice is made
    ASSERT_TRUE(h.StepUntilFinished(3));
    EXPECT_EQ(h.Outcome(), false) << variant;
    EXPECT_EQ(h.Run()->LatestResult, false) << variant;
  }
}

TEST(Level16Play, TheDrawFollowsTheRunAndThereIsNoTimeOut) {
  // A special-only run with one star draws the special variant; alone, never.
  WorldRunContext special;
  special.IsSpecialOnly = true;
  special.NumberStars = 1;
  std::set<std::string> drawnAlone;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    {
      MiniGameHarness s(Options("", seed, special));
      EXPECT_EQ(s.ChosenVariant(), "Special");
    }
    MiniGameHarness alone(Options("", seed, std::nullopt));
    drawnAlone.insert(alone.ChosenVariant());
  }
  EXPECT_EQ(drawnAlone, (std::set<std::string>{"Easy", "Easy2", "Medium", "Hard"}));

  // Only the choice decides: the level-wide 11 s are not in force, a player may think.
  MiniGameHarness h(Options("Hard", 3));
  EXPECT_FLOAT_EQ(h.Controller()->_elapsedTime, 2147483648.0f);
  h.StepSeconds(60);
  EXPECT_FALSE(h.Outcome());
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  h.TapWorld(At(c->_cups[0]));
  EXPECT_TRUE(h.StepUntilFinished(3));
}

// ---------------------------------------------------------------- the shuffle

namespace {

// What one step did to the cups: the cycle lengths of the places they traded, largest first
// ({2} a pair swap, {2, 2} two at once, {3} or {4} a cycle of every cup).
std::vector<int> CycleLengths(const std::vector<Vec3>& before, const std::vector<Vec3>& after) {
  size_t n = before.size();
  std::vector<int> to(n, -1);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (Vec3::Distance(after[i], before[j]) < 1e-4f) to[i] = static_cast<int>(j);
  std::vector<int> lengths;
  std::vector<bool> seen(n, false);
  for (size_t i = 0; i < n; ++i) {
    if (seen[i] || to[i] == static_cast<int>(i)) continue;
    int len = 0;
    for (int k = static_cast<int>(i); k >= 0 && !seen[static_cast<size_t>(k)]; k = to[static_cast<size_t>(k)]) {
      seen[static_cast<size_t>(k)] = true;
      ++len;
    }
    lengths.push_back(len);
  }
  if (std::find(to.begin(), to.end(), -1) != to.end()) lengths = {-1};  // a cup off the places
  std::sort(lengths.rbegin(), lengths.rend());
  return lengths;
}

}  // namespace

TEST(Level16Shuffle, EachVariantRunsItsStepsAtItsPaceOnItsPlaces) {
  using Steps = std::vector<std::vector<int>>;
  auto repeat = [](int n, std::vector<int> kind) { return Steps(static_cast<size_t>(n), kind); };
  auto join = [](Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* variant;
    std::vector<float> xs;
    float minSwap, maxSwap;
    Steps steps;
  } cases[] = {
      {"Easy", {-4, 0, 4}, 0.28f, 0.28f, join(repeat(7, {2}), repeat(1, {3}))},
      {"Easy2", {-4, 0, 4}, 0.28f, 0.28f, join(repeat(4, {2}), repeat(4, {3}))},
      {"Medium", {-6, -2, 2, 6}, 0.28f, 0.28f, join(repeat(3, {2, 2}), repeat(5, {4}))},
      {"Hard", {-6, -2, 2, 6}, 0.25f, 0.25f, join(repeat(1, {2, 2}), repeat(7, {4}))},
      {"Special", {-6, -2, 2, 6}, 0.21f, 0.25f, repeat(10, {4})},
  };
  for (const Case& k : cases) {
    MiniGameHarness h(Options(k.variant, 7));
    testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
    ASSERT_EQ(c->_cups.size(), k.xs.size()) << k.variant;
    for (size_t i = 0; i < k.xs.size(); ++i) {
      EXPECT_FLOAT_EQ(At(c->_cups[i]).x, k.xs[i]) << k.variant << ": left to right, in order";
      EXPECT_EQ(c->_cups[i]->sceneObject().transform().ChildCount(), 0) << "nothing under a cup yet";
    }
    EXPECT_GE(c->_timeSwap, k.minSwap);
    EXPECT_LE(c->_timeSwap, k.maxSwap);

    // The show: lifted at once over the star, down 1.5 by 2 s, the star taken along at 2.5 s.
    testsupport::Held<engine::SceneObject> goal = c->Goal();
    ASSERT_NE(goal.Get(), nullptr);
    EXPECT_FLOAT_EQ(goal->transform().Position().y, 0);
    for (Vec3 p : Positions(c)) EXPECT_FLOAT_EQ(p.y, 2);
    h.StepSeconds(2.1f);
    for (Vec3 p : Positions(c)) EXPECT_NEAR(p.y, 0.5f, 0.03f);
    EXPECT_EQ(goal->transform().Parent(), nullptr);
    EXPECT_EQ(c->StepsDone(), 0);
    std::vector<Vec3> places = Positions(c), before = places;
    engine::SceneObject* under = nullptr;
    for (const auto& cup : c->_cups)
      if (At(cup).x == goal->transform().Position().x) under = &cup->sceneObject();
    h.App().StepUntil([&] { return Holder(c) != nullptr; }, 60);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 2.5, 0.05);
    EXPECT_EQ(Holder(c), under) << k.variant << ": the cup that was shown over the star";

    Steps seen;
    int frames = 0, framesOfSteps = 1;
    while (!c->_canClick && frames < 60 * 10) {
      int done = c->StepsDone();
      // A step lands on its last frame; the next one sets off in the frame that counts it.
      std::vector<Vec3> landed = Positions(c);
      h.Step();
      ++frames;
      ++framesOfSteps;
      if (c->StepsDone() != done) {
        seen.push_back(CycleLengths(before, landed));
        // One swap lasts _timeSwap, give or take the frame it starts and ends on.
        EXPECT_NEAR(framesOfSteps / 60.0f, c->_timeSwap, 2.5f / 60) << k.variant << " step " << seen.size();
        framesOfSteps = 0;
        before = landed;
      }
    }
    EXPECT_EQ(seen, k.steps) << k.variant;
    // The cups trade places, never leave them.
    std::vector<Vec3> end = Positions(c);
    for (Vec3 p : places)
      EXPECT_TRUE(std::any_of(end.begin(), end.end(), [&](Vec3 q) { return Vec3::Distance(p, q) < 1e-4f; }));
  }
}

TEST(Level16Shuffle, OrdersAreRedrawnEveryStepAndTheLowerArcIsDrawnInFront) {
  // Over a few games, the same cup moves in consecutive steps and every cup gets to move.
  int sameCupAgain = 0;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    MiniGameHarness h(Options("Easy", seed));
    testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
    h.StepSeconds(2.3f);
    std::vector<Vec3> before = Positions(c);
    std::vector<std::set<size_t>> moved;
    std::set<size_t> now;
    float rest = before[0].y;
    while (!c->_canClick) {
      int done = c->StepsDone();
      std::vector<Vec3> landed = Positions(c);
      h.Step();
      for (size_t i = 0; i < c->_cups.size(); ++i) {
        Vec3 p = At(c->_cups[i]);
        int order = c->_cups[i]->SortingOrder();
        if (Vec3::Distance(p, before[i]) > 1e-4f) now.insert(i);
        // Whoever swings below the row passes in front of it, whoever swings above, behind.
        if (p.y < rest - 0.05f) {
          EXPECT_EQ(order, 102) << "seed " << seed;
        }
        if (p.y > rest + 0.05f) {
          EXPECT_EQ(order, 100) << "seed " << seed;
        }
      }
      if (c->StepsDone() != done) {
        moved.push_back(now);
        now.clear();
        before = landed;
        for (size_t i = 0; i < landed.size(); ++i)
          if (Vec3::Distance(At(c->_cups[i]), landed[i]) > 1e-4f) now.insert(i);
      }
    }
    for (size_t i = 1; i < moved.size(); ++i)
      for (size_t cup : moved[i]) sameCupAgain += moved[i - 1].count(cup);
  }
  EXPECT_GT(sameCupAgain, 0);
}

TEST(Level16Shuffle, EveryCupStaysOnEveryScreenShapeThroughTheWholeGame) {
  struct Shape {
    int w, h;
  } shapes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};
  for (const Shape& shape : shapes)
    for (const char* variant : {"Easy", "Medium", "Hard", "Special"})
      for (uint64_t seed = 1; seed <= 2; ++seed) {
        HarnessOptions o = Options(variant, seed);
        o.WithSize(shape.w, shape.h);
        MiniGameHarness h(o);
        auto* c = h.ControllerAs<Level16Controller>();
        engine::Camera* cam = engine::Camera::Main();
        ASSERT_NE(cam, nullptr);
        float worst = 1e9f;
        for (int i = 0; i < 60 * 20 && !c->_canClick; ++i) {
          h.Step();
          Vec3 at = cam->transform().Position();
          float top = at.y + cam->OrthographicSize(), bottom = at.y - cam->OrthographicSize();
          float right = at.x + cam->HalfWidth(), left = at.x - cam->HalfWidth();
          for (const auto& cup : c->_cups) {
            engine::Bounds b = cup->WorldBounds();
            worst = std::min({worst, top - b.Max().y, b.Min().y - bottom, right - b.Max().x, b.Min().x - left});
          }
        }
        EXPECT_GE(worst, 0) << variant << " seed " << seed << " on " << shape.w << "x" << shape.h
                            << ": a cup went off the screen by " << -worst;
      }
}

TEST(Level16Shuffle, HugeFrameTimesStillLandEveryCupOnAPlace) {
  MiniGameHarness h(Options("Special", 5));
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  h.StepSeconds(2.3f);
  std::vector<Vec3> places = Positions(c);
  h.App().StepUntil([&] { return Holder(c) != nullptr; }, 60);
  testsupport::Held<engine::SceneObject> holder = Holder(c);
  ASSERT_NE(holder.Get(), nullptr);
  // Frames of 0.1 s (the engine's cap) are longer than half a swap.
  for (int i = 0; i < 200 && !c->_canClick; ++i) h.App().engine().RunFrame(5.0);
  ASSERT_TRUE(c->_canClick);
  EXPECT_EQ(c->StepsDone(), 10);
  for (Vec3 p : Positions(c))
    EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](Vec3 q) { return Vec3::Distance(p, q) < 1e-4f; }));
  h.TapWorld(holder->transform().Position());
  ASSERT_TRUE(h.StepUntilFinished(3));
  EXPECT_EQ(h.Outcome(), true);
}

// ---------------------------------------------------------------- taps

TEST(Level16Taps, TapsBeforeTheChoiceAreIgnoredAndDoNotUseItUp) {
  MiniGameHarness h(Options("Medium", 9));
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  Eyes eyes;
  eyes.Watch(c);
  // While showing: on the lifted cup over the star, and on the star itself.
  for (float at : {0.3f, 1.4f, 2.3f}) {
    while (engine::Time::TimeSinceLevelLoad() < at) {
      h.Step();
      eyes.Watch(c);
    }
    h.TapWorld(eyes.position);
    h.Step();
    eyes.Watch(c);
    if (c->Goal()) {
      h.TapWorld(c->Goal()->transform().Position());
      h.Step();
      eyes.Watch(c);
    }
  }
  // While shuffling: every cup, mid-flight or not.
  while (c->StepsDone() < 6) {
    for (const auto& cup : c->_cups) h.TapWorld(At(cup));
    h.Step();
    eyes.Watch(c);
  }
  EXPECT_FALSE(c->_alreadyClick);
  EXPECT_FALSE(c->_canClick);
  EXPECT_FALSE(c->IsFinish());
  ASSERT_TRUE(ShuffleWatching(h, eyes));
  h.TapWorld(eyes.position);
  ASSERT_TRUE(h.StepUntilFinished(3));
  EXPECT_EQ(h.Outcome(), true);
}

TEST(Level16Taps, OnlyACupOrACupsChildIsAChoice) {
  MiniGameHarness h(Options("Easy2", 4));
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  // Things a finger may land on that are not cups: a loose object without a parent, and a
  // child of something else.
  engine::SceneObject* loose = engine::CreateObject("loose");
  loose->transform().SetPosition({-7.5f, -3.5f, 0});
  loose->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  engine::SceneObject* sign = engine::CreateObject("sign");
  sign->transform().SetPosition({7.5f, -3.5f, 0});
  engine::SceneObject* plate = engine::CreateObject("plate", sign);
  plate->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  Eyes eyes;
  ASSERT_TRUE(ShuffleWatching(h, eyes));

  LogLines log;
  for (Vec3 p : {Vec3{0, -3.5f, 0}, Vec3{-7.5f, -3.5f, 0}, Vec3{7.5f, -3.5f, 0}, Vec3{0, 4.2f, 0}}) {
    h.TapWorld(p);
    h.Step(2);
  }
  EXPECT_FALSE(c->_alreadyClick);
  EXPECT_FALSE(c->IsFinish());
  EXPECT_TRUE(log.Has("'loose' is not a cup"));
  EXPECT_TRUE(log.Has("'plate' is not a cup"));

  // The star itself (where the cup lets it through) stands for the cup that hides it.
  engine::SceneObject* holder = Holder(c);
  ASSERT_NE(holder, nullptr);
  holder->GetComponent<engine::Collider2D>()->SetEnabled(false);
  h.TapWorld(c->Goal()->transform().Position());
  ASSERT_TRUE(h.StepUntilFinished(3));
  EXPECT_EQ(h.Outcome(), true);
}

TEST(Level16Taps, TwoFingersAtOnceMakeOneChoice) {
  MiniGameHarness h(Options("Hard", 8));
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  Eyes eyes;
  ASSERT_TRUE(ShuffleWatching(h, eyes));
  h.App().TouchDownWorld(1, OtherCup(c, eyes.position));
  h.App().TouchDownWorld(2, eyes.position);
  ASSERT_TRUE(h.StepUntilFinished(3));
  EXPECT_EQ(h.Outcome(), false) << "the first finger chose";
}

// ---------------------------------------------------------------- the reveal

TEST(Level16Reveal, EveryCupRisesTheStarStaysAndTheEndComesAfterAMoment) {
  for (bool right : {true, false}) {
    MiniGameHarness h(Options("Easy", 12));
    testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
    Eyes eyes;
    ASSERT_TRUE(ShuffleWatching(h, eyes));
    Vec3 star = c->Goal()->transform().Position();
    std::vector<Vec3> down = Positions(c);
    h.TapWorld(right ? eyes.position : OtherCup(c, eyes.position));
    h.Step();
    ASSERT_TRUE(c->_alreadyClick);
    EXPECT_EQ(c->Goal()->transform().Parent(), nullptr) << "the star is left on the counter";
    h.StepSeconds(0.6f);
    EXPECT_FALSE(c->IsFinish()) << "the player sees the cups go up first";
    h.StepSeconds(0.15f);
    EXPECT_EQ(c->FinishSuccess, right);
    h.StepSeconds(0.35f);
    std::vector<Vec3> up = Positions(c);
    for (size_t i = 0; i < up.size(); ++i) {
      EXPECT_NEAR(up[i].x, down[i].x, 1e-4f);
      EXPECT_NEAR(up[i].y, down[i].y + 2, 0.05f);
    }
    EXPECT_LT(Vec3::Distance(c->Goal()->transform().Position(), star), 1e-4f);
  }
}

TEST(Level16Reveal, TheStarIsHiddenUnderItsCupUntilTheCupsRise) {
  MiniGameHarness h(Options("Medium", 2, std::nullopt));
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  EXPECT_LT(c->Goal()->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 100);
  Eyes eyes;
  ASSERT_TRUE(ShuffleWatching(h, eyes));
  h.Step(30);  // the invitation squash is over
  const std::string dir = ::testing::TempDir();
  // The colour drawn at a world point, read back from the frame just photographed.
  auto pixel = [&](const std::string& name, Vec3 world) {
    EXPECT_TRUE(h.App().Screenshot(dir + name));
    engine::Vec2 s = h.App().WorldToScreen(world);
    SDL_Rect one{static_cast<int>(s.x), 719 - static_cast<int>(s.y), 1, 1};
    Uint32 argb = 0;
    SDL_RenderReadPixels(h.App().renderer()->Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    return engine::Color(((argb >> 16) & 255) / 255.0f, ((argb >> 8) & 255) / 255.0f, (argb & 255) / 255.0f);
  };
  Vec3 star = c->Goal()->transform().Position() + Vec3{0, 0.1f, 0};
  engine::Color hidden = pixel("l16_choose.png", star);
  EXPECT_GT(hidden.b, hidden.r) << "a blue cup covers the star";
  h.TapWorld(eyes.position);
  h.StepSeconds(1.1f);
  engine::Color shown = pixel("l16_reveal.png", star);
  EXPECT_GT(shown.r, 0.9f) << "the gold star shows";
  EXPECT_LT(shown.b, 0.5f);
  // Every cup has its shadow on the counter, following it.
  auto shadows = engine::FindObjectsOfType<Level16CupShadow>();
  EXPECT_EQ(shadows.size(), c->_cups.size());
}

// ---------------------------------------------------------------- pause and sounds

TEST(Level16Pause, ThePauseFreezesTheShuffleWhereItIs) {
  MiniGameHarness h(Options("Medium", 6));
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  Eyes eyes;
  eyes.Watch(c);
  while (c->StepsDone() < 2) {
    h.Step();
    eyes.Watch(c);
  }
  h.Step(5);  // mid-swap
  eyes.Watch(c);
  std::vector<Vec3> frozen = Positions(c);
  c->ShowPause();
  h.StepSeconds(5);
  for (size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(At(c->_cups[i]), frozen[i]);
  EXPECT_EQ(c->StepsDone(), 2);
  c->HidePause();
  ASSERT_TRUE(ShuffleWatching(h, eyes));
  h.TapWorld(eyes.position);
  ASSERT_TRUE(h.StepUntilFinished(3));
  EXPECT_EQ(h.Outcome(), true);
}

namespace {

using game::testkit::ClipSlot;

// Plays a game with a sound manager whose only clip is a short blip in `slot`; returns the
// moments (since the scene started) at which the effects source began to sound, and the tap's.
std::vector<float> HeardAt(ClipSlot slot, bool pickRight, float* tapAt) {
  MiniGameHarness h(Options("Easy", 6));
  testsupport::Held<Level16Controller> c = h.ControllerAs<Level16Controller>();
  SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
  std::vector<int16_t> blip(441, 8000);  // 10 ms
  game::testkit::SilenceAllClipsBut(*sm, slot, engine::AudioClip::FromPcm16("blip", 44100, 1, blip));

  std::vector<float> heard;
  bool was = false;
  auto listen = [&] {
    bool now = sm->EffectsSource->IsPlaying();
    if (now && !was) heard.push_back(static_cast<float>(engine::Time::TimeSinceLevelLoad()));
    was = now;
  };
  Eyes eyes;
  eyes.Watch(c);
  while (!c->_canClick && engine::Time::TimeSinceLevelLoad() < 20) {
    h.Step();
    eyes.Watch(c);
    listen();
  }
  *tapAt = static_cast<float>(engine::Time::TimeSinceLevelLoad());
  h.TapWorld(pickRight ? eyes.position : OtherCup(c, eyes.position));
  for (int i = 0; i < 90; ++i) {
    h.Step();
    listen();
  }
  return heard;
}

}  // namespace

TEST(Level16Sounds, EachEffectAtItsMoment) {
  const float frame = 1.0f / 60;
  float tap = 0;
  // The cups touch the counter as they come down over the star.
  auto landing = HeardAt(&SoundManager::ObjectHit1, true, &tap);
  ASSERT_EQ(landing.size(), 1u);
  EXPECT_NEAR(landing[0], 2.0f, 2 * frame);
  // One swish per shuffle step.
  auto swish = HeardAt(&SoundManager::Throw2, true, &tap);
  ASSERT_EQ(swish.size(), 8u);
  EXPECT_NEAR(swish[0], 2.5f, 2 * frame);
  EXPECT_NEAR(swish.back(), tap - 0.28f, 3 * frame);
  // The choice clicks at once; the coin rings when the star comes into view, and only if it
  // was the right cup.
  auto click = HeardAt(&SoundManager::Click2, false, &tap);
  ASSERT_EQ(click.size(), 1u);
  EXPECT_NEAR(click[0], tap, 2 * frame);
  auto coin = HeardAt(&SoundManager::Coin, true, &tap);
  ASSERT_EQ(coin.size(), 1u);
  EXPECT_NEAR(coin[0], tap + 0.45f, 3 * frame);
  EXPECT_TRUE(HeardAt(&SoundManager::Coin, false, &tap).empty());
}
