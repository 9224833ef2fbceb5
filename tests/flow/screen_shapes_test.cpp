// The hub and the flow screens on every shape of phone and desktop window, from 4:3 to 24:9
// and in portrait: the hub's touch targets never share a point and all stay on screen, a tap
// on each opens its own world, and every backdrop reaches every edge of the screen.
// Pictures of every case land in MW_SCREENSHOT_DIR when it is set.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "flow_fixture.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/LevelManagement2.h"

using namespace game;

namespace {

struct Shape {
  int w, h;
};
std::string Name(Shape s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// 4:3, 16:9, 19.5:9, 20:9, a 2.56:1 phone, 21:9, 24:9, and two phones held upright.
const Shape kShapes[] = {{1024, 768},  {1280, 720},  {2340, 1080}, {2400, 1080}, {2316, 904},
                         {2560, 1080}, {2880, 1080}, {720, 1280},  {1080, 2340}};

const std::vector<std::string> kEverythingDone = {"-1", "0", "1", "2", "3", "4", "5", "6", "7"};

std::unique_ptr<engine::HeadlessApp> MakeApp(Shape s, const std::string& first = "LoaderProbe") {
  engine::AppOptions o;
  o.scene = first;
  o.width = s.w;
  o.height = s.h;
  o.dataDir = flow::FreshDataDir();
  auto app = std::make_unique<engine::HeadlessApp>(
      o, [](engine::Engine& e) {
        fixture::SetUpProbe(e, {"Level01", "Level02", "Level21"});
        e.RegisterScene("LoaderProbe", flow::BuildLoaderProbe);
      });
  app->Sensors().Mutable().hasGyroscope = true;
  return app;
}

Story* Hub() { return engine::FindObjectOfType<Story>(); }

// Every world open, the back button in its corner, the record panel shown.
void OpenFullHub(engine::HeadlessApp& app) {
  flow::SeedProgress(kEverythingDone);
  app.engine().LoadSceneNow("Story");
  app.Step(60);
  Hub()->Choose("!");
  app.Step(1);
}

// What a finger can hit: a circle or an upright box, in world units.
struct Target {
  std::string name;
  bool circle = false;
  engine::Vec2 centre, half;  // half: the box's half size; a circle's radius in x
};

std::vector<Target> HubTargets() {
  std::vector<Target> out;
  for (engine::Collider2D* c : engine::FindObjectsOfType<engine::Collider2D>()) {
    if (!c->InWorld()) continue;
    engine::Bounds b = c->GetBounds();
    Target t;
    t.name = c->sceneObject().Name();
    t.circle = dynamic_cast<engine::CircleCollider2D*>(c) != nullptr;
    t.centre = b.center.xy();
    t.half = b.extents.xy();
    out.push_back(t);
  }
  return out;
}

bool Overlap(const Target& a, const Target& b) {
  constexpr float kSlack = 1e-3f;
  if (a.circle && b.circle)
    return engine::Vec2::Distance(a.centre, b.centre) < a.half.x + b.half.x - kSlack;
  if (!a.circle && !b.circle)
    return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x - kSlack &&
           std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y - kSlack;
  const Target& c = a.circle ? a : b;
  const Target& box = a.circle ? b : a;
  engine::Vec2 nearest{std::clamp(c.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x),
                       std::clamp(c.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y)};
  return engine::Vec2::Distance(nearest, c.centre) < c.half.x - kSlack;
}

// Every touch target of the hub: the eight stops, "!", the ten record worlds, the back
// button and the three hidden counters.
void ExpectHubTargetsApartAndOnScreen() {
  const std::vector<std::string> expected = {"0", "1", "2", "3", "4", "5", "6", "7", "!", "smash", "cup",
                                             "math", "lr", "bubble", "loose", "crush", "eat", "platform", "8",
                                             "back", "list", "reset", "full"};
  std::vector<Target> targets = HubTargets();
  for (const std::string& name : expected)
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const Target& t) { return t.name == name; }))
        << name << " cannot be touched";
  engine::Camera* cam = engine::Camera::Main();
  ASSERT_NE(cam, nullptr);
  engine::Vec2 c = cam->transform().Position().xy();
  float halfW = cam->HalfWidth(), halfH = cam->OrthographicSize();
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    EXPECT_TRUE(t.centre.x - t.half.x >= c.x - halfW && t.centre.x + t.half.x <= c.x + halfW &&
                t.centre.y - t.half.y >= c.y - halfH && t.centre.y + t.half.y <= c.y + halfH)
        << "'" << t.name << "' at (" << t.centre.x << ", " << t.centre.y << ") reaches off the screen";
    for (size_t j = i + 1; j < targets.size(); ++j)
      EXPECT_FALSE(Overlap(t, targets[j])) << "'" << t.name << "' and '" << targets[j].name << "' overlap";
  }
}

