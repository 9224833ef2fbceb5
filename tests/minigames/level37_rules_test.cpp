// The rules of the split screen and of the odd fruit: what each view draws and shows on every
// screen shape, how the odd fruit differs, when the fruit fall, and the sound handling of
// fruit and tags the builder did not expect.
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/Levels/Level37/Level37Layout.h"
#include "game/Testing/LogCapture.h"
#include "level37_fixture.h"

using namespace l37;
using Oddity = Level37Controller::Oddity;

namespace {

int Layer(const char* name) { return engine::Layers::NameToLayer(name); }

engine::SpriteRenderer* SpriteOf(const engine::Ref<SceneObject>& o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

std::optional<float> FallTime(const Level37Controller& level, const engine::Ref<SceneObject>& o) {
  auto it = level.FallTimes().find(o.Get());
  if (!o || it == level.FallTimes().end()) return std::nullopt;
  return it->second;
}

TEST(Level37Rules, OnEveryShapeEachViewShowsTheWholeFruitBoxAndTakesItsOwnTaps) {
  struct Shape {
    int w, h;
  };
  for (Shape s : {Shape{1024, 768}, Shape{1280, 720}, Shape{1600, 720}, Shape{1680, 720}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Game g("Easy", 1, s.w, s.h);
    g.h.Step(2);
    const int odd = g.OddIndex();
    ASSERT_GE(odd, 0);
    auto views = Views(*g.level);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("view " + std::to_string(i + 1));
      Camera* v = views[i];
      // The odd view draws only the odd fruit's look, the others only the ordinary one.
      EXPECT_EQ(v->Draws(Layer("difference3")), i == odd);
      EXPECT_EQ(v->Draws(Layer("difference1")), i != odd);
      Vec3 c = v->transform().Position();
      float hw = v->HalfWidth(), hh = v->OrthographicSize();
      const float fruit = 0.6f;  // the largest fruit's half size
      EXPECT_LE(c.x - hw, level37::kLeftBottom.x - fruit);
      EXPECT_GE(c.x + hw, level37::kRightTop.x + fruit);
      EXPECT_GE(c.y + hh, level37::kRightTop.y + fruit);
      EXPECT_LE(c.y - hh, level37::kGroundTop - 0.2f);
      // The meadow fills the view to its edges.
      engine::Bounds meadow = engine::Find("Meadow")->GetComponent<engine::SpriteRenderer>()->WorldBounds();
      EXPECT_LE(meadow.Min().x, c.x - hw);
      EXPECT_GE(meadow.Max().x, c.x + hw);
      EXPECT_LE(meadow.Min().y, c.y - hh);
      EXPECT_GE(meadow.Max().y, c.y + hh);
      // A quarter of the screen; a tap in it reaches its own button only.
      engine::Rect r = v->PixelRect();
      EXPECT_GT(r.w, s.w * 0.45f);
      EXPECT_GT(r.h, s.h * 0.45f);
      engine::UIButton* b = engine::UISystem::ButtonAt(ViewCentre(g.h.App(), *v));
      ASSERT_NE(b, nullptr);
      auto* canvas = b->sceneObject().transform().Parent()->sceneObject().GetComponent<engine::Canvas>();
      EXPECT_EQ(canvas->WorldCamera(), v);
    }
    // The screen camera shows neither look (it draws the bars and the menu over the views).
    EXPECT_FALSE(Camera::Main()->Draws(Layer("difference1")));
    EXPECT_FALSE(Camera::Main()->Draws(Layer("difference3")));

    // What lies over a view must not hide a fruit there that the other views show.
    g.h.StepSeconds(1.5f);
    ASSERT_TRUE(g.level->_menuObject);
    std::vector<engine::SpriteRenderer*> over{g.level->_menuObject->GetComponentInChildren<engine::SpriteRenderer>()};
    for (const auto& bar : {g.level->BlockCanvas1, g.level->BlockCanvas2, g.level->BlockCanvas3, g.level->BlockCanvas4})
      over.push_back(bar->GetComponentInChildren<engine::SpriteRenderer>());
    for (engine::SpriteRenderer* sprite : over) {
      ASSERT_NE(sprite, nullptr);
      SCOPED_TRACE(sprite->sceneObject().Name());
      engine::Bounds b = sprite->WorldBounds();
      engine::Vec2 lo = g.h.App().WorldToScreen(b.Min()), hi = g.h.App().WorldToScreen(b.Max());
      Camera* under = Camera::AtScreenPoint((lo + hi) * 0.5f, Layer("difference1"));
      if (!under) under = Camera::AtScreenPoint((lo + hi) * 0.5f, Layer("difference3"));
      ASSERT_NE(under, nullptr);
      Vec3 a = under->ScreenToWorldPoint({lo.x, lo.y, 0}), z = under->ScreenToWorldPoint({hi.x, hi.y, 0});
      const float fruit = 0.6f;
      bool apart = z.x < level37::kLeftBottom.x - fruit || a.x > level37::kRightTop.x + fruit ||
                   z.y < level37::kLeftBottom.y - fruit || a.y > level37::kRightTop.y + fruit;
      EXPECT_TRUE(apart) << "covers the fruit box in " << under->sceneObject().Name();
    }
  }
}

// One seed after another, every variant: the odd fruit differs in one way only, and falls as
// that way says.
TEST(Level37Rules, TheOddFruitDiffersInOneWayAndFallsAccordingly) {
  const std::pair<const char*, std::pair<float, float>> variants[] = {
      {"Easy", {0.25f, 0.55f}}, {"Easy2", {0, 0.15f}}, {"Easy3", {0, 0}}, {"Medium", {0.35f, 0.45f}}, {"Hard", {0.25f, 0.45f}}};
  Game g("Easy", 1);
  std::map<Oddity, int> seen;
  for (const auto& [variant, extra] : variants) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(std::string(variant) + " seed " + std::to_string(seed));
      auto* level = dynamic_cast<Level37Controller*>(g.h.Restart(variant, seed));
      ASSERT_NE(level, nullptr);
      g.level = level;
      g.h.Step();
      const Oddity oddity = level->GetOddity();
      ++seen[oddity];
      const auto& normal = level->_normalObject;
      const auto& odd = level->_differenceObject;
      ASSERT_TRUE(odd);
      const std::optional<float> fallNormal = FallTime(*level, normal), fallOdd = FallTime(*level, odd);
      switch (oddity) {
        case Oddity::MissingFromOrdinary:
          EXPECT_FALSE(normal);
          EXPECT_EQ(odd->Layer(), Layer("difference3"));
          EXPECT_FALSE(fallOdd) << "the odd view's copy never falls";
          break;
        case Oddity::MissingFromOdd:
          EXPECT_EQ(odd.Get(), normal.Get());
          EXPECT_EQ(odd->Layer(), Layer("difference1"));
          break;
        case Oddity::Smaller:
        case Oddity::Larger: {
          ASSERT_TRUE(normal);
          float ratio = odd->transform().LocalScale().x / normal->transform().LocalScale().x;
          EXPECT_NEAR(ratio, oddity == Oddity::Smaller ? 0.77f : 1.23f, 1e-4);
          EXPECT_EQ(odd->transform().LocalScale().z, 0);
          EXPECT_EQ(fallNormal, fallOdd) << "resized: both fall at once, or neither";
          break;
        }
        case Oddity::OtherKind:
        case Oddity::Mirrored: {
          ASSERT_TRUE(normal);
          if (oddity == Oddity::OtherKind) {
            EXPECT_NE(SpriteOf(odd)->GetSprite(), SpriteOf(normal)->GetSprite());
          } else {
            EXPECT_NEAR(Level37Controller::GetRealAngle(odd.Get()), -Level37Controller::GetRealAngle(normal.Get()), 1e-3);
          }
          EXPECT_EQ(fallNormal.has_value(), fallOdd.has_value());
          if (fallNormal && fallOdd) {
            EXPECT_GE(*fallOdd - *fallNormal, extra.first - 1e-4f) << "the odd copy falls later";
            EXPECT_LE(*fallOdd - *fallNormal, extra.second + 1e-4f);
          }
          break;
        }
        case Oddity::None: ADD_FAILURE() << "no difference was built"; break;
      }
      if (normal && odd.Get() != normal.Get()) {
        EXPECT_EQ(normal->Layer(), Layer("difference1"));
        EXPECT_EQ(odd->Layer(), Layer("difference3"));
      }
      // A player looking at the four views finds the odd one, and only that one.
      EXPECT_EQ(OddViewSeen(*level), g.OddIndex());
    }
  }
  for (Oddity o : {Oddity::MissingFromOrdinary, Oddity::MissingFromOdd, Oddity::Smaller, Oddity::Larger,
                   Oddity::OtherKind, Oddity::Mirrored})
    EXPECT_GT(seen[o], 0) << "oddity " << static_cast<int>(o) << " never drawn";
}

