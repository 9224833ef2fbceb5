// What the art caches keep: a scene's pictures and texts go when it unloads, anything still
// drawn keeps its picture and texture, and the font faces and texts stay within their bounds.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

constexpr const char* kBig = "Backgrounds/sky";  // 1800 x 1000: 7.2 MB a copy
constexpr const char* kSmall = "UI/lock";

// Two scenes: "Art" shows the big and the small picture, "Empty" nothing.
struct TwoScenes {
  Engine engine;
  TwoScenes() {
    Sprites::Clear();
    Images::Clear();
    engine.SetScreenSize(320, 180);
    engine.RegisterScene("Art", [] {
      CreateObject("big")->AddComponent<SpriteRenderer>(Sprites::Get(kBig));
      CreateObject("small")->AddComponent<SpriteRenderer>(Sprites::Get(kSmall));
    });
    engine.RegisterScene("Empty", [] {});
  }
};

// A software renderer on its own surface, and the colour of one pixel of its last frame.
struct Screen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<RenderSystem> render = std::make_unique<RenderSystem>(renderer);
  ~Screen() {
    render.reset();  // lets go of every texture
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Uint32 Draw(int x, int y) {
    render->Render();
    Uint32 px = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px;
  }
};

TEST(SceneArt, UnloadFreesTheScenesPicturesAndKeepsOnlySmallRecentOnes) {
  TwoScenes s;
  s.engine.LoadSceneNow("Art");
  std::weak_ptr<Image> big = Images::Get(kBig), small = Images::Get(kSmall);
  ASSERT_FALSE(big.expired());
  s.engine.LoadSceneNow("Empty");
  EXPECT_TRUE(big.expired()) << "a background nobody draws any more stays in memory";
  EXPECT_FALSE(small.expired()) << "small art the next scene may share goes too early";
  EXPECT_LE(Images::CachedBytes(), Images::kUnusedBudgetBytes);
  EXPECT_EQ(Sprites::CachedCount(), 0u);
  Images::ReleaseUnused(0);
  EXPECT_TRUE(small.expired());
}

TEST(SceneArt, APictureStillDrawnKeepsItsTextureAndLooksTheSameOnANewRenderer) {
  TwoScenes s;
  s.engine.LoadSceneNow("Art");
  // Survives the scene change: a camera and a full-screen sprite.
  SceneObject* cam = CreateObject("cam");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetBackgroundColor(Color(0, 0, 0, 1));
  SceneObject* keep = CreateObject("keep");
  keep->AddComponent<SpriteRenderer>(Sprites::Get(kBig));
  DontDestroyOnLoad(cam);
  DontDestroyOnLoad(keep);

  auto screen = std::make_unique<Screen>();
  Uint32 before = screen->Draw(160, 90);
  ASSERT_NE(before & 0xFFFFFF, 0u) << "the sprite was not drawn";
  Image* image = Images::Get(kBig).get();
  EXPECT_TRUE(image->HasTexture());
  EXPECT_EQ(image->Surface(), nullptr) << "a file picture keeps a second copy of its pixels";
  EXPECT_EQ(image->Bytes(), 1800u * 1000u * 4u);

  s.engine.LoadSceneNow("Empty");
  EXPECT_EQ(Images::Get(kBig).get(), image) << "a picture in use was loaded a second time";
  EXPECT_TRUE(image->HasTexture());
  EXPECT_EQ(screen->Draw(160, 90), before);

  // A new renderer: the pixels are read again from the file.
  screen = std::make_unique<Screen>();
  EXPECT_EQ(screen->Draw(160, 90), before);
}

