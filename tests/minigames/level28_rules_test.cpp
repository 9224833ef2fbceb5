// The rules of "Avoid dogs, get the stars": where and when the stars come, their colours, the
// dogs' pace and turns, the cat's steering, its ticks, and what ends the game.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level28/AnimEnemy28Controller.h"
#include "level28_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l28;

namespace {

// Slots are 30 degrees apart and numbered clockwise from the top, which is why x comes first in
// atan2. Left of the top the angle is negative and mod wraps it: 30 degrees to the left gives -1,
// which becomes slot 11.
int SlotOf(Vec3 p) {
  const float step = 2 * engine::kPi / 12;
  return Level28Controller::mod(static_cast<int>(std::lround(std::atan2(p.x, p.y) / step)), 12);
}

// A seed whose game starts with the given direction.
uint64_t SeedFor(const std::string& variant, bool direction) {
  // Each try starts a whole game and drops it again; the caller then starts its own with the seed
  // returned, which must draw the same direction.
  for (uint64_t seed = 1; seed < 50; ++seed) {
    Game g(variant, seed);
    if (g.level->_initializationDirection == direction) return seed;
  }
  // A fatal assertion can't be used in a function that returns a value, so the failure is recorded
  // and seed 1 lets the caller run on.
  ADD_FAILURE() << "no seed gives direction " << direction;
  return 1;
}

// The cat kept still and out of the dogs' way, and no clock: only the rules under test move.
void SideLine(Game& g) {
  // This holds for one game only, so it is called again after each new Game. With the collider off
  // the cat doesn't take the star on its own spot either, so a full set stays at twelve instead of
  // eleven.
  g.cat->_canJump = false;
  g.cat->Collider->SetEnabled(false);
  g.level->_elapsedTime = 0;
}

// Takes every star out now, as the cat would.
void TakeAllOut(Game& g) {
  // Only stars already showing are taken, so the callers first step long enough for the whole set
  // to appear. Stars taken earlier are inactive and aren't counted twice.
  for (const auto& s : g.level->GetObstacles())
    if (s && s->ActiveInHierarchy()) {
      s->SetActive(false);
      g.level->ObjectHasBeenTaken();
    }
}

// Equal colours collapse into one name, so a set with a single entry means that all stars out
// share that colour. The name "other" makes an unexpected colour fail the comparison.
std::set<std::string> ColoursOut(Game& g) {
  std::set<std::string> out;
  for (const auto& s : g.level->GetObstacles())
    if (s && s->ActiveInHierarchy()) {
      const engine::Color c = s->GetComponent<engine::SpriteRenderer>()->GetColor();
      out.insert(c == engine::Color::White() ? "white" : c == Level28Controller::kPink ? "pink" : "other");
    }
  return out;
}

TEST(Level28Rules, StarsComeOneEvery80MsFromBesideTheCatRoundTheWayTheDogsWalkToItsOwnSpot) {
  for (bool direction : {true, false}) {
    SCOPED_TRACE(direction ? "counter-clockwise" : "clockwise");
    Game g("Medium", SeedFor("Medium", direction));
    const std::vector<int>& order = g.level->SlotsInOrder();
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 12u) << "every slot once";
    EXPECT_EQ(order.front(), direction ? 11 : 1) << "next to the cat's slot (the top)";
    EXPECT_EQ(order.back(), 0) << "the cat's own slot last";
    // Counter-clockwise the order runs 11, 10, down to 0; clockwise it runs 1, 2, up to 11, and
    // then mod turns 12 into 0.
    for (size_t i = 1; i < order.size(); ++i)
      EXPECT_EQ(order[i], Level28Controller::mod(order[i - 1] + (direction ? -1 : 1), 12));
    for (Enemy28Controller* dog : g.level->Dogs()) EXPECT_EQ(dog->_direction, direction);

    // They show up in that order, on a ring half a unit outside the moon, 0.08 s apart.
    std::vector<int> seen;
    std::vector<float> times;
    std::set<const SceneObject*> out;
    // 75 frames are 1.25 s, well past the last star at 0.96 s. The set of stars already noted
    // makes each one count once, in the frame where it first shows, even though it stays active
    // afterwards.
    for (int f = 0; f < 75; ++f) {
      g.Frame();
      for (const auto& s : g.level->GetObstacles()) {
        if (!s || out.count(s.Get()) || !s->ActiveInHierarchy()) continue;
        out.insert(s.Get());
        const Vec3 p = s->transform().Position();
        EXPECT_NEAR(std::hypot(p.x, p.y), 3.5f, 0.02f);
        seen.push_back(SlotOf(p));
        times.push_back(engine::Time::TimeSinceLevelLoad());
      }
    }
    // The last one comes under the cat, which takes it at once.
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen, order);
    ASSERT_FALSE(times.empty());
    // The first star is due at 1 x 0.08 s and the twelfth at 12 x 0.08 = 0.96 s. Stars are looked
    // at once per frame, so one may be noted up to a sixtieth of a second late.
    EXPECT_NEAR(times.front(), 0.08, 1.0 / 60 + 1e-3);
    EXPECT_NEAR(times.back(), 0.96, 1.0 / 60 + 1e-3);
    EXPECT_EQ(g.level->_countObjects, 1);
  }
}

