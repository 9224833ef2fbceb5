// The rules of "Memorize!" that a game's outcome rests on: which kind a draw asks for, which
// names are answers, animals that face where they walk and stay whole in view to be counted.
#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody2d.h"
#include "level53_fixture.h"

using namespace l53;

// Each upper bound belongs to the lower kind: 0.33 is still a cat and 0.3301 a dog, 0.66 is still
// a dog and 0.6601 an elephant. Both ends of the range, 0 and 1, are valid draws.
TEST(Level53Rules, TheDrawPicksTheKindWithTheBoundsGoingToTheKindBelow) {
  using K = Level53Controller::Kind;
  const struct {
    float r;
    K kind;
  } cases[] = {{0, K::Cat},      {0.33f, K::Cat},      {0.3301f, K::Dog}, {0.5f, K::Dog},
               {0.66f, K::Dog},  {0.6601f, K::Elephant}, {1, K::Elephant}};
  for (const auto& c : cases) EXPECT_EQ(Level53Controller::KindFor(c.r), c.kind) << c.r;
}

TEST(Level53Rules, OnlyAWholeNumberNameIsAnAnswer) {
  const struct {
    const char* name;
    bool answer;
    int number;
  } cases[] = {{"3", true, 3}, {"12", true, 12}, {"0", true, 0}, {"Cat(Clone)", false, 0},
               {"3a", false, 0}, {" 3", false, 0}, {"", false, 0}, {"Label", false, 0}};
  for (const auto& c : cases) {
    // No case expects -7, so a name accepted without its number being written fails. For a refused
    // name the value is not checked.
    int n = -7;
    EXPECT_EQ(Level53Controller::NumberOf(c.name, n), c.answer) << c.name;
    if (c.answer) {
      EXPECT_EQ(n, c.number) << c.name;
    }
  }
}

// Works out the expected picture and group from the drawn kind alone, then compares them with what
// the controller stored, so its fields can't disagree about which kind is asked for.
TEST(Level53Rules, TheAskedKindSetsPictureAnimalsAndColour) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Game g("Medium", seed);
    using K = Level53Controller::Kind;
    const K k = g.level->_correctKind;
    const auto& asked = k == K::Cat ? g.level->_cats : k == K::Dog ? g.level->_dogs : g.level->_elephants;
    SceneObject* picture = k == K::Cat ? g.level->CatResult.Get() : k == K::Dog ? g.level->DogResult.Get()
                                                                                 : g.level->ElephantResult.Get();
    EXPECT_EQ(g.level->_correctResult.Get(), picture);
    EXPECT_EQ(g.level->_correctCount, static_cast<int>(asked.size()));
    EXPECT_EQ(g.level->_correctObjects.size(), asked.size());
    // The asked and the other animals must add up to all of them: with 3 asked out of 8, the other
    // list holds 5.
    EXPECT_EQ(g.level->_notCorrectObjects.size() + asked.size(), g.Animals().size());
    EXPECT_EQ(g.level->_correctColor, Level53Controller::ColorOf(k));
  }
  // The colours carry an alpha of 0, so whoever paints with them has to set the alpha separately.
  EXPECT_EQ(Level53Controller::ColorOf(Level53Controller::Kind::Cat), (engine::Color{186 / 255.f, 82 / 255.f, 0, 0}));
  EXPECT_EQ(Level53Controller::ColorOf(Level53Controller::Kind::Dog), (engine::Color{147 / 255.f, 11 / 255.f, 0, 0}));
  EXPECT_EQ(Level53Controller::ColorOf(Level53Controller::Kind::Elephant),
            (engine::Color{147 / 255.f, 0, 171 / 255.f, 0}));
}

