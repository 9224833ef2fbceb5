// Several views of one world on one screen: each camera draws its own viewport and only the
// layers it is given, and each view's world canvas takes only the touches that land in it.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

constexpr int kShared = 0, kOrdinary = 8, kOdd = 9;
constexpr int kW = 640, kH = 360;

// Four cameras on the same spot, one per quarter of the screen (1 bottom-left, 2 bottom-right,
// 3 top-left, 4 top-right); the fourth is the odd view. A grey floor everybody sees, a blue
// square the ordinary views see, a red one only the odd view sees, and a world canvas per view
// with one button over the whole view.
struct Views {
  std::array<Camera*, 4> cameras{};
  std::array<UIButton*, 4> buttons{};
  std::array<int, 4> clicks{};

  void Build() {
    const Rect quarters[] = {{0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}, {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
      SceneObject* o = CreateObject("Camera" + std::to_string(i + 1));
      o->transform().SetPosition({0, 0, -10});
      Camera* c = o->AddComponent<Camera>();
      c->SetViewport(quarters[i]);
      c->SetOrthographicSize(2);
      c->SetBackgroundColor(Color::Black());
      c->SetCullingMask(Layers::Mask(kShared) | Layers::Mask(i == 3 ? kOdd : kOrdinary));
      c->SetDepth(static_cast<float>(i));
      cameras[static_cast<size_t>(i)] = c;
    }
    Square("Floor", kShared, {0, -1.5f, 0}, {6, 1, 1}, Color::Hex(0x808080));
    Square("Ordinary", kOrdinary, {0, 0.5f, 0}, {1, 1, 1}, Color::Hex(0x0000FF));
    Square("Odd", kOdd, {0, 0.5f, 0}, {1, 1, 1}, Color::Hex(0xFF0000));
    for (int i = 0; i < 4; ++i) {
      SceneObject* co = CreateObject("Canvas" + std::to_string(i + 1));
      co->SetLayer(kShared);
      // Flat, as 2D objects often are: a z scale of 0.
      co->transform().SetLocalScale({0.01f, 0.01f, 0});
      Canvas* canvas = co->AddComponent<Canvas>();
      canvas->SetMode(CanvasMode::World);
      canvas->SetWorldCamera(cameras[static_cast<size_t>(i)]);
      SceneObject* bo = CreateObject("Button", co);
      auto* image = bo->AddComponent<UIImage>();
      image->SetSize({400 * 16.0f / 9, 400});
      image->SetColor(Color::Clear());  // an invisible touch area over the view
      UIButton* b = bo->AddComponent<UIButton>();
      b->SetSize({400 * 16.0f / 9, 400});
      b->AddListener([this, i] { ++clicks[static_cast<size_t>(i)]; });
      buttons[static_cast<size_t>(i)] = b;
    }
  }

  static void Square(const char* name, int layer, Vec3 at, Vec3 scale, Color colour) {
    SceneObject* o = CreateObject(name);
    o->SetLayer(layer);
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprites::WhiteSquare());
    r->SetColor(colour);
  }
};

Views* g_views = nullptr;

AppOptions Options() {
  AppOptions o;
  o.scene = "Views";
  o.width = kW;
  o.height = kH;
  o.seed = 3;
  return o;
}

std::unique_ptr<HeadlessApp> MakeApp(Views& views) {
  g_views = &views;
  auto app = std::make_unique<HeadlessApp>(Options(), [](Engine& e) { e.RegisterScene("Views", [] { g_views->Build(); }); });
  app->Step(2);
  return app;
}

uint32_t PixelAt(HeadlessApp& app, int x, int yFromTop) {
  SDL_Rect one{x, yFromTop, 1, 1};
  uint32_t argb = 0;
  SDL_RenderReadPixels(app.renderer()->Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
  return argb & 0xFFFFFF;
}

TEST(Views, EachCameraDrawsItsQuarterWithItsOwnLayers) {
  Views views;
  auto app = MakeApp(views);
  app->renderer()->Render();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("view " + std::to_string(i + 1));
    Camera* c = views.cameras[static_cast<size_t>(i)];
    const Vec2 square = c->WorldToScreenPoint({0, 0.5f, 0}).xy();
    const Vec2 floor = c->WorldToScreenPoint({0, -1.5f, 0}).xy();
    const Vec2 corner = c->WorldToScreenPoint({-3.4f, 1.8f, 0}).xy();
    auto at = [&](Vec2 p) { return PixelAt(*app, static_cast<int>(p.x), static_cast<int>(kH - p.y)); };
    EXPECT_EQ(at(square), i == 3 ? 0xFF0000u : 0x0000FFu);
    EXPECT_EQ(at(floor), 0x808080u);
    EXPECT_EQ(at(corner), 0x000000u) << "the view's own background";
    // The square is drawn in this view's quarter, not spilled into the next one.
    EXPECT_TRUE(c->ContainsScreenPoint(square));
  }
}

TEST(Views, ATouchInAViewClicksOnlyThatViewsButton) {
  Views views;
  auto app = MakeApp(views);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("view " + std::to_string(i + 1));
    Camera* c = views.cameras[static_cast<size_t>(i)];
    for (Vec3 world : {Vec3{0, 0.5f, 0}, Vec3{-3, -1.7f, 0}, Vec3{3.2f, 1.6f, 0}}) {
      const Vec2 screen = app->WorldToScreen(world, c);
      EXPECT_EQ(Camera::AtScreenPoint(screen), c);
      EXPECT_EQ(UISystem::ButtonAt(screen), views.buttons[static_cast<size_t>(i)]);
    }
    views.clicks = {};
    app->Tap(app->WorldToScreen({1, 1, 0}, c));
    app->Step(2);
    std::array<int, 4> expected{};
    expected[static_cast<size_t>(i)] = 1;
    EXPECT_EQ(views.clicks, expected);
  }
}

TEST(Views, AViewThatDoesNotDrawACanvasOrIsCoveredGivesItNoTouches) {
  Views views;
  auto app = MakeApp(views);
  const Vec2 inFirst = app->WorldToScreen({0, 0, 0}, views.cameras[0]);
  // The first view stops drawing the canvases' layer: its canvas cannot be touched.
  views.cameras[0]->SetCullingMask(Layers::Mask(kOrdinary));
  EXPECT_EQ(UISystem::ButtonAt(inFirst), nullptr);
  views.cameras[0]->SetCullingMask(Layers::All);
  EXPECT_EQ(UISystem::ButtonAt(inFirst), views.buttons[0]);
  // The fourth view grows over the whole screen and is drawn last: it takes every touch.
  views.cameras[3]->SetViewport({0, 0, 1, 1});
  EXPECT_EQ(Camera::AtScreenPoint(inFirst), views.cameras[3]);
  EXPECT_EQ(UISystem::ButtonAt(inFirst), views.buttons[3]);
  // A disabled view is neither drawn nor touched.
  views.cameras[3]->SetEnabled(false);
  EXPECT_EQ(UISystem::ButtonAt(inFirst), views.buttons[0]);
  // Outside every view nothing is under the finger.
  for (Camera* c : views.cameras) c->SetViewport({0, 0, 0.1f, 0.1f});
  EXPECT_EQ(Camera::AtScreenPoint({600, 300}), nullptr);
  EXPECT_EQ(UISystem::ButtonAt({600, 300}), nullptr);
}

}  // namespace
