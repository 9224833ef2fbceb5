// What each kind of tween does to its target, and the eases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/ui_element.h"
#include "tests/tween/tween_fixture.h"

using namespace engine;

namespace {

using tween_test::TweenTest;

// Compares each axis on its own, so a failure shows which one is off.
void ExpectVec(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Ease, EndsAndKnownPoints) {
  const Ease all[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                      Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InCirc,  Ease::OutCirc,
                      Ease::InOutCirc,  Ease::InBack, Ease::OutBack, Ease::InOutBack};
  for (Ease e : all) {
    SCOPED_TRACE(EaseName(e));
    // Exact on purpose: a tween must begin and end on its values without rounding error, and a
    // time that is not a number counts as the start.
    EXPECT_EQ(EaseValue(e, 0), 0);
    EXPECT_EQ(EaseValue(e, 1), 1);
    EXPECT_EQ(EaseValue(e, std::nanf("")), 0);
    // The tolerance leaves room for the circular ease in, which is steepest at its end: 1 - sqrt(1
    // - t * t) gives about 0.9955 here.
    EXPECT_NEAR(EaseValue(e, 0.99999f), 1, 0.01);  // continuous into the end
  }
  struct Point {
    Ease ease;
    float t, value;
  };
  // Values worked out from the usual formulas. For example, the quadratic in-out at 0.25 is 2 *
  // 0.25 * 0.25 = 0.125, and the circular ease out at 0.5 is sqrt(1 - 0.25) = 0.866025.
  const Point points[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InSine, 0.5f, 0.292893f},
      {Ease::OutSine, 0.5f, 0.707107f},   {Ease::OutCirc, 0.5f, 0.866025f}, {Ease::OutBack, 0.5f, 1.087697f},
      {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutCubic, 0.5f, 0.5f},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(EaseName(p.ease));
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.value, 1e-5);
  }
  // The back eases overshoot; the others stay within 0..1.
  float maxOut = 0, minIn = 0, minInOut = 0;
  // Sampled over the whole range because the extremes are not at the midpoint: the back ease out
  // is only about 1.0877 at 0.5, below the 1.09 asked for.
  for (int i = 0; i <= 100; ++i) {
    float t = i / 100.0f;
    maxOut = std::max(maxOut, EaseValue(Ease::OutBack, t));
    minIn = std::min(minIn, EaseValue(Ease::InBack, t));
    minInOut = std::min(minInOut, EaseValue(Ease::InOutBack, t));
  }
  EXPECT_GT(maxOut, 1.09f);
  EXPECT_LT(minIn, -0.09f);
  EXPECT_LT(minInOut, -0.09f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, TweensThatNameNoEaseUseTheDefault) {
  float v = 0;
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
  Step(0.5);
  // With the quadratic ease out this is 0.75, while a linear tween would stand at 0.5.
  EXPECT_NEAR(v, EaseValue(kDefaultEase, 0.5f), 1e-5);
}