TEST(Level53Rules, AnAnimalFacesItsHeadingWhateverWayItFacedBefore) {
  Game g("Easy", 2);
  // Drives one real walker by hand, by writing its heading fields directly. It needs at least one
  // cat in this game.
  Walk53Controller* walk = g.level->_cats.front()->GetComponent<Walk53Controller>();
  const struct {
    float startAngle, x, y;
  } cases[] = {{0, 1, 0}, {40, 1, 0}, {-130, 0, 1}, {75, -0.5f, -0.5f}, {170, 0.25f, -0.75f}};
  for (const auto& c : cases) {
    walk->transform().SetEulerAngles({0, 0, c.startAngle});
    walk->_directionX = c.x;
    walk->_directionY = c.y;
    walk->FaceHeading();
    const Vec3 up = walk->transform().Up();
    // Up has length 1 but the heading may not, so the heading is divided by its length. For (0.25,
    // -0.75) the length is about 0.79 and the expected direction about (0.316, -0.949).
    const float len = std::hypot(c.x, c.y);
    EXPECT_NEAR(up.x, c.x / len, 1e-3) << "from " << c.startAngle;
    EXPECT_NEAR(up.y, c.y / len, 1e-3) << "from " << c.startAngle;
  }
  // A slow turn ends facing the heading too, and then it walks that way at its speed.
  walk->transform().SetEulerAngles({0, 0, 60});
  walk->_directionX = -1;
  walk->_directionY = 0;
  walk->_timeDirection = 5;
  // The turn takes time: the animal stands while it turns and moves again once it is done, within
  // the 0.6 s stepped below.
  walk->DoRotate();
  EXPECT_FALSE(walk->_isMoving);
  g.h.StepSeconds(0.6f);
  EXPECT_TRUE(walk->_isMoving);
  EXPECT_NEAR(walk->transform().Up().x, -1, 1e-3);
  EXPECT_EQ(walk->moveSpeed, 2);
}

// Seven pairs of screen and frame length on 4 seeds make 28 games. Long frames matter because an
// animal covers more ground in one step and can get further past a wall before it is pushed back.
TEST(Level53Rules, EveryAnimalStaysWholeInViewOnEveryScreenShapeAtEveryFrameRate) {
  const struct {
    int w, h;
    float frame;  // seconds of a frame: a phone at 60, a slow one at 20, the longest frame there is
  } cases[] = {{1280, 720, 1 / 60.f}, {1024, 768, 1 / 60.f}, {2400, 1080, 1 / 60.f}, {2560, 1080, 1 / 60.f},
               {1280, 720, 1 / 20.f}, {1024, 768, 0.1f},     {2400, 1080, 0.1f}};
  for (const auto& c : cases) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " frame " + std::to_string(c.frame) + " seed " +
                   std::to_string(seed));
      Game g("Hard", seed, c.w, c.h);
      // The edges are read from the live scene after the first step, because they depend on the
      // screen's shape. The upper limit is Top, which lies more than 1 below the top border.
      const float left = g.level->GetBorderLeft()->transform().Position().x;
      const float right = g.level->GetBorderRight()->transform().Position().x;
      const float bottom = g.level->GetBorderBottom()->transform().Position().y;
      const float top = g.level->Top->transform().Position().y;
      ASSERT_LT(top, g.level->GetBorderTop()->transform().Position().y - 1) << "room for the bar above";
      float worst = 1e9f;
      // Runs a little past the 4.4 s of viewing, so the whole walk is covered.
      while (engine::Time::TimeSinceLevelLoad() < 4.6f) {
        // Steps the app directly to choose the frame's length.
        g.h.App().StepWith(c.frame);
        for (SceneObject* a : g.Animals()) {
          // The centre stays nearly half a box inside the walking area (a wall pushes back a
          // little late).
          const Vec3 p = a->transform().Position();
          // Keeps the smallest distance to any of the four edges over all animals and frames. It
          // turns negative once a centre is outside: with the left edge at -8, an x of -7.5 gives
          // 0.5 and an x of -8.2 gives -0.2.
          worst = std::min({worst, p.x - left, right - p.x, p.y - bottom, top - p.y});
        }
      }
      EXPECT_GT(worst, 0.3f) << "an animal left the view";
    }
  }
}