TEST(Level28Rules, TheNearestSlotToTheCatAndTheRemainder) {
  Game g("Medium");
  struct Case {
    float degrees;  // clockwise from the top
    // Each slot reaches 15 degrees to either side of its centre. 15 still belongs to slot 0 and 16
    // to slot 1; 344 / 30 = 11.47 rounds to 11, while 346 / 30 = 11.53 rounds to 12 and wraps to
    // 0.
    int slot;
  } cases[] = {{0, 0}, {15, 0}, {16, 1}, {100, 3}, {346, 0}, {344, 11}, {180, 6}};
  for (const Case& c : cases) {
    const float r = c.degrees * engine::kDeg2Rad;
    g.cat->transform().SetPosition({3.42f * std::sin(r), 3.42f * std::cos(r), 0});
    EXPECT_EQ(g.level->GetPositionStartInitializationGoal(g.level->Radius()), c.slot) << c.degrees << " degrees";
  }
  // The built-in remainder keeps the sign, so -13 % 12 is -1; mod must give 11, as its result
  // serves as a slot number.
  for (auto [k, m] : {std::pair{-1, 11}, {12, 0}, {25, 1}, {-13, 11}, {0, 0}}) EXPECT_EQ(Level28Controller::mod(k, 12), m);
}

TEST(Level28Rules, EachStarTakesTheColourOfTheMomentItAppears) {
  // A variant sets its colour after the first set was ordered: the easy ones are white.
  for (const VariantCase& v : kVariants) {
    SCOPED_TRACE(v.method);
    Game g(v.method, 2);
    // 62 frames are 1.03 s, just past the 0.96 s the twelve stars need.
    g.Frame(62);
    const bool easy = std::string(v.method).rfind("Easy", 0) == 0;
    EXPECT_EQ(ColoursOut(g), std::set<std::string>{easy ? "white" : "pink"});
  }
  // A colour changed between ordering the stars and their appearing is the one they get.
  Game g("Medium", 2);
  g.Frame(18);  // about four stars out
  const engine::Color green{0.2f, 0.9f, 0.3f, 1};
  g.level->_currentColor = green;
  // Together with the 18 frames before, this makes the same 62, so the set is complete and the
  // stars still to come at the change have appeared.
  g.Frame(44);
  int greens = 0, pinks = 0;
  for (const auto& s : g.level->GetObstacles()) {
    if (!s || !s->ActiveInHierarchy()) continue;
    const engine::Color c = s->GetComponent<engine::SpriteRenderer>()->GetColor();
    greens += c == green;
    pinks += c == Level28Controller::kPink;
  }
  // The lower bounds leave room for a star appearing a frame early or late around the change. The
  // sum is exact: twelve stars less the one the cat took on its own spot, and none in a third
  // colour.
  EXPECT_GE(pinks, 3);
  EXPECT_GE(greens, 6);
  EXPECT_EQ(pinks + greens, 11);
}

TEST(Level28Rules, TwoSetsPinkThenWhiteWonAtTheTwentyFourthStar) {
  for (const char* variant : {"Hard", "HardCanChangeDirection", "HardCanChangeDirectionWithRandomInitializationDirection"}) {
    SCOPED_TRACE(variant);
    Game g(variant, 6);
    // Without this the cat would take the twelfth star by itself and a dog could end the game
    // before the second set is out.
    SideLine(g);
    g.Frame(62);
    EXPECT_EQ(ColoursOut(g), std::set<std::string>{"pink"});
    TakeAllOut(g);
    ASSERT_EQ(g.level->_countObjects, 12);
    EXPECT_EQ(g.level->_numberSets, 1);
    // The list of slots grows and isn't replaced: the first twelve entries stay and the second set
    // is added behind them.
    EXPECT_EQ(g.level->SlotsInOrder().size(), 24u) << "the second set is ordered at the twelfth";
    g.Frame(62);
    EXPECT_EQ(ColoursOut(g), std::set<std::string>{"white"});
    EXPECT_FALSE(g.h.Outcome());
    TakeAllOut(g);
    // The count is complete at once; the two frames give the win time to reach the harness.
    g.Frame(2);
    EXPECT_EQ(g.level->_countObjects, 24);
    EXPECT_EQ(g.h.Outcome(), true);
  }
}

