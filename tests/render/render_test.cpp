// Cameras, text in every language, the UI and the headless pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/core/world.h"
#include "engine/examples/demo_scene.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

// Reads in binary so two pictures can be compared byte for byte. A file that cannot be opened
// comes back as an empty string, which the size check in the screenshot test rejects.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Camera, ScreenToWorldRoundTripsWithTwoCamerasAndANonSquareViewport) {
  Engine engine;
  engine.SetScreenSize(1000, 500);
  SceneObject* a = CreateObject("a");
  a->SetTag("MainCamera");
  a->transform().SetPosition({3, -2, -10});
  Camera* main = a->AddComponent<Camera>();
  main->SetOrthographicSize(4);
  SceneObject* b = CreateObject("b");
  b->transform().SetPosition({-50, 7, -10});
  Camera* side = b->AddComponent<Camera>();
  side->SetViewport({0.7f, 0.1f, 0.3f, 0.5f});  // 300 x 250 pixels
  side->SetOrthographicSize(2);
  EXPECT_EQ(Camera::Main(), main);
  EXPECT_FLOAT_EQ(side->Aspect(), 300.0f / 250.0f);

  struct Case {
    Camera* cam;
    Vec3 world;
  } cases[] = {{main, {3, -2, 0}}, {main, {7.5f, 1.25f, 0}}, {side, {-50, 7, 0}}, {side, {-51.7f, 8.9f, 0}}};
  for (auto& c : cases) {
    Vec3 s = c.cam->WorldToScreenPoint(c.world);
    // The depth is replaced by 10, the distance from either camera at z = -10 to the plane z = 0.
    // The comparison covers x and y, the two axes an orthographic view preserves.
    Vec3 back = c.cam->ScreenToWorldPoint({s.x, s.y, 10});
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
  // The centre of the side viewport is the side camera's position.
  Vec3 centre = side->ScreenToWorldPoint({700 + 150, 50 + 125, 0});
  EXPECT_NEAR(centre.x, -50, 1e-4);
  EXPECT_NEAR(centre.y, 7, 1e-4);
  // Main: 500 px show 8 units.
  EXPECT_FLOAT_EQ(main->PixelsPerUnit(), 62.5f);
}

TEST(Text, EveryLanguageSampleRendersWithoutMissingGlyphs) {
  for (const std::string& text : DemoSampleTexts()) {
    EXPECT_TRUE(Fonts::MissingGlyphs(text).empty()) << text;
    auto image = Fonts::Render(text, TextStyle{});
    // Must be an assertion that stops the test, because the next line dereferences the image.
    ASSERT_TRUE(image) << text;
    EXPECT_GT(image->Width(), 20) << text;
  }
  // The check can fail: a private-use character has no glyph anywhere.
  EXPECT_EQ(Fonts::MissingGlyphs("a\xEE\x80\x80").size(), 1u);
  // Broken UTF-8 neither crashes nor renders as nothing.
  EXPECT_TRUE(Fonts::Render("\xC3", TextStyle{}));
  Fonts::Shutdown();
}

TEST(Text, WrapsLongLinesInsideTheWidth) {
  TextStyle style;
  style.wrapWidth = 200;
  int w = 0, h = 0, w1 = 0, h1 = 0;
  Fonts::Measure("Move around, do not get crushed", style, &w, &h);
  Fonts::Measure("Move", style, &w1, &h1);
  EXPECT_LE(w, 200);
  // "Move" fits on one line, so h1 is the height of a single line; twice that proves the longer
  // text really wrapped instead of merely being narrow.
  EXPECT_GE(h, 2 * h1);
  Fonts::Shutdown();
}

// Shared setup for the headless tests. The fixed seed is needed for two runs to give identical
// pictures, and the touch test relies on the height of 360 when it flips y.
AppOptions Small() {
  AppOptions o;
  o.scene = "EngineDemo";
  o.width = 640;
  o.height = 360;
  o.seed = 7;
  return o;
}

TEST(Headless, DemoScreenshotIsNotBlankAndIsTheSameEveryRun) {
  // The process id keeps test processes running side by side out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string first, second;
  for (int run = 0; run < 2; ++run) {
    // A new app is built and torn down on each pass, so the second picture cannot inherit state
    // from the first.
    HeadlessApp app(Small(), RegisterEngineDemo);
    app.Step(20);
    auto file = dir / ("demo" + std::to_string(run) + ".png");
    ASSERT_TRUE(app.Screenshot(file));
    (run == 0 ? first : second) = ReadFile(file);
  }
  EXPECT_GT(first.size(), 5000u) << "a flat picture compresses to almost nothing";
  EXPECT_EQ(first, second);
  std::filesystem::remove_all(dir);
}

