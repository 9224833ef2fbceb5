// Hook order, deferred destroy and scene loads of the engine core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

// Hook calls of all Recorders in one list, so a test can check the order across objects and not
// just within one.
std::vector<std::string> g_log;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { g_log.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_log.push_back(tag_ + ".Start"); }
  void Update() override {
    g_log.push_back(tag_ + ".Update");
    // Called after the log line, so hooks set off by the callback are listed behind this Update.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { g_log.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(tag_ + ".OnDestroy"); }
  std::function<void()> onUpdate;

 private:
  std::string tag_;
};

// Each test gets a new fixture and with it a new Engine, but g_log is global and has to be emptied
// by SetUp.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  void Frame() { engine.RunFrame(1.0 / 60); }
  Engine engine;
};

TEST_F(EngineTest, HooksRunInFrameOrderAndObjectsCreatedMidFrameStartBeforeTheirFirstUpdate) {
  Recorder* a = nullptr;
  engine.RegisterScene("S", [&] {
    a = CreateObject("a")->AddComponent<Recorder>("a");
    CreateObject("b")->AddComponent<Recorder>("b");
  });
  engine.LoadSceneNow("S");
  // Awake waits until the whole scene is built, then runs in creation order.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  g_log.clear();
  bool spawned = false;
  a->onUpdate = [&] {
    // The callback runs in every Update of a; without the flag it would create another c each
    // frame.
    if (spawned) return;
    spawned = true;
    CreateObject("c")->AddComponent<Recorder>("c");
  };
  Frame();
  // c wakes at once, inside a's Update and so before b's, but gets no Start, Update or LateUpdate
  // until the next frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "c.Awake", "c.OnEnable",
                                             "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  g_log.clear();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                             "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectsWakeOnFirstActivation) {
  SceneObject* parent = nullptr;
  engine.RegisterScene("S", [&] {
    parent = CreateObject("parent");
    parent->SetActive(false);
    CreateObject("child", parent)->AddComponent<Recorder>("child");
  });
  engine.LoadSceneNow("S");
  Frame();
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(Find("child"), nullptr);  // find sees active objects only
  parent->SetActive(true);
  // Activation wakes the child inside SetActive, with no frame run in between; Start is missing
  // because it waits for one.
  EXPECT_EQ(g_log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  ASSERT_NE(Find("child"), nullptr);
  EXPECT_TRUE(Find("child")->ActiveInHierarchy());
}

TEST_F(EngineTest, DestroyDuringIterationIsDeferredToTheSafePoint) {
  std::vector<Recorder*> rs;
  engine.RegisterScene("S", [&] {
    for (int i = 0; i < 4; ++i) rs.push_back(CreateObject("o" + std::to_string(i))->AddComponent<Recorder>(std::to_string(i)));
  });
  engine.LoadSceneNow("S");
  Frame();
  Ref<SceneObject> victim = &rs[2]->sceneObject();
  Ref<SceneObject> self = &rs[1]->sceneObject();
  // o2 comes later in the update order and loses this frame's Update; o1 is already in its Update
  // and loses only LateUpdate. Teardown follows the order of the Destroy calls, so 2 goes before
  // 1.
  rs[1]->onUpdate = [&] {
    Destroy(victim.Get());
    Destroy(self.Get());
    Destroy(self.Get());  // twice is harmless
  };
  g_log.clear();
  Frame();
  // Destroyed objects stop receiving hooks at once; the teardown happens at the safe point.
  EXPECT_EQ(g_log, (std::vector<std::string>{"0.Update", "1.Update", "3.Update", "0.LateUpdate", "3.LateUpdate",
                                             "2.OnDisable", "2.OnDestroy", "1.OnDisable", "1.OnDestroy"}));
  EXPECT_FALSE(victim);
  EXPECT_FALSE(self);
  EXPECT_EQ(engine.Objects().size(), 2u);
}

TEST_F(EngineTest, DestroyingAParentTakesItsChildrenAndDelayedDestroyWaitsInGameTime) {
  SceneObject* parent = nullptr;
  SceneObject* lone = nullptr;
  engine.RegisterScene("S", [&] {
    parent = CreateObject("p");
    CreateObject("c", parent);
    lone = CreateObject("lone");
  });
  engine.LoadSceneNow("S");
  // References rather than plain pointers: they turn false once the object is gone, while parent
  // and lone would dangle.
  Ref<SceneObject> child = parent->transform().GetChild(0) ? &parent->transform().GetChild(0)->sceneObject() : nullptr;
  Ref<SceneObject> loneRef = lone;
  Destroy(parent);
  Destroy(lone, 0.5f);
  Frame();
  EXPECT_FALSE(child);
  EXPECT_TRUE(loneRef);
  Time::SetTimeScale(0);
  // Sixty frames are a full second of real time, twice the delay, yet no game time passes.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(loneRef) << "a delayed destroy waits in game time";
  Time::SetTimeScale(1);
  // 31 / 60 is about 0.517 s, just past the 0.5 s delay.
  for (int i = 0; i < 31; ++i) Frame();
  EXPECT_FALSE(loneRef);
}

TEST_F(EngineTest, SceneLoadKeepsSurvivorsDropsTheRestAndRestartsTheSceneClock) {
  engine.RegisterScene("First", [&] {
    SceneObject* keeper = CreateObject("keeper");
    CreateObject("keeperChild", keeper);
    DontDestroyOnLoad(keeper);
    CreateObject("local");
  });
  engine.RegisterScene("Second", [&] { CreateObject("fresh"); });
  engine.LoadSceneNow("First");
  for (int i = 0; i < 30; ++i) Frame();
  // The first frame of a scene reads 0, so 30 frames make 29 steps.
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 29.0 / 60, 1e-6);
  EXPECT_TRUE(LoadScene("Second"));
  EXPECT_NE(Find("local"), nullptr) << "the load waits for the end of the frame";
  Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "Second");
  EXPECT_EQ(Find("local"), nullptr);
  EXPECT_NE(Find("keeper"), nullptr);
  EXPECT_NE(Find("keeperChild"), nullptr);
  EXPECT_NE(Find("fresh"), nullptr);
  // The load took place at the end of the previous frame, so this is the new scene's first one and
  // its clock reads 0 again.
  Frame();
  EXPECT_DOUBLE_EQ(Time::TimeSinceLevelLoad(), 0.0);
  Frame();
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 1.0 / 60, 1e-6);

  // An unknown name is refused at once and leaves the running scene in place.
  EXPECT_FALSE(LoadScene("Nowhere"));
  Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "Second");
}

