// The road of the screen between mini-games slides and wraps by its period: one period on, it
// must look exactly as it started, or every wrap makes the pebbles jump back.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/text_label.h"
#include "flow_fixture.h"
#include "game/CutScenes/ScrollingStrip.h"
#include "game/Levels/LevelManagement2.h"

using namespace game;

namespace {

struct Rows {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
};

// The picture's rows from y0 to y1 (top-down pixels).
Rows Band(const std::filesystem::path& file, int y0, int y1) {
  Rows out;
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return out;
  out.w = s->w;
  out.h = y1 - y0;
  for (int y = y0; y < y1; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    out.rgba.insert(out.rgba.end(), row, row + s->w * 4);
  }
  SDL_FreeSurface(s);
  return out;
}

// The transition scene of a run's first visit with its road held still and nothing in front
// of it; returns the road.
SceneObject* StillRoad(engine::HeadlessApp& app) {
  LevelManagement2::CreateStarRun(true, 7, {"Level01", "Level02"}, "2", 1);
  app.engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  app.Step(2);
  SceneObject* road = engine::Find("Road");
  if (!road || !road->GetComponent<ScrollingStrip>()) return nullptr;
  road->GetComponent<ScrollingStrip>()->SetEnabled(false);
  for (const char* name : {"Runner", "Heart0", "Heart1", "Heart2"})
    if (SceneObject* o = engine::Find(name)) o->SetActive(false);
  for (auto* label : engine::FindObjectsOfType<engine::TextLabel>()) label->sceneObject().SetActive(false);
  return road;
}

std::filesystem::path PictureDir() {
  const char* keep = std::getenv("MW_SCREENSHOT_DIR");
  return keep ? std::filesystem::path(keep) : flow::FreshDataDir();
}

TEST(TransitionRoad, LooksTheSameOnePeriodOn) {
  auto app = flow::MakeApp("LoaderProbe", {"Level01"});
  SceneObject* road = StillRoad(*app);
  ASSERT_NE(road, nullptr);
  auto* strip = road->GetComponent<ScrollingStrip>();
  ASSERT_GT(strip->period, 0);
  std::filesystem::path dir = PictureDir();
  engine::Vec3 start = road->transform().LocalPosition();
  auto shoot = [&](float x, const char* name) {
    road->transform().SetLocalPosition({x, start.y, start.z});
    app->Step(1);
    EXPECT_TRUE(app->Screenshot(dir / name));
    // From just above the road's top edge to the bottom of the screen.
    return Band(dir / name, 720 / 2 + 5, 720);
  };
  Rows here = shoot(start.x, "road_here.png");
  Rows onePeriodOn = shoot(start.x - strip->period, "road_one_period_on.png");
  ASSERT_FALSE(here.rgba.empty());
  ASSERT_EQ(here.rgba.size(), onePeriodOn.rgba.size());
  size_t differ = 0;
  for (size_t i = 0; i < here.rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k)
      if (std::abs(here.rgba[i + k] - onePeriodOn.rgba[i + k]) > 8) {
        ++differ;
        break;
      }
  // Rounding may move an edge by a pixel here and there; a jump moves every pebble.
  EXPECT_LT(differ, here.rgba.size() / 4 / 200) << differ << " pixels changed after one period of " << strip->period;
}

TEST(TransitionRoad, ShowsNoSeamBetweenItsLengthsAtAnyOffset) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2880, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::AppOptions o;
    o.scene = "LoaderProbe";
    o.width = w;
    o.height = h;
    o.dataDir = flow::FreshDataDir();
    engine::HeadlessApp app(o, [](engine::Engine& e) {
      fixture::SetUpProbe(e, {"Level01"});
      e.RegisterScene("LoaderProbe", flow::BuildLoaderProbe);
    });
    SceneObject* road = StillRoad(app);
    ASSERT_NE(road, nullptr);
    float period = road->GetComponent<ScrollingStrip>()->period;
    engine::Vec3 start = road->transform().LocalPosition();
    // The grass of the strip, just under its top edge (0.22 units under the middle).
    int grassTop = h / 2 + static_cast<int>(0.3f * static_cast<float>(h) / 10);
    std::filesystem::path file = PictureDir() / "road_seam.png";
    for (int k = 0; k < 6; ++k) {
      road->transform().SetLocalPosition({start.x - period * (static_cast<float>(k) + 0.37f) / 6, start.y, start.z});
      app.Step(1);
      ASSERT_TRUE(app.Screenshot(file));
      Rows grass = Band(file, grassTop, grassTop + 4);
      ASSERT_FALSE(grass.rgba.empty());
      int gaps = 0;
      // The night sky is blue above all; the grass, even darkened, is green above all.
      for (size_t i = 0; i < grass.rgba.size(); i += 4)
        if (grass.rgba[i + 2] > grass.rgba[i + 1] + 20) ++gaps;
      EXPECT_EQ(gaps, 0) << "offset " << k << "/6 of the period";
    }
  }
}

}  // namespace