TEST(Level28Rules, DogsKeptTheirPaceAndTheirTurns) {
  struct Pace {
    const char* method;
    float speed;
  } paces[] = {{"Easy1", 9}, {"Easy2", 10}, {"Medium", 10}, {"Hard", 11}, {"HardCanChangeDirection", 11}};
  for (const Pace& p : paces) {
    SCOPED_TRACE(p.method);
    Game g(p.method, 3);
    const bool easy = std::string(p.method).rfind("Easy", 0) == 0;
    ASSERT_EQ(g.level->Dogs().size(), easy ? 1u : 2u);
    EXPECT_EQ(g.level->Dogs().front() == g.level->SingleEnemy.Get(), easy);
    Enemy28Controller* dog = g.level->Dogs().front();
    EXPECT_EQ(dog->Renderer->FlipX(), !dog->_direction) << "mirrored when walking clockwise";
    SideLine(g);
    // The two steps end at 1.8 s, before the earliest turn of the variants here that turn, which
    // is 3 s, so the dog keeps one direction while it is measured.
    g.h.StepSeconds(1.3f);
    EXPECT_NEAR(dog->moveSpeed, p.speed, 1e-3) << "up to speed after 1.2 s";
    const float before = AngleOf(dog->sceneObject());
    g.h.StepSeconds(0.5f);
    // Ccw only measures counter-clockwise, so for a dog walking clockwise the two angles are
    // swapped; otherwise a walk of 50 degrees would read as 310.
    const float turned = dog->_direction ? Ccw(before, AngleOf(dog->sceneObject())) : Ccw(AngleOf(dog->sceneObject()), before);
    // At speed 9 this is 81 degrees a second, so 40.5 in half a second; at 11 it is 60.5. Both
    // stay far below a full circle, where Ccw would start again from zero.
    EXPECT_NEAR(turned, p.speed * p.speed * 0.5f, 1.5f) << "speed squared degrees a second";
    // Facing the way it walks, feet towards the moon.
    const Vec3 at = dog->transform().Position();
    const Vec3 up = dog->transform().Up();
    // Up has length one, so its dot product with the direction out from the moon's centre is the
    // cosine of the angle between them: 1 when the dog stands upright on the ground.
    EXPECT_NEAR((up.x * at.x + up.y * at.y) / std::hypot(at.x, at.y), 1, 1e-3);
  }
}

TEST(Level28Rules, ATurnSlowsToAStopReversesAndComesBackToThePaceItHadWhenItBegan) {
  // Medium never turns its dogs by itself, so the only turns here are those the test asks for.
  Game g("Medium", 3);
  SideLine(g);
  Enemy28Controller* dog = g.level->Dogs().front();
  for (float startAfter : {2.0f, 0.5f}) {  // at full speed, and still speeding up
    SCOPED_TRACE(startAfter);
    dog->SetMoveSpeed(10);
    g.h.StepSeconds(startAfter);
    // In the second round the dog is still on its way to 10. The turn has to bring back the speed
    // read here, not the 10 it was heading for.
    const float pace = dog->moveSpeed;
    const bool direction = dog->_direction;
    dog->ChangeDirection();
    // The reversal comes 1.2 s after the turn began. It is checked 0.1 s before, when the dog is
    // nearly stopped but still faces the old way, and 0.1 s after.
    g.h.StepSeconds(1.1f);
    EXPECT_EQ(dog->_direction, direction);
    EXPECT_LT(dog->moveSpeed, pace * 0.2f);
    g.h.StepSeconds(0.2f);
    EXPECT_NE(dog->_direction, direction);
    EXPECT_EQ(dog->Renderer->FlipX(), !dog->_direction);
    // This ends 2.6 s after the turn began, past the 1.2 s of slowing down and the 1.2 s of
    // speeding up again.
    g.h.StepSeconds(1.3f);
    EXPECT_NEAR(dog->moveSpeed, pace, 1e-3);
  }
}