TEST(ScreenShapes, HubTargetsNeverShareAPointAndStayOnScreen) {
  for (Shape s : kShapes) {
    SCOPED_TRACE(Name(s));
    auto app = MakeApp(s);
    OpenFullHub(*app);
    ExpectHubTargetsApartAndOnScreen();
    if (const char* dir = std::getenv("MW_SCREENSHOT_DIR"))
      app->Screenshot(std::filesystem::path(dir) / ("hub_panel_" + Name(s) + ".png"));
  }
}

TEST(ScreenShapes, HubFollowsTheWindowWhenItChangesShape) {
  auto app = MakeApp({2880, 1080});
  OpenFullHub(*app);
  for (Shape s : kShapes) {
    SCOPED_TRACE("resized to " + Name(s));
    app->Resize(s.w, s.h);
    app->Step(2);
    ExpectHubTargetsApartAndOnScreen();
  }
}

// What a tap on the hub did: the run it started, the scene it led to, the counter it moved.
struct Outcome {
  std::string run, scene;
  bool panelShown = true;
  int list = 0, reset = 0, full = 0;
};

Outcome TapAndSee(engine::HeadlessApp& app, const std::string& name) {
  OpenFullHub(app);
  SceneObject* target = engine::Find(name);
  if (!target) return {"<no " + name + ">"};
  app.TapWorld(target->transform().Position());
  app.Step(2);
  Outcome o;
  if (Story* hub = Hub()) {
    o.panelShown = hub->Scroll && hub->Scroll->ActiveSelf();
    o.list = hub->_countGoToList;
    o.reset = hub->_countReset;
    o.full = hub->_countGoFull;
  }
  if (auto* run = engine::FindObjectOfType<LevelManagement2>()) o.run = run->WorldName;
  // A help scene and the menu come through a transition.
  app.StepUntil([] { return flow::ActiveScene() != "Story"; }, 120);
  o.scene = flow::ActiveScene();
  return o;
}

// One shape per row: every row plays the hub through, so they run side by side.
class HubOnEveryShape : public ::testing::TestWithParam<Shape> {};