// The schedule is what the scene does: each fruit gets its body at its time, the others never.
TEST(Level37Rules, FruitFallAtTheirTurnAndLandFlatOnTheGrass) {
  for (uint64_t seed : {2, 7, 11}) {
    SCOPED_TRACE(seed);
    Game g("Hard", seed);
    std::vector<std::pair<engine::Ref<SceneObject>, std::optional<float>>> fruit;
    for (const auto& f : g.level->Fruit())
      if (f) fruit.emplace_back(f, FallTime(*g.level, f));
    int fell = 0;
    for (int frame = 0; frame < 60 * 9; ++frame) {
      g.h.Step();
      float now = static_cast<float>(engine::Time::TimeSinceLevelLoad());
      for (const auto& [f, at] : fruit) {
        bool body = f && f->GetComponent<engine::Rigidbody2D>();
        if (!at) {
          EXPECT_FALSE(body) << "a fruit with no turn fell";
        } else if (now < *at - 0.02f) {
          EXPECT_FALSE(body) << "fell early";
        } else if (now > *at + 0.02f) {
          EXPECT_TRUE(body) << "fell late";
        }
      }
    }
    // Flat (z scale 0) fruit collide like any other and come to rest on the grass, or on fruit.
    for (const auto& [f, at] : fruit) {
      if (!f || !at) continue;
      ++fell;
      Vec3 p = f->transform().Position();
      EXPECT_EQ(f->transform().LocalScale().z, 0);
      EXPECT_GT(p.y, level37::kGroundTop);
      EXPECT_LT(p.y, level37::kGroundTop + 2.5f);
      EXPECT_LT(std::abs(p.x), 7.6f);
      EXPECT_LT(f->GetComponent<engine::Rigidbody2D>()->Velocity().Length(), 0.2f);
      bool found = false;
      for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(p.xy(), engine::Physics2D::AllLayers))
        found |= &c->sceneObject() == f.Get();
      EXPECT_TRUE(found) << "a flat fruit's collider is not where the fruit is";
    }
    EXPECT_GT(fell, 0);
  }
}