TEST(Level28Rules, DogsTurnTogetherAfterTheDrawnWaitOnlyWhereTheVariantTurns) {
  for (const VariantCase& v : kVariants) {
    SCOPED_TRACE(v.method);
    Game g(v.method, 7);
    SideLine(g);
    std::vector<Enemy28Controller*> dogs = g.level->Dogs();
    ASSERT_EQ(static_cast<int>(dogs.size()), v.dogs);
    const bool start = dogs.front()->_direction;
    if (!v.turns) {
      // Longer than the latest first turn anywhere: a wait of 14 s plus 1.2 s to reverse. It is
      // also past the ten seconds at which Medium and Hard would end if SideLine hadn't stopped
      // their clock.
      g.h.StepSeconds(16);
      EXPECT_TRUE(g.level->TurnDelays().empty());
      for (auto* dog : dogs) EXPECT_EQ(dog->_direction, start);
      continue;
    }
    ASSERT_FALSE(g.level->TurnDelays().empty());
    const float first = g.level->TurnDelays().front();
    g.h.StepSeconds(first + 1.2f - 0.1f);
    for (auto* dog : dogs) EXPECT_EQ(dog->_direction, start) << "not yet turned";
    g.h.StepSeconds(0.2f);
    for (auto* dog : dogs) EXPECT_NE(dog->_direction, start) << "turned back, every dog";
    ASSERT_GE(g.level->TurnDelays().size(), 2u);
    // The second wait counts from the start of the first turn. With waits of 8 and 5 s the dogs
    // reverse at 9.2 and 14.2 s, and the checks fall at 9.1, 9.3 and 14.3 s.
    g.h.StepSeconds(g.level->TurnDelays()[1]);
    for (auto* dog : dogs) EXPECT_EQ(dog->_direction, start) << "and again after the next wait";
  }
}

TEST(Level28Rules, TheDogsStepQuickerTheFasterTheyGoAndStandStillBelowHalfASpeed) {
  // The expected times fit (1 - speed / 10) / 3 seconds, but never below 0.1: speed 5 gives 0.5 /
  // 3, speed 9 would give 0.033 and gets 0.1, and -20 gives a full second.
  for (auto [speed, seconds] : {std::pair{0.0f, 1.0f / 3}, {5.0f, 0.5f / 3}, {9.0f, 0.1f}, {11.0f, 0.1f}, {-20.0f, 1.0f}})
    EXPECT_NEAR(AnimEnemy28Controller::FrameSecondsFor(speed), seconds, 1e-5) << speed;
  Game g("Medium", 3);
  Enemy28Controller* dog = g.level->Dogs().front();
  auto* walk = dog->GetComponent<AnimEnemy28Controller>();
  ASSERT_NE(walk, nullptr);
  // The speed is set by hand and no frame is stepped, so the dog's own speeding up can't change it
  // before the question is asked.
  dog->moveSpeed = 0.4f;
  EXPECT_TRUE(walk->ShouldStopAnimation());
  dog->moveSpeed = 0.6f;
  EXPECT_FALSE(walk->ShouldStopAnimation());
}

TEST(Level28Rules, KeysWalkTheCatBothWaysAtOnePaceWhateverTheDevice) {
  for (bool gyroscope : {true, false}) {
    for (int way : {1, -1}) {
      SCOPED_TRACE(std::string(gyroscope ? "gyroscope" : "no gyroscope") + (way > 0 ? ", A" : ", D"));
      Game g("Medium", 3, gyroscope);
      g.Frame();
      const float before = AngleOf(g.cat->sceneObject());
      Give(g.h.App(), Steer::Keys, way);
      g.h.StepSeconds(0.5f);
      const float walked = way > 0 ? Ccw(before, AngleOf(g.cat->sceneObject())) : Ccw(AngleOf(g.cat->sceneObject()), before);
      // The expected walk doesn't depend on the gyroscope: key steering has one rate, in degrees a
      // second, taken over half a second.
      EXPECT_NEAR(walked, Player28Controller::kSpeed * Player28Controller::kKeySteering * 0.5f, 3);
      EXPECT_EQ(g.cat->transform().LocalScale().x, way > 0 ? g.cat->_localScaleX : -g.cat->_localScaleX);
      const Vec3 at = g.cat->transform().Position();
      EXPECT_NEAR(std::hypot(at.x, at.y), 3.42f, 1e-3) << "on the moon";
    }
  }
}

