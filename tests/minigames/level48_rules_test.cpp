// The rules of "Elephant Hunt" one by one: when the elephants come, what a hit does, how the
// ones that get away leave, how knocked-down ones leave, and the win with the dog.
#include <cmath>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level48_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l48;

namespace {

double Now() { return engine::Time::TimeSinceLevelLoad(); }

// Steps until the scene holds more elephants than `made`; the time it took or none.
std::optional<double> NextElephant(Game& g, int made, float maxSeconds) {
  for (int f = 0; f < static_cast<int>(maxSeconds * 60); ++f) {
    if (g.level->ElephantsMade() > made) return Now();
    g.h.Step();
  }
  return std::nullopt;
}

// A flying elephant put where the test wants it, away from the others.
Elephant48Controller* Place(Game& g, bool isLeft, Vec3 at) {
  Elephant48Controller* e = g.level->InstantiateElephant(isLeft);
  if (e) e->transform().SetPosition(at);
  return e;
}

float Alpha(const Elephant48Controller* e) { return e->Renderer->GetColor().a; }

}  // namespace

TEST(Level48Rules, PairsComeOneSecondInThenEveryFiveAndAHalfOnePerSide) {
  Game g(3);
  std::vector<double> firsts;
  for (int pair = 0; pair < 4; ++pair) {
    const int made = g.level->ElephantsMade();
    auto first = NextElephant(g, made, 7);
    ASSERT_TRUE(first) << "pair " << pair;
    const float x1 = Elephants().back()->transform().Position().x;
    auto second = NextElephant(g, made + 1, 2);
    ASSERT_TRUE(second) << "pair " << pair;
    const float x2 = Elephants().back()->transform().Position().x;
    firsts.push_back(*first);
    EXPECT_GE(*second - *first, Level48Controller::kMinPairDelay - 1e-3) << "pair " << pair;
    EXPECT_LE(*second - *first, Level48Controller::kMaxPairDelay + 1.5 / 60) << "pair " << pair;
    EXPECT_LT(x1 * x2, 0) << "pair " << pair << ": one on each side";
  }
  EXPECT_NEAR(firsts[0], 1.0, 1.5 / 60);
  for (size_t i = 1; i < firsts.size(); ++i) EXPECT_NEAR(firsts[i] - firsts[i - 1], 5.5, 1.5 / 60);
}

TEST(Level48Rules, AHitKnocksItDownOnceAndItIsGoneOnceOutOfSight) {
  // On the squarer screen the bottom edge is lower: the elephant must fall past that one.
  struct Shape {
    int w, h;
  } shapes[] = {{1280, 720}, {1024, 768}, {2000, 900}};
  for (const Shape& s : shapes) {
    Game g(4, WorldRunContext{}, s.w, s.h);
    g.h.StepSeconds(0.5f);
    engine::Ref<Elephant48Controller> e = Place(g, true, {-3, 1, 0});
    ASSERT_TRUE(e);
    g.h.Step();
    g.Tap(e.Get());
    ASSERT_TRUE(e->StopMoving);
    EXPECT_EQ(g.Filled(), 1);
    EXPECT_FALSE(e->GetCollider2D()->Enabled());
    EXPECT_EQ(e->Renderer->GetSprite(), e->HitSprite);
    EXPECT_LT(e->transform().Up().y, -0.999f) << "head down";
    // Again, where it is now: nothing more.
    g.Tap(e.Get());
    EXPECT_EQ(g.Filled(), 1);
    // Straight down, then gone once wholly below the screen.
    const float x = e->transform().Position().x;
    const float bottom = g.level->GetBorderBottom()->transform().Position().y;
    float lastTop = 0;
    int frames = 0;
    while (e && frames++ < 600) {
      EXPECT_NEAR(e->transform().Position().x, x, 1e-3f);
      lastTop = e->Renderer->WorldBounds().Max().y;
      g.h.Step();
    }
    EXPECT_FALSE(e) << s.w << "x" << s.h << ": still falling after 10 s";
    EXPECT_LT(lastTop, bottom + 0.1f) << s.w << "x" << s.h << ": removed while still in sight";
    EXPECT_LT(frames, 5 * 60);
  }
}

