// The rules of "Avoid the alien dogs": the pace of the dogs and its speed-ups, a dog's pop-in,
// dash and way out, what a dog does to the cat, and how the platform answers each way of
// steering.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level44_fixture.h"
#include "one_end.h"
#include "tests/support/recorded_haptics.h"

using namespace l44;

namespace {

int LiveDogs() {
  int n = 0;
  for (auto* d : engine::FindObjectsOfType<Alien44Controller>()) n += !d->sceneObject().DestroyRequested();
  return n;
}

TEST(Level44Rules, TheFirstDogComesAfterHalfASecondThenFasterAtTheFifthEleventhNineteenthDogDownToTheFloor) {
  for (const char* variant : {"Easy", "Medium", "Special"}) {
    SCOPED_TRACE(variant);
    Game g(variant, 7, true, std::string(variant) == "Special" ? RecordRun() : WorldRunContext{});
    ASSERT_NE(g.CatCollider(), nullptr);
    g.CatCollider()->SetEnabled(false);  // only watching the dogs come
    std::vector<float> sentAt;
    int count = 0, mostDogs = 0;
    for (int f = 0; f < 60 * 11 && !g.h.Outcome(); ++f) {
      g.Frame();
      if (g.level->Count != count) count = g.level->Count, sentAt.push_back(engine::Time::TimeSinceLevelLoad());
      mostDogs = std::max(mostDogs, LiveDogs());
    }
    ASSERT_FALSE(sentAt.empty());
    EXPECT_NEAR(sentAt[0], 0.5f, 1.5f / 60);
    // Each gap is the interval drawn after the dog before it, whatever the frames.
    const auto& sent = g.level->SentSoFar();
    ASSERT_EQ(sent.size(), sentAt.size());
    for (size_t i = 1; i < sentAt.size(); ++i) EXPECT_NEAR(sentAt[i] - sentAt[i - 1], sent[i - 1].interval, 1.5f / 60) << i;
    EXPECT_LE(mostDogs, 12) << "the dogs that crossed have gone";
  }
  // The speed-ups, counted on a long record run with the interval bounds stepping to their floor.
  Game g("Special", 8, true, RecordRun());
  g.CatCollider()->SetEnabled(false);
  std::vector<int> at;
  std::vector<float> mins{g.level->_minTimeSpawn}, maxs{g.level->_maxTimeSpawn};
  int count = 0, mostDogs = 0;
  for (int f = 0; f < 60 * 140; ++f) {
    g.Frame();
    mostDogs = std::max(mostDogs, LiveDogs());
    if (g.level->Count == count) continue;
    count = g.level->Count;
    if (g.level->_maxTimeSpawn != maxs.back() || g.level->_minTimeSpawn != mins.back()) {
      at.push_back(count);
      mins.push_back(g.level->_minTimeSpawn);
      maxs.push_back(g.level->_maxTimeSpawn);
    }
  }
  ASSERT_GE(at.size(), 9u);
  EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 9), (std::vector<int>{5, 11, 19, 28, 39, 51, 65, 80, 97}));
  for (size_t i = 1; i < mins.size(); ++i) {
    EXPECT_NEAR(mins[i], std::max(0.4f, mins[i - 1] - 0.1f), 1e-4f);
    EXPECT_NEAR(maxs[i], std::max(0.4f, maxs[i - 1] - 0.1f), 1e-4f);
  }
  EXPECT_NEAR(g.level->_minTimeSpawn, 0.4f, 1e-4f) << "down to its floor, never below";
  EXPECT_LT(g.level->_maxTimeSpawn, g.level->_minTimeSpawn + 1) << "the other still stepping down";
  EXPECT_GE(g.level->_minTimeSpawn, 0.4f - 1e-6f);
  EXPECT_LE(mostDogs, 25) << "at the fastest pace the dogs still leave as fast as they come";
}