TEST(Level28Rules, OnlyWithAGyroscopeDoesTheCatTurnAboutAndLookUpWhenItStops) {
  // Keys on a device without a gyroscope: released, nothing steers at all (a tilted phone's
  // filtered reading only ever nears level).
  for (const steering::SteerCase& c : {steering::kSteering[0], steering::kSteering[1], steering::kSteering[3]}) {
    SCOPED_TRACE(std::string(steering::Name(c.how)) + (c.gyroscope ? "" : " (no gyroscope)"));
    Game g("Medium", 3, c.gyroscope);
    g.Frame();
    auto* picture = g.cat->Renderer.Get();
    const engine::SpritePtr normal = g.cat->_normal;
    ASSERT_TRUE(normal);
    const float before = AngleOf(g.cat->sceneObject());
    Give(g.h.App(), c.how, 1);
    g.h.StepSeconds(0.4f);
    EXPECT_GT(Ccw(before, AngleOf(g.cat->sceneObject())), 10) << "walked counter-clockwise";
    EXPECT_NE(picture->GetSprite(), normal) << "walking frames";
    const float scaleWalking = g.cat->transform().LocalScale().x;
    Give(g.h.App(), c.how, 0);
    // A short pause first, so that the stopping itself is over before the resting angle is read.
    g.h.StepSeconds(0.1f);
    const float stopped = AngleOf(g.cat->sceneObject());
    g.h.StepSeconds(0.3f);
    EXPECT_NEAR(AngleOf(g.cat->sceneObject()), stopped, 0.01f) << "stands";
    // With a gyroscope the cat is mirrored against its walking side and shows its normal picture;
    // without one it keeps both the side and the walking picture it stopped with.
    if (c.gyroscope) {
      EXPECT_EQ(g.cat->transform().LocalScale().x, -scaleWalking);
      EXPECT_EQ(picture->GetSprite(), normal);
    } else {
      EXPECT_EQ(g.cat->transform().LocalScale().x, scaleWalking);
      EXPECT_NE(picture->GetSprite(), normal);
    }
  }
}

TEST(Level28Rules, ALightTickForEvery0_6UnitsWalkedAndTouchesDoNothing) {
  // Declared before the game, so it records from the game's first moment and is destroyed after
  // it.
  testsupport::RecordedHaptics recorded;
  Game g("Medium", 3);
  // SideLine isn't used here because it also clears _canJump, and this cat has to walk.
  g.cat->Collider->SetEnabled(false);
  g.level->_elapsedTime = 0;
  g.Frame();
  const float before = AngleOf(g.cat->sceneObject());
  Give(g.h.App(), Steer::Keys, -1);
  g.h.StepSeconds(0.8f);
  Give(g.h.App(), Steer::Keys, 0);
  // The walk is clockwise, hence the swapped angles. Degrees become radians, and times the cat's
  // distance from the centre they give the length of the arc.
  const float walkedUnits = Ccw(AngleOf(g.cat->sceneObject()), before) * engine::kDeg2Rad * 3.42f;
  int light = 0;
  for (const auto& c : recorded.calls->calls)
    light += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  EXPECT_EQ(light, g.cat->Ticks());
  // A tick can only fall on a frame, a little after 0.6 units are full, so fewer than the exact
  // number are allowed: 9.3 units walked may give 12 to 15 ticks.
  EXPECT_LE(light, static_cast<int>(walkedUnits / 0.6f));
  EXPECT_GE(light, static_cast<int>(walkedUnits / 0.75f));

  // Taps on the cat, a dog and the moon move nothing and end nothing.
  const Vec3 cat = g.cat->transform().Position();
  for (Vec3 at : {cat, g.level->Dogs().front()->transform().Position(), Vec3{0, 0, 0}}) {
    g.h.TapWorld(at);
    g.Frame(2);
  }
  // Compared exactly: the keys are released, so any shift could only come from the taps.
  EXPECT_EQ(g.cat->transform().Position(), cat);
  EXPECT_FALSE(g.h.Outcome());
}

TEST(Level28Rules, ADogEndsItOnceTheCatFlashesAndTakesNoMoreStars) {
  Game g("Easy2", 3);
  // Easy2 has no clock and the cat stands still, so a loss within the 9 s comes from the dog
  // walking round to it.
  ASSERT_TRUE(g.h.StepUntilFinished(9));
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_FALSE(g.cat->Collider->Enabled());
  const int taken = g.level->_countObjects;
  // A star put under the cat after the end stays.
  engine::Ref<SceneObject> star = g.level->GetObstacle(g.cat->transform().Position());
  ASSERT_TRUE(star);
  // The end switched the collider off. It is switched on again so that the cat can touch the star;
  // if the star still stays, it is because the game is over and not because there was no contact.
  g.cat->Collider->SetEnabled(true);
  g.Frame(3);
  EXPECT_TRUE(star->ActiveInHierarchy());
  EXPECT_EQ(g.level->_countObjects, taken);
}

}  // namespace