TEST(Level48Rules, ThoseThatGetAwayFadeAfterASecondAndGoOnce) {
  // Through the top, and through a corner, where it meets two limits at once.
  struct Case {
    const char* where;
    bool corner;
  } cases[] = {{"top", false}, {"corner", true}};
  for (const Case& c : cases) {
    Game g(6);
    g.h.StepSeconds(0.5f);
    const float top = g.level->GetBorderTop()->transform().Position().y;
    const float right = g.level->GetBorderRight()->transform().Position().x;
    engine::Ref<Elephant48Controller> e = Place(g, false, {c.corner ? right - 0.6f : 0.0f, top - 0.3f, 0});
    ASSERT_TRUE(e);
    e->moveSpeed = 0;  // stays at the edge, so every limit it touches keeps touching it
    g.h.Step(2);
    ASSERT_TRUE(e->IsFading()) << c.where;
    const double start = Now();
    g.h.StepSeconds(0.9f);
    ASSERT_TRUE(e);
    EXPECT_NEAR(Alpha(e.Get()), 1, 1e-3f) << c.where;
    g.h.StepSeconds(0.35f);
    ASSERT_TRUE(e);
    EXPECT_GT(Alpha(e.Get()), 0.2f);
    EXPECT_LT(Alpha(e.Get()), 0.8f);
    while (e && Now() - start < 3) g.h.Step();
    EXPECT_FALSE(e) << c.where;
    EXPECT_NEAR(Now() - start, 1.5, 3.0 / 60) << c.where;
  }
}

TEST(Level48Rules, AnElephantHitWhileItFadesStaysInSightAndFalls) {
  Game g(7);
  g.h.StepSeconds(0.5f);
  // In the top-left corner: two limits, and neither may take it once it is hit.
  const float top = g.level->GetBorderTop()->transform().Position().y;
  const float left = g.level->GetBorderLeft()->transform().Position().x;
  engine::Ref<Elephant48Controller> e = Place(g, true, {left + 0.6f, top - 0.3f, 0});
  e->moveSpeed = 0;
  g.h.StepSeconds(1.2f);  // fading by now
  ASSERT_TRUE(e && e->IsFading());
  ASSERT_LT(Alpha(e.Get()), 1);
  g.Tap(e.Get());
  ASSERT_TRUE(e->StopMoving);
  EXPECT_FALSE(e->IsFading());
  EXPECT_EQ(Alpha(e.Get()), 1);
  g.h.StepSeconds(1);  // past the end of the fade it no longer has
  ASSERT_TRUE(e) << "the limit took a knocked-down elephant";
  EXPECT_EQ(Alpha(e.Get()), 1);
  EXPECT_LT(e->transform().Position().y, top - 1);
}