TEST(Level44Rules, ADogPopsInHarmlessThenDashesStraightOnHeadFirstAndUpright) {
  Game g("Special", 3, true, RecordRun());
  g.CatCollider()->SetEnabled(false);
  // Places all round the middle, so it faces every way.
  std::vector<testsupport::Held<Alien44Controller>> dogs;
  for (int i = 0; i < 16; ++i) {
    const float a = i * 22.5f * engine::kDeg2Rad;
    dogs.emplace_back(g.level->SendEnemyAt({4.5f * std::cos(a), 3.5f * std::sin(a), 0}));
  }
  std::vector<Vec3> from;
  for (auto& d : dogs) {
    ASSERT_NE(d.Get(), nullptr);
    EXPECT_FALSE(d->Collider->Enabled());
    EXPECT_EQ(d->Renderer->GetColor().a, 0);
    const float z = std::fmod(d->transform().EulerAngles().z + 720, 360.0f);
    EXPECT_EQ(d->Renderer->FlipY(), z >= 90 && z <= 270) << z;
    from.push_back(d->transform().Position());
  }
  g.Frame(20);  // a third of a second: still growing in, in place
  for (size_t i = 0; i < dogs.size(); ++i) {
    EXPECT_FALSE(dogs[i]->Collider->Enabled());
    EXPECT_LT((dogs[i]->transform().Position() - from[i]).Length(), 1e-4f);
  }
  g.Frame(12);
  for (size_t i = 0; i < dogs.size(); ++i) from[i] = dogs[i]->transform().Position();
  g.Frame(30);
  for (size_t i = 0; i < dogs.size(); ++i) {
    auto& d = dogs[i];
    SCOPED_TRACE(i);
    EXPECT_TRUE(d->Collider->Enabled());
    EXPECT_NEAR(d->transform().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(d->Renderer->GetColor().a, 1, 1e-3f);
    const Vec3 moved = d->transform().Position() - from[i];
    EXPECT_NEAR(moved.Length(), 2.5f, 0.1f) << "5 units a second";
    EXPECT_GT(Vec3::Dot(moved.Normalized(), d->transform().Right()), 0.999f) << "along its own heading";
  }
}

TEST(Level44Rules, ADogLeavesByTheLimitsButNotInItsFirstMomentsAndNeverStaysOutForEver) {
  struct Case {
    const char* what;
    float x;         // where it is made, beyond the left edge (0 = on the edge)
    bool headingIn;  // turned into the screen, or out
    bool leaves;     // gone within 3 s
  } cases[] = {
      {"heading out from the middle of the screen", 8, false, true},
      {"made on the limit heading in", -1.4f, true, false},
      // Met the limit before it could take one: no new contact ever comes.
      {"made on the limit heading out", -1.4f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g("Special", 2, true, RecordRun());
    g.CatCollider()->SetEnabled(false);
    g.Frame();  // the screen fit has placed the borders
    ASSERT_NE(g.level->GetBorderLeft(), nullptr);
    const float left = g.level->GetBorderLeft()->transform().Position().x;
    testsupport::Held<Alien44Controller> dog = g.level->SendEnemyAt({left + c.x, 4.2f, 0});
    ASSERT_NE(dog.Get(), nullptr);
    dog->transform().SetLocalEulerAngles({0, 0, c.headingIn ? 0.0f : 180.0f});
    g.Frame(36);  // 0.6 s: nothing takes it yet
    EXPECT_FALSE(dog->Leaving());
    bool gone = false;
    for (int f = 0; f < 60 * 3 && !gone; ++f) g.Frame(), gone = !dog.Alive();
    EXPECT_EQ(gone, c.leaves);
    if (!c.leaves) { EXPECT_GT(dog->transform().Position().x, left + 2) << "on its way across"; }
  }
}

using game::testkit::Ears;

int Haptics(const engine::RecordingHaptics& r, engine::HapticType type) {
  int n = 0;
  for (const auto& c : r.calls) n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == type;
  return n;
}

TEST(Level44Rules, ADogOnTheCatHitsPulsesShowsTheSadCatAndEndsOnce) {
  testsupport::RecordedHaptics recorded;
  Game g("Easy", 5, true, WorldRunContext{}, 1280, 720, true);
  Ears ears(*SoundManager::Instance, &SoundManager::Hit);
  ASSERT_TRUE(ears.ok);
  g.Play([&] { ears.Listen(); }, 1);
  const Vec3 cat = g.level->Player->transform().Position();
  // Two dogs right beside the cat, turned at it.
  for (float dx : {-2.6f, 2.6f}) g.level->SendEnemyAt(cat + Vec3{dx, 0, 0});
  ASSERT_TRUE(g.Play([&] { ears.Listen(); }, 3));
  ears.Listen();
  for (int i = 0; i < 20; ++i) g.Frame(), ears.Listen();
  EXPECT_EQ(ears.heard, 1);
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::LightImpact), 1);
  ExpectOneEndInTheRun(g.h, false);
  EXPECT_EQ(g.platform->Cat->GetSprite(), engine::Sprites::Get("Characters/cat_sad"));
}

TEST(Level44Rules, ThePlatformOrbitsTheMiddleAsEachWayOfSteeringTurnsIt) {
  struct Case {
    const char* what;
    bool gyroscope;
    float rate;   // rad/s about the screen's axis
    float tilt;   // degrees, positive right
    int key;      // -1 A, 1 D, 0 none
    float speed;  // expected degrees a second, counter-clockwise
  } cases[] = {
      {"A held", true, 0, 0, -1, 130},
      {"D held without a gyroscope", false, 0, 0, 1, -130},
      {"phone turned left", true, 1, 0, 0, 80},
      {"phone turned right, slowly", true, -0.5f, 0, 0, -40},
      {"phone tilted right", false, 0, 12, 0, -24},
      {"phone tilted far left", false, 0, -45, 0, 60},
      {"held still", true, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g("Special", 1, c.gyroscope, RecordRun());
    g.CatCollider()->SetEnabled(false);
    auto input = [&] {
      g.h.Tilt(steering::Gravity(c.tilt), {0, 0, c.rate});
      g.h.Key(engine::Keys::A, c.key < 0);
      g.h.Key(engine::Keys::D, c.key > 0);
    };
    const float radius = g.platform->transform().Position().Length();
    EXPECT_NEAR(radius, level44::kOrbitRadius, 1e-4f);
    EXPECT_NEAR(g.platform->OrbitDegrees(), -90, 1e-3f) << "starts at the bottom";
    g.Play(input, 1);  // the tilt filter settles
    const float before = g.platform->OrbitDegrees();
    g.Play(input, 1);
    const float turned = std::remainder(g.platform->OrbitDegrees() - before, 360.0f);
    EXPECT_NEAR(turned, c.speed, std::max(2.0f, std::abs(c.speed) * 0.05f));
    EXPECT_NEAR(g.platform->transform().Position().Length(), radius, 1e-3f) << "on its orbit";
  }
}

}  // namespace