TEST_P(HubOnEveryShape, ATapOnEachHubButtonOpensItsOwnWorld) {
  const std::vector<std::string> runs = {"1", "2", "4", "5", "6", "7", "8", "smash", "cup",
                                         "math", "lr", "bubble", "loose", "crush", "eat", "platform"};
  {
    const Shape s = GetParam();
    auto app = MakeApp(s);
    for (const std::string& key : runs) {
      Outcome o = TapAndSee(*app, key);
      EXPECT_EQ(o.run, key) << "a tap on " << key;
      EXPECT_EQ(o.scene, BaseController::CutSceneTutorialTransitionName) << key;
    }
    EXPECT_EQ(TapAndSee(*app, "0").scene, "HelpTilt");
    EXPECT_EQ(TapAndSee(*app, "3").scene, "HelpTouch");
    EXPECT_EQ(TapAndSee(*app, "back").scene, "Menu");
    Outcome alert = TapAndSee(*app, "!");
    EXPECT_FALSE(alert.panelShown);
    EXPECT_EQ(alert.run, "");
    EXPECT_EQ(alert.scene, "Story");
    for (const char* hidden : {"list", "reset", "full"}) {
      Outcome o = TapAndSee(*app, hidden);
      EXPECT_EQ(o.list + o.reset + o.full, 1) << hidden;
      EXPECT_EQ(hidden == std::string("list") ? o.list : hidden == std::string("reset") ? o.reset : o.full, 1)
          << hidden;
      EXPECT_EQ(o.run, "") << hidden;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, HubOnEveryShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return Name(p.param); });

// --- Backdrops reach every edge ---------------------------------------------------------

// Shown wherever no art covers the screen: never a colour of the palette.
constexpr engine::Color kProbe{1, 0, 1, 1};

struct Picture {
  SDL_Surface* s = nullptr;
  ~Picture() {
    if (s) SDL_FreeSurface(s);
  }
  std::array<int, 3> At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
};

bool IsProbe(std::array<int, 3> c) { return c[0] > 235 && c[1] < 20 && c[2] > 235; }

// Rows of the picture (top = 0) that a scene's own letterbox bars cover.
struct Rows {
  int first, last;
  bool Holds(int y) const { return y >= first && y <= last; }
};

// Fails on a pixel of the camera's clear colour or of black (a bar where nothing is drawn)
// at the corners, the middles and the quarters of the four edges, and on the clear colour
// anywhere. Black is the scene's own inside `bars`.
void ExpectCovered(const std::filesystem::path& file, Shape shape, const std::vector<Rows>& bars = {}) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  ASSERT_NE(raw, nullptr) << file;
  Picture pic;
  pic.s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(pic.s, nullptr);
  ASSERT_EQ(pic.s->w, shape.w);
  ASSERT_EQ(pic.s->h, shape.h);
  auto bad = [&](int y, std::array<int, 3> c) {
    bool black = c[0] < 4 && c[1] < 4 && c[2] < 4;
    bool inBar = std::any_of(bars.begin(), bars.end(), [y](const Rows& r) { return r.Holds(y); });
    return IsProbe(c) || (black && !inBar);
  };
  int right = shape.w - 1, bottom = shape.h - 1;
  std::set<std::pair<int, int>> points;
  for (int k = 0; k <= 8; ++k) {
    int x = right * k / 8, y = bottom * k / 8;
    points.insert({{x, 0}, {x, bottom}, {0, y}, {right, y}});
  }
  std::string uncovered;
  for (auto [x, y] : points) {
    std::array<int, 3> c = pic.At(x, y);
    if (bad(y, c))
      uncovered += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }
  EXPECT_TRUE(uncovered.empty()) << file.filename().string() << ": nothing drawn at" << uncovered;
  // Anywhere else, a seam between two pieces of a backdrop shows the clear colour.
  int seams = 0;
  std::pair<int, int> first;
  for (int y = 0; y < shape.h; ++y)
    for (int x = 0; x < shape.w; ++x)
      if (IsProbe(pic.At(x, y)) && seams++ == 0) first = {x, y};
  EXPECT_EQ(seams, 0) << file.filename().string() << ": the clear colour shows, first at (" << first.first << ", "
                      << first.second << ")";
}

std::filesystem::path PictureDir() {
  if (const char* d = std::getenv("MW_SCREENSHOT_DIR")) return d;
  return flow::FreshDataDir();
}

struct Screen {
  const char* scene;
  int frames;
  std::function<void()> before;  // progress or run the screen needs
  bool letterbox = false;        // the scene closes black bars "Top" and "Bottom" in
};

// The rows the bar `name` and its children cover, checked to reach their edge of the screen:
// a letterbox bar that ends short shows the scene beyond it.
Rows BarRows(const char* name, Shape shape, bool top) {
  SceneObject* bar = engine::Find(name);
  EXPECT_NE(bar, nullptr) << name;
  engine::Camera* cam = engine::Camera::Main();
  if (!bar || !cam) return {1, 0};
  float low = 1e9f, high = -1e9f;
  for (engine::SpriteRenderer* s : bar->GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (!s->IsActiveAndEnabled()) continue;
    engine::Bounds b = s->WorldBounds();
    low = std::min(low, b.Min().y);
    high = std::max(high, b.Max().y);
  }
  EXPECT_LT(low, high) << name << " is not shown";
  if (low >= high) return {1, 0};
  // Screen points count up from the bottom; rows down from the top.
  int first = shape.h - static_cast<int>(std::ceil(cam->WorldToScreenPoint({0, high, 0}).y));
  int last = shape.h - 1 - static_cast<int>(std::floor(cam->WorldToScreenPoint({0, low, 0}).y));
  if (top) EXPECT_LE(first, 0) << name << " ends short of the top of the screen";
  else EXPECT_GE(last, shape.h - 1) << name << " ends short of the bottom of the screen";
  // A row of rounding either side.
  return {first + 1, last - 1};
}