TEST(SceneArt, PixelsMadeAgainAreThePicturesOwn) {
  SDL_Surface* file = IMG_Load(AssetPath(std::string(kSmall) + ".png").string().c_str());
  ASSERT_NE(file, nullptr);
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(file);
  Images::Clear();
  auto image = Images::Get(kSmall);
  for (int round = 0; round < 2; ++round) {
    Screen screen;
    SDL_Texture* tex = image->Texture(screen.renderer);
    ASSERT_NE(tex, nullptr);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_Rect area{0, 0, std::min(image->Width(), 320), std::min(image->Height(), 180)};
    SDL_Rect dst = area;
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 0);
    SDL_RenderClear(screen.renderer);
    SDL_RenderCopy(screen.renderer, tex, &area, &dst);
    std::vector<Uint32> got(static_cast<size_t>(area.w * area.h));
    SDL_RenderReadPixels(screen.renderer, &area, SDL_PIXELFORMAT_ARGB8888, got.data(), area.w * 4);
    int wrong = 0;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x) {
        Uint32 want = static_cast<Uint32*>(expected->pixels)[y * expected->pitch / 4 + x];
        wrong += got[static_cast<size_t>(y * area.w + x)] != want;
      }
    EXPECT_EQ(wrong, 0) << "round " << round;
  }
  SDL_FreeSurface(expected);
}

TEST(SceneArt, TextsGoWithTheSceneButOneStillHeldStaysDrawable) {
  TwoScenes s;
  s.engine.LoadSceneNow("Art");
  TextStyle style;
  auto held = Fonts::Render("Held", style);
  Fonts::Render("Gone", style);
  EXPECT_GE(Fonts::CachedTextCount(), 2u);
  s.engine.LoadSceneNow("Empty");
  EXPECT_EQ(Fonts::CachedTextCount(), 1u);
  Screen screen;
  EXPECT_NE(held->Texture(screen.renderer), nullptr);
}

std::vector<Uint32> Pixels(const SDL_Surface* s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
  return out;
}

TEST(Text, FacesAndRenderedTextsStayWithinTheirBounds) {
  TextStyle style;
  style.pixelSize = 20;
  auto first = Fonts::Render("Mini Worlds", style);
  ASSERT_NE(first->Surface(), nullptr);  // no texture yet
  auto firstPixels = Pixels(first->Surface());
  first.reset();
  // A title growing in a tween: a new pixel size every frame.
  for (int size = 20; size < 420; size += 2) {
    style.pixelSize = size;
    ASSERT_NE(Fonts::Render("Mini Worlds", style), nullptr);
    EXPECT_LE(Fonts::OpenFaceCount(), 20u) << "at size " << size;
    EXPECT_LE(Fonts::CachedTextBytes(), 8u << 20) << "at size " << size;
  }
  // The same text and size again, once its face was closed, draws the same pixels.
  style.pixelSize = 20;
  Fonts::ReleaseUnused();
  auto again = Fonts::Render("Mini Worlds", style);
  ASSERT_NE(again->Surface(), nullptr);
  EXPECT_EQ(Pixels(again->Surface()), firstPixels);
}

TEST(Text, LatinTextsLineUpOnTheCjkAscentWithoutKeepingACjkFaceOpen) {
  Fonts::Shutdown();
  TextStyle style;
  style.pixelSize = 48;
  auto image = Fonts::Render("Hello", style);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Fonts::OpenFaceCount(), 1u) << "a 2.6 MB CJK face stays open for a Latin text";
  // The height every text has had: the taller ascent and the deeper descent of both faces.
  TTF_Font* latin = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 48);
  TTF_Font* cjk = TTF_OpenFontIndex("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 48, 0);
  ASSERT_TRUE(latin && cjk);
  int expected = std::max(TTF_FontAscent(latin), TTF_FontAscent(cjk)) -
                 std::min(TTF_FontDescent(latin), TTF_FontDescent(cjk));
  TTF_CloseFont(latin);
  TTF_CloseFont(cjk);
  EXPECT_EQ(image->Height(), expected);
  // A CJK text still finds its glyphs.
  EXPECT_TRUE(Fonts::MissingGlyphs("日本語 한국어").empty());
}

}  // namespace