TEST(Headless, ScriptedTouchesReachTheUiAndTheGame) {
  HeadlessApp app(Small(), RegisterEngineDemo);
  app.Step(2);
  SceneObject* button = Find("TapButton");
  ASSERT_NE(button, nullptr);
  auto* canvas = Find("Canvas")->GetComponent<Canvas>();
  Affine m = button->GetComponent<UIImage>()->CanvasMatrix();
  Vec2 px = canvas->CanvasToPixel(m.t.xy());
  // Canvas pixels count y down from the top while touch positions count it up from the bottom: a
  // button at pixel y 300 is touched at 360 - 300 = 60.
  Vec2 screen{px.x, 360 - px.y};
  // Confirms that the computed point hits the button, so a failure further down concerns the click
  // handling and not the coordinates.
  EXPECT_EQ(UISystem::ButtonAt(screen), button->GetComponent<UIButton>());
  app.Tap(screen);
  app.Step(2);
  auto* label = button->transform().Find("Label")->sceneObject().GetComponent<UIText>();
  EXPECT_EQ(label->Text(), "Taps: 1");
  // A press that slides off the button before lifting is not a click.
  app.TouchDown(1, screen);
  app.Step();
  // The finger leaves the button and lifts within the same frame, so the move has to be taken into
  // account before the release is judged.
  app.TouchMove(1, {5, 5});
  app.TouchUp(1, {5, 5});
  app.Step(2);
  EXPECT_EQ(label->Text(), "Taps: 1");
  // Touches also drew ripples in the world.
  EXPECT_NE(Find("ripple"), nullptr);
}

TEST(Sprites, BoundsFollowTheTransformAndMissingArtIsVisible) {
  Engine engine;
  SceneObject* o = CreateObject("o");
  auto* s = o->AddComponent<SpriteRenderer>(Sprites::WhiteSquare(2));
  o->transform().SetPosition({1, 1, 0});
  o->transform().SetLocalScale({2, 1, 1});
  Bounds b = s->WorldBounds();
  // Extents are half sizes: a square 2 units wide, scaled by 2 in x and 1 in y, measures 4 by 2,
  // which gives 2 and 1.
  EXPECT_NEAR(b.extents.x, 2, 1e-4);
  EXPECT_NEAR(b.extents.y, 1, 1e-4);
  // An unknown name yields a placeholder sprite 32 wide rather than null, so callers still have
  // something to draw.
  auto missing = Sprites::Get("No/such/picture");
  ASSERT_TRUE(missing && missing->image);
  EXPECT_EQ(missing->w, 32);
}

}  // namespace

namespace {

// Left half red, right half blue.
std::shared_ptr<Image> HalfAndHalf() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  // Indexing with y * 20 relies on rows without padding: 20 pixels of 4 bytes make a pitch of 80
  // bytes.
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) px[y * 20 + x] = x < 10 ? 0xFFFF0000 : 0xFF0000FF;
  return std::make_shared<Image>("halves", s);
}

TEST(Sprites, FlipXMirrorsThePictureAboutItsPivot) {
  for (bool flip : {false, true}) {
    Engine engine;
    engine.SetScreenSize(200, 100);
    SceneObject* cam = CreateObject("cam");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(0.5f);  // 100 px per unit
    // The 20-pixel picture at 20 pixels per unit is drawn 100 pixels wide, covering x 50 to 150 of
    // the target with its pivot at 100.
    auto sprite = Sprites::Make(HalfAndHalf(), {0.5f, 0.5f}, 20);  // one unit wide
    CreateObject("s")->AddComponent<SpriteRenderer>(sprite)->SetFlipX(flip);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    {
      // The inner scope destroys the render system before the SDL renderer it was given.
      RenderSystem render(r);
      render.Render();
      // SDL may queue draw calls, so presenting must come before the surface's pixels are read.
      SDL_RenderPresent(r);
      auto* px = static_cast<Uint32*>(target->pixels);
      // Both samples lie on the middle row, 30 pixels either side of the pivot, well inside their
      // colour halves.
      Uint32 left = px[50 * 200 + 70], right = px[50 * 200 + 130];
      EXPECT_EQ(left & 0xFFFFFF, flip ? 0x0000FFu : 0xFF0000u) << "flip " << flip;
      EXPECT_EQ(right & 0xFFFFFF, flip ? 0xFF0000u : 0x0000FFu) << "flip " << flip;
    }
    // The renderer goes first because it draws into the surface freed on the next line.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
  }
}

}  // namespace
