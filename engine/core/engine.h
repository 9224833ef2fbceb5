#pragma once
// The running game world: every scene object, the behaviours in creation order, the clocks,
// the input of the frame, the registries of scenes and templates, and the frame loop.
// One engine exists at a time; game code reaches it through the free functions in world.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

using SceneBuilder = std::function<void()>;
using TemplateBuilder = std::function<SceneObject*()>;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine in use; aborts with a clear message when there is none.
  static Engine& Get();
  static Engine* Current();

  // --- scene objects ---
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Deferred to the frame's safe point; delay is in game time.
  void Destroy(SceneObject* object, float delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(SceneObject* object);
  // Active objects only, creation order.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindIgnoreCase(std::string_view name) const;
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (!o->DestroyRequested() && (includeInactive || o->ActiveInHierarchy()))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (!o->DestroyRequested() && (includeInactive || o->ActiveInHierarchy()))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }

  // While a scene or a template is being built, Awake waits until the build is complete so
  // that every field set by the builder is in place when it runs.
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  bool Constructing() const { return constructionDepth_ > 0; }

  // --- scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  const std::string& SceneName(int buildIndex) const;
  int SceneIndex(std::string_view name) const;
  // Replaces the current scene at the end of this frame. False (and a log line) when unknown.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Replaces the current scene at once; for start-up and tests, never inside a frame.
  bool LoadSceneNow(std::string_view name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool SceneLoadPending() const { return !pendingScene_.empty(); }
  // Called after every scene load with the new scene's name.
  void OnSceneLoaded(std::function<void(const std::string&)> callback);

  // --- templates (resource paths) ---
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // A new copy of the template, or null (and a log line) when the path is unknown.
  SceneObject* Instantiate(std::string_view path, Vec3 position, Quat rotation = {},
                           SceneObject* parent = nullptr);
  SceneObject* Instantiate(std::string_view path);
  // A copy of an existing object and its children; components that cannot be copied are
  // left out (logged).
  SceneObject* Clone(const SceneObject& original, Vec3 position, Quat rotation = {},
                     SceneObject* parent = nullptr);

  // --- frame ---
  // Runs one frame of `realDeltaSeconds` of real time: everything up to and including the
  // late update. The backend renders after it, then calls EndFrame.
  void UpdateFrame(double realDeltaSeconds);
  // The frame's safe point: deferred destroys, then a pending scene load.
  void EndFrame();
  // UpdateFrame + EndFrame.
  void RunFrame(double realDeltaSeconds) {
    UpdateFrame(realDeltaSeconds);
    EndFrame();
  }
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // What the backend hands the engine (input, frame times, sensors) goes to `tap` too; null stops it.
  void SetFrameTap(FrameTap* tap) {
    tap_ = tap;
    input_.SetTap(tap);
  }
  FrameTap* Tap() const { return tap_; }

  TimeState& time() { return time_; }
  InputState& input() { return input_; }

  // Screen size in pixels, set by the backend (and on every resize).
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);
  int ScreenVersion() const { return screenVersion_; }

  // Subsystems added here are not owned; the owner removes them before destroying them.
  void AddSubsystem(Subsystem* subsystem);
  void RemoveSubsystem(Subsystem* subsystem);
  template <class T>
  T* GetSubsystem() const {
    for (Subsystem* s : subsystems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }
  // The subsystem of type T, created (owned by the engine, added last) on first use. Modules whose
  // components need a service (physics) use this so that it exists whenever an engine does; the
  // engine destroys it after the scene objects are gone.
  template <class T>
  T& EnsureSubsystem() {
    if (T* t = GetSubsystem<T>()) return *t;
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    ownedSubsystems_.push_back(std::move(owned));
    AddSubsystem(raw);
    return *raw;
  }

  // Called by SceneObject when a component joins or an object's active state changes.
  void ComponentAttached(Component& c);
  void EffectiveChanged(Component& c, bool active);

 private:
  void DestroyNow(SceneObject* object);
  void MarkDestroyTree(SceneObject* object);
  void ProcessDestroyQueue();
  void SwitchScene(const std::string& name);
  void AwakeBehaviour(Behaviour& b);
  SceneObject* CloneRecursive(const SceneObject& original, SceneObject* parent);

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  struct TemplateEntry {
    std::string path;
    TemplateBuilder builder;
  };
  struct DelayedDestroy {
    Ref<SceneObject> object;
    double atGameTime;
  };

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingAwake_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<SceneEntry> scenes_;
  std::vector<TemplateEntry> templates_;
  std::vector<Subsystem*> subsystems_;
  std::vector<std::unique_ptr<Subsystem>> ownedSubsystems_;
  std::vector<std::function<void(const std::string&)>> sceneLoadedCallbacks_;
  std::string activeScene_;
  std::string pendingScene_;
  int constructionDepth_ = 0;
  bool firstFrameAfterLoad_ = false;
  bool quitRequested_ = false;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  int screenVersion_ = 0;
  TimeState time_;
  InputState input_;
  FrameTap* tap_ = nullptr;
};

// RAII form of Begin/EndConstruction.
class ConstructionScope {
 public:
  ConstructionScope() { Engine::Get().BeginConstruction(); }
  ~ConstructionScope() { Engine::Get().EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