TEST_F(EngineTest, ASceneLoadedAtOnceDropsDestroysStillQueuedForTheOldOne) {
  // Objects asked to go while the scene is built (a copy made only to be measured, say), then
  // the scene replaced before any frame reached its safe point: a test's, tool's or replay's
  // restart, into the same scene or another.
  engine.RegisterScene("S", [&] {
    SceneObject* parent = CreateObject("parent");
    Destroy(CreateObject("child", parent));
    Destroy(CreateObject("probe"));
    CreateObject("kept")->AddComponent<Recorder>("kept");
  });
  engine.RegisterScene("T", [&] { CreateObject("fresh"); });
  // Each load leaves destroys queued for its own child and probe, and the next load replaces those
  // objects with no frame in between. The Frame that follows must carry out the last load's
  // requests and not touch objects already gone.
  engine.LoadSceneNow("S");
  engine.LoadSceneNow("S");
  engine.LoadSceneNow("S");
  Frame();
  EXPECT_EQ(Find("probe"), nullptr);
  EXPECT_EQ(Find("child"), nullptr);
  EXPECT_NE(Find("kept"), nullptr);
  EXPECT_NE(Find("parent"), nullptr);
  // The same with a change of scene: the request for parent is still queued when T replaces S.
  Destroy(Find("parent"));
  engine.LoadSceneNow("T");
  Frame();
  EXPECT_EQ(Find("parent"), nullptr);
  EXPECT_EQ(Find("kept"), nullptr);
  EXPECT_NE(Find("fresh"), nullptr);
}

TEST_F(EngineTest, TimeSinceSceneLoadFollowsTheTimeScaleAndHugeFramesAreClamped) {
  engine.RegisterScene("S", [] {});
  engine.LoadSceneNow("S");
  Frame();
  Time::SetTimeScale(0);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_DOUBLE_EQ(Time::TimeSinceLevelLoad(), 0.0);
  // Real time counts all 121 frames, the first one included, while the scene clock stays at 0.
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 121.0 / 60, 1e-9);
  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) Frame();
  // 60 frames at half speed: 60 / 60 * 0.5 = 0.5 s.
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.5, 1e-4);
  Time::SetTimeScale(-3);  // refused
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  Time::SetTimeScale(1);
  engine.RunFrame(5.0);  // a stall
  EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
  // A frame length that is not a number counts as no time, so it cannot spread into the clocks.
  engine.RunFrame(std::nan(""));
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
}

TEST_F(EngineTest, TemplatesAndClones) {
  engine.RegisterTemplate("Prefabs/star", [] {
    SceneObject* star = CreateObject("star");
    star->AddComponent<Recorder>("star");
    EXPECT_TRUE(g_log.empty()) << "Awake must wait until the template is built";
    return star;
  });
  engine.RegisterScene("S", [] {});
  engine.LoadSceneNow("S");
  // Instantiate builds, places and wakes the object before it returns; no frame is run in this
  // test.
  SceneObject* s = Instantiate("Prefabs/star", {1, 2, 0});
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->transform().Position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(g_log, (std::vector<std::string>{"star.Awake", "star.OnEnable"}));
  EXPECT_EQ(Instantiate("Prefabs/none", {}), nullptr);
  s->SetLayer(8);
  // The kid stands at {1, 3, 0} in the world. The clone keeps its local {0, 1, 0}, so under a copy
  // at {5, 0, 0} it must be at {5, 1, 0}.
  CreateObject("kid", s)->transform().SetLocalPosition({0, 1, 0});
  SceneObject* copy = engine.Clone(*s, {5, 0, 0});
  EXPECT_EQ(copy->Name(), "star(Clone)");
  EXPECT_EQ(copy->Layer(), 8);
  ASSERT_EQ(copy->transform().ChildCount(), 1);
  EXPECT_EQ(copy->transform().GetChild(0)->Position(), (Vec3{5, 1, 0}));
}

}  // namespace