TEST_F(TweenTest, MovesAndScalesWorkInTheirOwnSpaceAndOneAxisLeavesTheOthers) {
  SceneObject* parent = CreateObject("parent");
  // The parent's offset and scale make world and local coordinates differ, so a move that mixed
  // them up would miss the positions below.
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  SceneObject* child = CreateObject("child", parent);
  SceneObject* free = CreateObject("free");
  free->transform().SetPosition({2, 0, 7});

  Tween::Move(child, {12, 4, 0}, 1).SetEase(Ease::Linear);
  // Two tweens share one object, each driving a single axis. If either wrote the whole position,
  // it would undo the other or disturb the z of 7.
  Tween::MoveX(free, 4, 1).SetEase(Ease::Linear);
  Tween::MoveY(free, 2, 1).SetEase(Ease::Linear);
  SceneObject* local = CreateObject("local", parent);
  local->transform().SetLocalPosition({1, 1, 1});
  Tween::LocalMove(local, {3, 1, 1}, 1).SetEase(Ease::Linear);
  SceneObject* rel = CreateObject("rel");
  rel->transform().SetPosition({2, 0, 0});
  // Relative, so the target is an offset: (2, 0, 0) plus (1, 1, 0) ends at (3, 1, 0). It keeps the
  // default ease and is therefore checked only at the end.
  Tween::Move(rel, {1, 1, 0}, 1).SetRelative();
  SceneObject* scaled = CreateObject("scaled");
  scaled->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
  Tween::Scale(scaled, 1.2f, 1).SetEase(Ease::Linear);
  SceneObject* tall = CreateObject("tall");
  tall->transform().SetLocalScale({2, 2, 1});
  Tween::ScaleY(tall, 4, 1).SetEase(Ease::Linear);  // x keeps 2

  Step(0.5);
  ExpectVec(child->transform().Position(), {11, 2, 0});
  ExpectVec(free->transform().Position(), {3, 1, 7});
  ExpectVec(local->transform().LocalPosition(), {2, 1, 1});
  // Halfway from 0.1 to 1.2 is 0.65, and the single number given as target applies to all three
  // axes.
  ExpectVec(scaled->transform().LocalScale(), {0.65f, 0.65f, 0.65f});
  Step(0.5);
  ExpectVec(child->transform().Position(), {12, 4, 0});
  ExpectVec(free->transform().Position(), {4, 2, 7});
  ExpectVec(local->transform().LocalPosition(), {3, 1, 1});
  ExpectVec(rel->transform().Position(), {3, 1, 0});
  ExpectVec(scaled->transform().LocalScale(), {1.2f, 1.2f, 1.2f});
  ExpectVec(tall->transform().LocalScale(), {2, 4, 1});
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTheLiteralOne) {
  struct Case {
    float from, to;
    RotateMode mode;
    float atQuarter, atHalf, atEnd;  // z angle read back in [0, 360)
  };
  // Fast turns by the smallest angle: 350 to 10 is +20 degrees, so a quarter of the way is 355.
  // The other mode takes the numbers literally: 90 to 720 is a turn of 630, so a quarter is 247.5
  // and half is 405, read back as 45.
  const Case cases[] = {
      {350, 10, RotateMode::Fast, 355, 0, 10},
      {10, 350, RotateMode::Fast, 5, 0, 350},
      {0, 360, RotateMode::Fast, 0, 0, 0},  // already there
      {0, 360, RotateMode::FastBeyond360, 90, 180, 0},
      {0, -90, RotateMode::FastBeyond360, 337.5f, 315, 270},
      {90, 720, RotateMode::FastBeyond360, 247.5f, 45, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    SceneObject* o = CreateObject("o");
    o->transform().SetEulerAngles({0, 0, c.from});
    Tween::Rotate(o, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    auto z = [&] {
      float a = o->transform().EulerAngles().z;
      // An angle that rounding leaves just under 360 is the same as one near 0. Without this, a
      // result of 359.995 would fail against an expected 0.
      return a > 359.99f ? a - 360 : a;
    };
    Step(0.25);
    EXPECT_NEAR(z(), c.atQuarter, 1e-2);
    Step(0.25);
    EXPECT_NEAR(z(), c.atHalf, 1e-2);
    Step(0.5);
    EXPECT_NEAR(z(), c.atEnd, 1e-2);
  }
  SceneObject* child = CreateObject("child", CreateObject("turned"));
  // Turns the parent by 90 degrees. The local target of 45 then has to show up as 135 in world
  // space, which tells the two apart.
  child->transform().Parent()->sceneObject().transform().SetEulerAngles({0, 0, 90});
  Tween::LocalRotate(child, {0, 0, 45}, 1);
  Step(1);
  EXPECT_NEAR(child->transform().LocalEulerAngles().z, 45, 1e-2);
  EXPECT_NEAR(child->transform().EulerAngles().z, 135, 1e-2);
}

TEST_F(TweenTest, JumpsHopAboveOrBelowTheStraightPath) {
  SceneObject* up = CreateObject("up");
  SceneObject* down = CreateObject("down");
  down->transform().SetPosition({0, 1, 0});
  Tween::Jump(up, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
  // Starts and ends at the same point, so the hops are the only motion. With two hops in one
  // second, a quarter of the time is the middle of the first hop and half the time is the landing
  // between them.
  Tween::Jump(down, {0, 1, 0}, -1, 2, 1).SetEase(Ease::Linear);
  Step(0.25);
  // The height follows a parabola: 4 * 2 * 0.25 * 0.75 = 1.5 at a quarter of the hop, and the full
  // 2 at its middle.
  ExpectVec(up->transform().Position(), {1, 1.5f, 0});
  ExpectVec(down->transform().Position(), {0, 0, 0});  // bottom of the first hop
  Step(0.25);
  ExpectVec(up->transform().Position(), {2, 2, 0});
  ExpectVec(down->transform().Position(), {0, 1, 0});
  Step(0.5);
  ExpectVec(up->transform().Position(), {4, 0, 0});
  ExpectVec(down->transform().Position(), {0, 1, 0});
  // Zero hops is not a usable count, so it is reported.
  Tween::Jump(up, {0, 0, 0}, 1, 0, 1);
  EXPECT_TRUE(Warned("makes one"));
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthComeBackAndReplayWithTheSameSeed) {
  auto shake = [&](float randomness, std::vector<Vec3>& path) {
    SceneObject* o = CreateObject("o");
    o->transform().SetLocalPosition({5, 5, 0});
    // Reseeded for each run, so runs with the same settings draw the same random numbers. The
    // paths are then compared for exact equality.
    Random().Seed(42);
    Tween t = Tween::ShakePosition(o, 1, 1, 10, randomness).SetEase(Ease::Linear);
    // Collects offsets from the starting position until the tween ends. One second in 1/60 s steps
    // has to give exactly 60 samples.
    while (t.IsActive()) {
      Step(1.0 / 60);
      path.push_back(o->transform().LocalPosition() - Vec3{5, 5, 0});
    }
    Destroy(o);
  };
  std::vector<Vec3> first, again, straight;
  shake(90, first);
  shake(90, again);
  shake(0, straight);
  ASSERT_EQ(first.size(), 60u);
  EXPECT_EQ(first, again);
  float farthest = 0, early = 0, late = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    float d = first[i].Length();
    farthest = std::max(farthest, d);
    // Splits the path into its first third and the rest, and keeps the largest distance of each,
    // so the fading is judged by peaks and not by single samples.
    float& part = i < 20 ? early : late;
    part = std::max(part, d);
    EXPECT_EQ(first[i].z, 0);
  }
  EXPECT_LE(farthest, 1 + 1e-4f);
  EXPECT_GT(farthest, 0.5f);
  EXPECT_LT(late, early);  // fades out
  ExpectVec(first.back(), {0, 0, 0});
  // No randomness: it goes back and forth along one line through the start.
  Vec3 dir = straight[3].Normalized();
  // With a unit direction, the z of the cross product is the distance of the point from the line,
  // so it has to be zero whichever way the shake swings.
  for (const Vec3& p : straight) EXPECT_NEAR(std::abs(Vec3::Cross(dir, p).z), 0, 1e-4);
}

// Works for any component type that has SetColor and GetColor and that Tween::Fade and
// Tween::Color accept. It leaves the component red with no time left on its tweens, so the caller
// can go on to the next component.
template <class C>
void ColorAndFade(TweenTest& test, C* c) {
  c->SetColor({0.2f, 0.4f, 0.6f, 1});
  Tween::Fade(c, 0, 1).SetEase(Ease::Linear);
  test.Tweens().Advance(0.5f, 0.5f);
  EXPECT_NEAR(c->GetColor().a, 0.5f, 1e-4);
  // A colour change meanwhile keeps its red, green and blue: the fade owns only the alpha.
  c->SetColor({1, 1, 1, c->GetColor().a});
  test.Tweens().Advance(0.5f, 0.5f);
  EXPECT_EQ(c->GetColor(), (Color{1, 1, 1, 0}));
  Tween::Color(c, Color::Red(), 1).SetEase(Ease::Linear);
  test.Tweens().Advance(0.5f, 0.5f);
  // The colour tween drives all four channels: from (1, 1, 1, 0) to opaque red, both green and
  // alpha pass 0.5 halfway.
  Color mid = c->GetColor();
  EXPECT_NEAR(mid.g, 0.5f, 1e-4);
  EXPECT_NEAR(mid.a, 0.5f, 1e-4);
  test.Tweens().Advance(0.5f, 0.5f);
  EXPECT_EQ(c->GetColor(), Color::Red());
}

TEST_F(TweenTest, ColoursFadesAndFontSizesOfSpritesUiAndLabels) {
  // A single object carries all the components, so each tween also has to find its own target
  // among its neighbours.
  SceneObject* o = CreateObject("o");
  {
    SCOPED_TRACE("sprite");
    ColorAndFade(*this, o->AddComponent<SpriteRenderer>());
  }
  {
    SCOPED_TRACE("UI image");
    ColorAndFade(*this, o->AddComponent<UIImage>());
  }
  {
    SCOPED_TRACE("UI text");
    ColorAndFade(*this, o->AddComponent<UIText>("x", 36));
  }
  {
    SCOPED_TRACE("text label");
    ColorAndFade(*this, o->AddComponent<TextLabel>("x", 48));
  }
  auto* label = o->GetComponent<TextLabel>();
  auto* text = o->GetComponent<UIText>();
  Tween::FontSize(label, 54, 1).SetEase(Ease::Linear);
  Tween::FontSize(text, 30, 1).SetEase(Ease::Linear);
  auto* camera = o->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::Black());
  Tween::Color(camera, Color::White(), 1).SetEase(Ease::Linear);
  // Halfway values: the label goes from 48 to 54 and is at 51, the text goes from 36 to 30 and is
  // at 33.
  Step(0.5);
  EXPECT_NEAR(label->FontSize(), 51, 1e-4);
  EXPECT_NEAR(text->FontSize(), 33, 1e-4);
  EXPECT_NEAR(camera->BackgroundColor().r, 0.5f, 1e-4);
}

TEST_F(TweenTest, GenericValuesThroughGettersAndSetters) {
  int score = 0;
  Tween::ToInt([&] { return score; }, [&](int v) { score = v; }, 10, 1).SetEase(Ease::Linear);
  // A volume-like value owned by an object: the tween stops when the owner goes.
  SceneObject* owner = CreateObject("source");
  float volume = 1;
  Tween fade = Tween::To(owner, [&] { return volume; }, [&](float v) { volume = v; }, 0, 1).SetEase(Ease::Linear);
  // The second way to tie a tween to a lifetime: a token whose alive flag the owner clears, for
  // values that belong to no scene object.
  auto token = std::make_shared<LifeToken>();
  float other = 0;
  Tween byToken = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 1, token);
  auto* source = CreateObject("music")->AddComponent<AudioSource>();
  Tween::Volume(source, 0.5f, 1).SetEase(Ease::Linear);
  Step(0.26);
  // 26 % of the way to 10 is 2.6, which the integer tween rounds to 3 and does not cut down to 2.
  EXPECT_EQ(score, 3);
  EXPECT_NEAR(source->Volume(), 0.87f, 1e-4);
  EXPECT_NEAR(volume, 0.74f, 1e-4);
  EXPECT_TRUE(Tween::IsTweening(owner));
  Destroy(owner);
  token->alive = false;
  Frames(1);  // the end of the frame frees the owner
  Step(0.5);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(byToken.IsActive());
  // Tweens still run in the frame that frees the owner, so the volume drops by one more 1/60. The
  // half second after that must not change it.
  EXPECT_NEAR(volume, 0.74f - 1.0f / 60, 1e-4);
  Step(0.5);
  // The tween without an owner goes on regardless and reaches its target.
  EXPECT_EQ(score, 10);
}

}  // namespace
