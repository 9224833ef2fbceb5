/*
 * Builds a scene with a tagged camera, four border objects and a listener, then runs it headless
 * through three window sizes. The listener bumps a global counter, which is reset before the app
 * starts. After a resize the app is stepped once before the counter and the border positions are
 * read.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"

using namespace engine;

namespace {

int g_fits = 0;

class Listener : public Behaviour, public ScreenFitListener {
 public:
  void LateInitializationFromScreenFit() override { ++g_fits; }
};

void BuildScene() {
  SceneObject* cam = CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({1, 2, -10});
  cam->AddComponent<Camera>();
  cam->AddComponent<ScreenFit>();
  SceneObject* hard = CreateObject("HardBorder");
  for (const char* n : {"LeftBorder", "TopBorder", "BottomBorder", "RightBorder"}) CreateObject(n, hard);
  CreateObject("Controller")->AddComponent<Listener>();
}

Vec3 Border(const char* name) { return Find("HardBorder")->transform().Find(name)->Position(); }

TEST(ScreenFit, PlacesTheBordersOnTheVisibleEdgesAndTellsTheSceneAfterEveryResize) {
  g_fits = 0;
  AppOptions o;
  o.scene = "Fit";
  HeadlessApp app(o, [](Engine& e) { e.RegisterScene("Fit", BuildScene); });
  app.Step();
  EXPECT_EQ(g_fits, 1);
  // Half extents in world units. At 960x720 the half width stays 80/9 and the half height grows to
  // 80/9 * 720/960 = 20/3; at 2400x1080 the half height stays 5 and the half width grows to about
  // 11.11.
  struct Case {
    int w, h;
    float halfW, halfH;
  } cases[] = {{1280, 720, 80.0f / 9, 5}, {960, 720, 80.0f / 9, 20.0f / 3}, {2400, 1080, 5 * 2400.0f / 1080, 5}};
  int expectedFits = 1;
  for (auto& c : cases) {
    // The app starts at the first size, so that case checks the startup fit without a resize.
    if (c.w != 1280) {
      app.Resize(c.w, c.h);
      app.Step();
      ++expectedFits;
    }
    EXPECT_EQ(g_fits, expectedFits);
    EXPECT_NEAR(Border("LeftBorder").x, 1 - c.halfW, 1e-3) << c.w;
    EXPECT_NEAR(Border("RightBorder").x, 1 + c.halfW, 1e-3) << c.w;
    EXPECT_NEAR(Border("TopBorder").y, 2 + c.halfH, 1e-3) << c.w;
    EXPECT_NEAR(Border("BottomBorder").y, 2 - c.halfH, 1e-3) << c.w;
    // The design area (17.78 x 10) is always fully visible.
    EXPECT_GE(2 * c.halfW + 1e-3, 160.0f / 9);
    EXPECT_GE(2 * c.halfH + 1e-3, 10.0f);
  }
}

}  // namespace