TEST(Level37Rules, AKindSwapFindsTheOtherFruitAndAnUnknownTagKeepsItsLook) {
  Game g("Easy", 3);
  testkit::LogCapture log("no other kind of fruit");
  auto make = [&](const engine::Ref<SceneObject>& like, const std::string& tag) {
    SceneObject* o = engine::Engine::Get().Clone(*like, {0, 50, 0});
    o->SetActive(true);
    o->SetTag(tag);
    return o;
  };
  const auto& items = g.level->Items;
  SceneObject* apple = make(items[0], "apple");
  SceneObject* pear = make(items[1], "pear");
  SceneObject* orange = make(items[2], "apple");
  g.level->SwapKind(apple);
  g.level->SwapKind(pear);
  g.level->SwapKind(orange);
  EXPECT_EQ(apple->GetComponent<engine::SpriteRenderer>()->GetSprite(), SpriteOf(items[1])->GetSprite());
  EXPECT_EQ(pear->GetComponent<engine::SpriteRenderer>()->GetSprite(), SpriteOf(items[0])->GetSprite());
  EXPECT_EQ(orange->GetComponent<engine::SpriteRenderer>()->GetSprite(), SpriteOf(items[1])->GetSprite());
  EXPECT_EQ(log.lines.size(), 0u);

  SceneObject* kiwi = make(items[0], "kiwi");
  SceneObject* untagged = make(items[2], "");
  auto kiwiLook = kiwi->GetComponent<engine::SpriteRenderer>()->GetSprite();
  auto untaggedLook = untagged->GetComponent<engine::SpriteRenderer>()->GetSprite();
  for (int i = 0; i < 3; ++i) {
    g.level->SwapKind(kiwi);
    g.level->SwapKind(untagged);
  }
  EXPECT_EQ(kiwi->GetComponent<engine::SpriteRenderer>()->GetSprite(), kiwiLook);
  EXPECT_EQ(untagged->GetComponent<engine::SpriteRenderer>()->GetSprite(), untaggedLook);
  EXPECT_EQ(log.lines.size(), 1u) << "logged once, not at every swap";
}

TEST(Level37Rules, AFruitDestroyedBeforeItsTurnTakesItsTweensWithIt) {
  Game g("Easy", 8);
  testkit::LogCapture log;
  auto* fruit = engine::Engine::Get().Clone(*g.level->Items[0], {0, 51, 0});
  fruit->SetActive(true);
  engine::Sequence fall = g.level->GenerateSequenceApple(0, fruit);
  g.h.Step();
  ASSERT_TRUE(fall.IsActive());
  engine::Destroy(fruit);
  g.h.Step(2);  // gone at the end of the frame; its tweens stop at their next step
  EXPECT_FALSE(fall.IsActive()) << "the fruit's wobble and fall outlive it";
  g.h.StepSeconds(3);
  EXPECT_EQ(log.Errors(), 0);
}

// Both looks of the odd fruit stand in one spot, each seen in its own views: the odd one falling
// later must not land on the other one.
TEST(Level37Rules, TheTwoLooksOfOneFruitFallThroughEachOther) {
  Game g("Easy", 9);
  auto look = [&](const char* layer, float after) {
    SceneObject* o = engine::Engine::Get().Clone(*g.level->Items[0], {5.5f, 49.5f, 0});
    o->SetActive(true);
    o->SetLayer(Layer(layer));
    engine::Tween::Sequence(o).AppendInterval(after).Append(g.level->FallingAppleSequence(o));
    return engine::Ref<SceneObject>(o);
  };
  auto ordinary = look("difference1", 0);
  auto odd = look("difference3", 0.3f);
  g.h.StepSeconds(2);
  ASSERT_TRUE(ordinary && odd);
  ASSERT_NE(ordinary->GetComponent<engine::Rigidbody2D>(), nullptr);
  Vec3 a = ordinary->transform().Position(), b = odd->transform().Position();
  EXPECT_NEAR(a.x, b.x, 0.02f);
  EXPECT_NEAR(a.y, b.y, 0.02f);
  EXPECT_LT(a.y, 49.2f) << "they fell";
}

}  // namespace