TEST(Level48Rules, TheWinComesTwoAndAHalfSecondsAfterTheLastHitWithTheDog) {
  Game g(8);
  ASSERT_EQ(g.Hunt(3), 3);
  EXPECT_FALSE(g.level->_isHit);
  Elephant48Controller* last = nullptr;
  for (int f = 0; f < 60 * 12 && !(last = g.Target()); ++f) g.h.Step();
  ASSERT_NE(last, nullptr);
  engine::Ref<Dog48Controller> dog = g.level->Dog.Get();
  const float dogStart = dog->transform().Position().y;
  g.h.TapWorld(last->transform().Position());
  g.h.Step();  // the tap lands in this frame
  const double hit = Now();
  ASSERT_TRUE(g.level->_isHit);
  EXPECT_EQ(g.Filled(), 4);
  const int made = g.level->ElephantsMade();
  // A pair falls due while the dog comes up; none may come.
  g.level->_currentTime = g.level->_timeBeforeNewElephant - 0.2f;
  // Half a second of nothing, then the dog rises for a second and a half.
  g.h.StepSeconds(0.45f);
  EXPECT_NEAR(dog->transform().Position().y, dogStart, 1e-3f);
  EXPECT_FALSE(dog->IsCheering());
  // Another elephant hit meanwhile changes nothing about the win.
  if (Elephant48Controller* more = g.Target()) g.Tap(more);
  EXPECT_EQ(g.Filled(), 4);
  while (!g.h.Outcome() && Now() - hit < 4) g.h.Step();
  ASSERT_EQ(g.h.Outcome(), true);
  EXPECT_NEAR(Now() - hit, 2.5, 2.0 / 60);
  EXPECT_NEAR(dog->transform().Position().y, Level48Controller::kDogY, 1e-3f);
  EXPECT_TRUE(dog->IsCheering());
  EXPECT_EQ(g.level->ElephantsMade(), made) << "an elephant came after the last counter filled";
}

TEST(Level48Rules, TheLastCounterFilledBetweenAPairLeavesOutItsSecond) {
  Game g(10);
  for (int i = 0; i < 3; ++i) g.level->HudUpdate();
  auto first = NextElephant(g, 0, 2);
  ASSERT_TRUE(first);
  Elephant48Controller* e = Elephants().back();
  e->transform().SetPosition({e->transform().Position().x, 0, 0});
  g.h.Step();
  g.Tap(e);
  ASSERT_TRUE(g.level->_isHit);
  g.h.StepSeconds(2);
  EXPECT_EQ(g.level->ElephantsMade(), 1);
}

TEST(Level48Rules, TheCountersFillLeftToRightAndTurn) {
  Game g(11);
  std::vector<float> scales;
  for (auto& icon : g.level->HudItems) scales.push_back(icon->transform().LocalScale().x);
  for (int n = 1; n <= 3; ++n) {
    Elephant48Controller* e = Place(g, n % 2 == 0, {n % 2 == 0 ? -3.0f : 3.0f, 0, 0});
    g.h.Step();
    g.Tap(e);
    g.h.StepSeconds(0.8f);
    for (size_t i = 0; i < g.level->HudItems.size(); ++i) {
      const auto& icon = g.level->HudItems[i];
      const bool filled = static_cast<int>(i) < n;
      EXPECT_EQ(icon->GetColor().r == 1, filled) << "counter " << i << " after " << n;
      EXPECT_NEAR(icon->transform().LocalScale().x, filled ? -scales[i] : scales[i], 1e-3f);
    }
  }
}

// Only the hit clip is left on the sound manager, so "something plays" means "the hit plays".
TEST(Level48Rules, AHitThumpsAndTicksATapBesideItIsSilent) {
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  MiniGameHarness h(Options(12).WithSoundManager());
  ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), &SoundManager::Hit));
  auto* level = h.ControllerAs<Level48Controller>();
  h.StepSeconds(0.5f);
  auto impacts = [&] {
    int n = 0;
    for (const auto& c : haptics->calls) n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
    return n;
  };
  const bool playingBefore = SoundManager::Instance->EffectsSource->IsPlaying();
  EXPECT_FALSE(playingBefore);
  h.TapWorld({5, 2, 0});
  h.Step(2);
  EXPECT_FALSE(SoundManager::Instance->EffectsSource->IsPlaying());
  const int before = impacts();
  Elephant48Controller* e = level->InstantiateElephant(true);
  e->transform().SetPosition({-3, 0, 0});
  h.Step();
  h.TapWorld(e->transform().Position());
  h.Step(2);
  EXPECT_TRUE(SoundManager::Instance->EffectsSource->IsPlaying());
  EXPECT_EQ(impacts(), before + 1);
}