void ExpectCoveredOnEveryShape(const Screen& screen) {
  std::filesystem::path dir = PictureDir() / "shapes";
  std::filesystem::create_directories(dir);
  for (Shape s : kShapes) {
    SCOPED_TRACE(std::string(screen.scene) + " " + Name(s));
    auto app = MakeApp(s);
    if (screen.before) screen.before();
    app->engine().LoadSceneNow(screen.scene);
    ASSERT_EQ(flow::ActiveScene(), screen.scene);
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    cam->SetBackgroundColor(kProbe);
    app->Step(screen.frames);
    std::filesystem::path file =
        dir / (std::string(screen.scene) + "_" + std::to_string(screen.frames) + "_" + Name(s) + ".png");
    ASSERT_TRUE(app->Screenshot(file));
    std::vector<Rows> bars;
    if (screen.letterbox) bars = {BarRows("Top", s, true), BarRows("Bottom", s, false)};
    ExpectCovered(file, s, bars);
  }
}

TEST(ScreenShapes, HubBackdropCoversTheScreen) {
  ExpectCoveredOnEveryShape({"Story", 60, [] { flow::SeedProgress(kEverythingDone); }});
}

TEST(ScreenShapes, TransitionBackdropCoversTheScreen) {
  // Late in a visit, when the road has slid furthest.
  ExpectCoveredOnEveryShape({BaseController::CutSceneTutorialTransitionName, 100, [] {
                               LevelManagement2* run =
                                   LevelManagement2::CreateStarRun(true, 7, {"Level01", "Level02", "Level21"}, "2", 1);
                               run->Index = 1;
                               run->NumberStarswin = 1;
                               run->LatestResult = true;
                             }});
}

TEST(ScreenShapes, LevelListBackdropCoversTheScreen) { ExpectCoveredOnEveryShape({"LevelList", 10, nullptr}); }

// The screens built on the shared day scenery: one test each, so that they run side by side.
class SceneryScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneryScreen, BackdropCoversTheScreen) { ExpectCoveredOnEveryShape({GetParam(), 30, nullptr}); }

INSTANTIATE_TEST_SUITE_P(ScreenShapes, SceneryScreen,
                         ::testing::Values("Menu", "Settings", "Credit", "HelpTilt", "HelpTouch", "Ending2"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// The opening cut scenes, at the moments their backdrops show least: the whole stadium at
// its slide's far end, the close view as it starts to zoom, the ball in flight between the
// bars; the runner's scenes as the road rushes by between the bars.
struct Moment {
  const char* scene;
  int frames;
  bool letterbox;
};

class OpeningScreen : public ::testing::TestWithParam<Moment> {};

TEST_P(OpeningScreen, BackdropCoversTheScreen) {
  Moment m = GetParam();
  ExpectCoveredOnEveryShape({m.scene, m.frames, nullptr, m.letterbox});
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, OpeningScreen,
                         ::testing::Values(Moment{"CutScene01", 2, false}, Moment{"CutScene01", 58, false}, Moment{"CutScene01", 62, false},
                                           Moment{"CutScene01", 330, true}, Moment{"CutSceneTutorial", 20, false},
                                           Moment{"CutSceneTutorial", 950, true},
                                           Moment{"CutSceneTutorial01", 40, false}),
                         [](const ::testing::TestParamInfo<Moment>& p) {
                           return std::string(p.param.scene) + "_" + std::to_string(p.param.frames);
                         });

}  // namespace
