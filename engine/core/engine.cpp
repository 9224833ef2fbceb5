/*
 * Runs one game world: it owns the scene objects, switches scenes, instantiates templates and
 * drives the frame. UpdateFrame moves the clocks, then calls Start, FixedUpdate, Update and
 * LateUpdate on the behaviours, with the subsystems' hooks in between. Destroy and LoadScene only
 * record a request; EndFrame, to be called after UpdateFrame, carries them out when no frame hook
 * is on the stack. While something is being built, Awake calls are held back until the outermost
 * construction ends. The lists of behaviours and pending destroys hold plain pointers into objects
 * that objects_ owns, so those entries must go before the objects are freed.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/scene_unload_hooks.h"
#include "engine/core/text_util.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// One engine at a time: the destructor clears the pointer, so another can be created afterwards.
Engine::Engine() {
  if (g_current) {
    std::fprintf(stderr, "fatal: a second engine was created while one is running\n");
    std::abort();
  }
  g_current = this;
}

Engine::~Engine() {
  // Tear down the world while the engine is still reachable from destructors.
  for (auto& o : objects_) MarkDestroyTree(o.get());
  // The roots are copied out first because DestroyNow erases from objects_, which would break a
  // loop running over it.
  std::vector<SceneObject*> roots;
  for (auto& o : objects_)
    if (!o->transform().Parent()) roots.push_back(o.get());
  for (SceneObject* r : roots) DestroyNow(r);
  objects_.clear();
  // Owned subsystems go after the objects: components detach from them on the way out.
  subsystems_.clear();
  while (!ownedSubsystems_.empty()) ownedSubsystems_.pop_back();
  // Cleared last, so hooks and subsystem destructors that run above can still call Get().
  g_current = nullptr;
}

Engine& Engine::Get() {
  if (!g_current) {
    std::fprintf(stderr, "fatal: no engine is running\n");
    std::abort();
  }
  return *g_current;
}

// Null when no engine exists, where Get() would abort.
Engine* Engine::Current() { return g_current; }

// ---------------------------------------------------------------- objects

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(std::move(name));
  SceneObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) raw->transform().SetParent(&parent->transform(), false);
  return raw;
}

// Sets flags only; no hook runs and nothing is freed here. DestroyNow repeats it to catch children
// added since the request.
void Engine::MarkDestroyTree(SceneObject* object) {
  object->MarkDestroyRequested();
  for (auto& c : object->components_) c->MarkDestroyRequested();
  for (Transform* child : object->transform().Children()) MarkDestroyTree(&child->sceneObject());
}

// A delay counts in game time: at time 10 a delay of 2.5 is due at 12.5, later in real time when
// timeScale is below 1. Until then the object is not marked and keeps running.
void Engine::Destroy(SceneObject* object, float delay) {
  if (!object || !object->Alive()) return;
  if (delay > 0) {
    delayedDestroys_.push_back({object, time_.time + delay});
    return;
  }
  if (object->DestroyRequested()) return;
  // Marked at once (with its children) so nothing of it runs again this frame.
  MarkDestroyTree(object);
  destroyQueue_.push_back(object);
}

// The component is marked at once, which stops its frame hooks, but it stays in its object until
// ProcessDestroyQueue.
void Engine::Destroy(Component* component) {
  if (!component || !component->Alive() || component->DestroyRequested()) return;
  component->MarkDestroyRequested();
  componentDestroyQueue_.push_back(component);
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  if (object->transform().Parent()) {
    // Only whole trees survive; keep the tree the object belongs to.
    object = &object->transform().Root()->sceneObject();
  }
  // SwitchScene reads this flag on roots only, so setting it on a child would have no effect.
  object->survivesSceneLoad_ = true;
}

// A linear scan in creation order: with duplicate names the oldest active object wins. Inactive
// objects and those waiting to be destroyed are not found.
SceneObject* Engine::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->DestroyRequested() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
  return nullptr;
}

SceneObject* Engine::FindIgnoreCase(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->DestroyRequested() && o->ActiveInHierarchy() && EqualsIgnoreCase(o->Name(), name)) return o.get();
  return nullptr;
}

void Engine::ComponentAttached(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
}

void Engine::AwakeBehaviour(Behaviour& b) {
  // Set before the call, so that if Awake switches the behaviour off or on, EffectiveChanged takes
  // its normal enable path instead of awaking it again. enableCalled_ then prevents a second
  // OnEnable below.
  b.awoken_ = true;
  b.Awake();
  if (b.Alive() && b.IsActiveAndEnabled() && !b.enableCalled_) {
    b.enableCalled_ = true;
    b.OnEnable();
  }
}

void Engine::EffectiveChanged(Component& c, bool active) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (!b->awoken_) {
      // Awake needs only an active object, not an enabled component. A disabled behaviour
      // therefore awakes here, and its OnEnable waits until it is enabled.
      if (b->sceneObject().ActiveInHierarchy() && !b->DestroyRequested()) {
        if (Constructing()) {
          // The state can change several times during one build; the behaviour is queued once.
          if (std::find(pendingAwake_.begin(), pendingAwake_.end(), b) == pendingAwake_.end())
            pendingAwake_.push_back(b);
        } else {
          AwakeBehaviour(*b);
        }
      }
      return;
    }
    // enableCalled_ keeps the hooks paired: OnDisable comes only after an OnEnable, and neither
    // repeats without the other in between.
    if (active && !b->enableCalled_) {
      b->enableCalled_ = true;
      b->OnEnable();
    } else if (!active && b->enableCalled_) {
      b->enableCalled_ = false;
      b->OnDisable();
    }
    return;
  }
  c.OnEffectiveChanged(active);
}

void Engine::EndConstruction() {
  if (constructionDepth_ == 0) return;
  // Constructions nest: at depth 2 the first end leaves 1 and returns, the second reaches 0 and
  // awakes everything queued by both.
  if (--constructionDepth_ > 0) return;
  while (!pendingAwake_.empty()) {
    std::vector<Behaviour*> batch;
    // Awake may queue more behaviours, so the list is emptied into a batch first and the outer
    // loop runs until no more arrive. Each entry is checked again because an earlier Awake may
    // have awoken, deactivated or destroyed it.
    batch.swap(pendingAwake_);
    for (Behaviour* b : batch)
      if (!b->awoken_ && !b->DestroyRequested() && b->sceneObject().ActiveInHierarchy()) AwakeBehaviour(*b);
  }
}

// Destroys a whole tree in phases: disable, OnDestroy everywhere, detach, unlink, free. OnDestroy
// runs for the entire tree before any component detaches, so a hook can still reach the others.
// Behaviours that never awoke get no OnDestroy.
void Engine::DestroyNow(SceneObject* object) {
  // Children first are detached with their parent; hooks see a consistent tree.
  MarkDestroyTree(object);
  object->RefreshActive();  // OnDisable for everything that was enabled
  // A flat list of the tree, parents ahead of their children, so the later phases do not depend on
  // links that are being cut.
  std::vector<SceneObject*> tree;
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    tree.push_back(o);
    for (Transform* c : o->transform().Children()) stack.push_back(&c->sceneObject());
  }
  for (SceneObject* o : tree)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->OnDestroy();
  for (SceneObject* o : tree) {
    for (auto& c : o->components_) {
      c->OnDetach();
      c->MarkDead();
    }
    for (size_t si = 0; si < subsystems_.size(); ++si) subsystems_[si]->ObjectDestroyed(*o);
    o->MarkDead();
  }
  object->transform().DetachFromParent();
  // The objects are freed in the order of objects_, not of the tree; cutting the links first
  // leaves no transform pointing at a freed child.
  for (SceneObject* o : tree) o->transform().children_.clear();
  // A destroy asked for and not yet done (the scene is replaced before the frame's safe point)
  // must not outlive the object it names.
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [](SceneObject* o) { return !o->Alive(); }),
                      destroyQueue_.end());
  // Must come before the erase from objects_: that one frees the behaviours, and this test reads
  // them.
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                   [](Behaviour* b) { return !b->Alive(); }),
                    behaviours_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<SceneObject>& o) { return !o->Alive(); }),
                 objects_.end());
}

void Engine::ProcessDestroyQueue() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    // The entry's reference turns empty when the object has already gone another way, for instance
    // with its scene. The index advances only when nothing was erased.
    if (!delayedDestroys_[i].object) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else if (delayedDestroys_[i].atGameTime <= time_.time) {
      SceneObject* o = delayedDestroys_[i].object.Get();
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      // Only queues the object; the loop below destroys it in this same call.
      Destroy(o);
    } else {
      ++i;
    }
  }
  // OnDestroy may ask for more destroys; bounded so a self-feeding chain cannot hang a frame.
  for (int round = 0; round < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    std::vector<Component*> comps;
    // Requests made by the hooks land in the emptied list and are handled in the next round. What
    // is left after 64 rounds stays queued for the next call.
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      if (!c->Alive()) continue;
      SceneObject& owner = c->sceneObject();
      if (owner.DestroyRequested()) continue;  // goes with its object
      owner.RefreshComponent(*c);
      if (auto* b = dynamic_cast<Behaviour*>(c); b && b->awoken_) b->OnDestroy();
      c->OnDetach();
      c->MarkDead();
      // Dropped from the hook list before the erase from the owner's list frees the component.
      behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), c), behaviours_.end());
      auto& list = owner.components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    std::vector<SceneObject*> objs;
    objs.swap(destroyQueue_);
    for (SceneObject* o : objs) {
      if (!o->Alive()) continue;
      // Only destroy tree roots of the queue; a queued child of a queued parent goes with it.
      bool ancestorQueued = false;
      // Destroying a child and then its parent queues both: the child is skipped here and goes
      // with the parent. In the opposite order the child is already marked, so Destroy never
      // queues it.
      for (Transform* p = o->transform().Parent(); p; p = p->Parent())
        if (std::find(objs.begin(), objs.end(), &p->sceneObject()) != objs.end()) ancestorQueued = true;
      if (!ancestorQueued) DestroyNow(o);
    }
  }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  // Registering a known name replaces its builder in place, so the scene keeps its build index.
  for (auto& s : scenes_)
    if (s.name == name) {
      s.builder = std::move(builder);
      return;
    }
  scenes_.push_back({std::move(name), std::move(builder)});
}

bool Engine::HasScene(std::string_view name) const { return SceneIndex(name) >= 0; }

int Engine::SceneIndex(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Engine::SceneName(int buildIndex) const {
  static const std::string empty;
  if (buildIndex < 0 || buildIndex >= SceneCount()) return empty;
  return scenes_[static_cast<size_t>(buildIndex)].name;
}

bool Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    LogError("scene '" + std::string(name) + "' does not exist; staying in '" + activeScene_ + "'");
    return false;
  }
  // The switch waits for EndFrame. A second request in the same frame replaces the first, while an
  // unknown name leaves an earlier request standing.
  pendingScene_ = std::string(name);
  return true;
}

bool Engine::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    LogError("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  return LoadScene(scenes_[static_cast<size_t>(buildIndex)].name);
}

bool Engine::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) {
    LogError("scene '" + std::string(name) + "' does not exist");
    return false;
  }
  // Drops an earlier LoadScene request, which would otherwise replace this scene at the next
  // EndFrame.
  pendingScene_.clear();
  SwitchScene(std::string(name));
  return true;
}

void Engine::OnSceneLoaded(std::function<void(const std::string&)> callback) {
  sceneLoadedCallbacks_.push_back(std::move(callback));
}

void Engine::SwitchScene(const std::string& name) {
  std::vector<SceneObject*> roots;
  for (auto& o : objects_)
    if (!o->transform().Parent() && !o->survivesSceneLoad_ && o->Alive()) roots.push_back(o.get());
  for (SceneObject* r : roots)
    if (r->Alive()) DestroyNow(r);
  // Finishes destroys that are still queued, including those asked for by the OnDestroy hooks just
  // run, before the subsystems hear that the scene is gone.
  ProcessDestroyQueue();
  for (size_t si = 0; si < subsystems_.size(); ++si) subsystems_[si]->SceneUnloaded();
  RunSceneUnloadHooks();
  activeScene_ = name;
  time_.timeSinceLevelLoad = 0;
  time_.sceneLoadRealtime = time_.realtimeSinceStartup;
  firstFrameAfterLoad_ = true;
  // Copied because the builder may register scenes, and growing scenes_ would move the function
  // being run. The index is valid: callers have checked the name and scenes are not removed.
  SceneBuilder builder = scenes_[static_cast<size_t>(SceneIndex(name))].builder;
  {
    // The scope ends with this block, so the new scene's Awake calls run before SceneLoaded and
    // the callbacks.
    ConstructionScope scope;
    if (builder) builder();
  }
  for (size_t si = 0; si < subsystems_.size(); ++si) subsystems_[si]->SceneLoaded();
  // A copy, so a callback may register another one; that one is first called at the next load.
  auto callbacks = sceneLoadedCallbacks_;
  for (auto& cb : callbacks) cb(name);
}

// ---------------------------------------------------------------- templates

void Engine::RegisterTemplate(std::string path, TemplateBuilder builder) {
  for (auto& t : templates_)
    if (t.path == path) {
      t.builder = std::move(builder);
      return;
    }
  templates_.push_back({std::move(path), std::move(builder)});
}

bool Engine::HasTemplate(std::string_view path) const {
  return std::any_of(templates_.begin(), templates_.end(), [&](auto& t) { return t.path == path; });
}

SceneObject* Engine::Instantiate(std::string_view path) {
  auto it = std::find_if(templates_.begin(), templates_.end(), [&](auto& t) { return t.path == path; });
  if (it == templates_.end() || !it->builder) {
    LogError("no template at resource path '" + std::string(path) + "'");
    return nullptr;
  }
  TemplateBuilder builder = it->builder;  // the builder may register more templates
  ConstructionScope scope;
  return builder();
}

SceneObject* Engine::Instantiate(std::string_view path, Vec3 position, Quat rotation, SceneObject* parent) {
  auto it = std::find_if(templates_.begin(), templates_.end(), [&](auto& t) { return t.path == path; });
  if (it == templates_.end() || !it->builder) {
    LogError("no template at resource path '" + std::string(path) + "'");
    return nullptr;
  }
  TemplateBuilder builder = it->builder;
  ConstructionScope scope;
  SceneObject* obj = builder();
  if (!obj) return nullptr;
  // Parent and pose are set inside the construction scope, so Awake already sees the object in its
  // final place.
  if (parent) obj->transform().SetParent(&parent->transform(), false);
  obj->transform().SetPosition(position);
  obj->transform().SetRotation(rotation);
  return obj;
}

SceneObject* Engine::CloneRecursive(const SceneObject& original, SceneObject* parent) {
  SceneObject* copy = CreateObject(original.Name(), parent);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform().SetLocalPosition(original.transform().LocalPosition());
  copy->transform().SetLocalRotation(original.transform().LocalRotation());
  copy->transform().SetLocalScale(original.transform().LocalScale());
  // activeSelf_ was written directly, so the effective state has to be worked out again before
  // components join.
  copy->RefreshActive();
  for (auto& c : original.components_) {
    if (c->DestroyRequested()) continue;
    if (auto cloned = c->Clone()) {
      // Copied before attaching, so a disabled component does not join as an enabled one.
      cloned->enabled_ = c->enabled_;
      copy->AddExisting(std::move(cloned));
    } else {
      LogWarning("clone of '" + original.Name() + "' leaves out a component that cannot be copied");
    }
  }
  for (Transform* child : original.transform().Children())
    if (!child->sceneObject().DestroyRequested()) CloneRecursive(child->sceneObject(), copy);
  return copy;
}

SceneObject* Engine::Clone(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  ConstructionScope scope;
  SceneObject* copy = CloneRecursive(original, parent);
  // Only the top object is renamed, "Coin" to "Coin(Clone)"; its children keep their names. The
  // given pose replaces the copied one, while the scale stays.
  copy->SetName(original.Name() + "(Clone)");
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(rotation);
  return copy;
}

// ---------------------------------------------------------------- frame

void Engine::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    LogWarning("ignoring screen size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  // screenVersion_ rises only on a real change, so comparing it with a remembered value tells
  // whether the size changed.
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = width;
  screenHeight_ = height;
  ++screenVersion_;
}

// Subsystems may be added from inside a hook (a service created on first use by a button
// listener, say), so the hook loops walk the list by index.
void Engine::AddSubsystem(Subsystem* subsystem) {
  if (subsystem && std::find(subsystems_.begin(), subsystems_.end(), subsystem) == subsystems_.end())
    subsystems_.push_back(subsystem);
}

void Engine::RemoveSubsystem(Subsystem* subsystem) {
  subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), subsystem), subsystems_.end());
}

void Engine::UpdateFrame(double realDeltaSeconds) {
  double raw = realDeltaSeconds;
  if (!std::isfinite(raw) || raw < 0) {
    LogWarning("ignoring a frame time of " + std::to_string(raw) + " s");
    raw = 0;
  }
  time_.realtimeSinceStartup += raw;
  // A long stall is cut for the game but not for the real-time clock: with a maximum of 0.1, a 2 s
  // frame adds 2 to realtimeSinceStartup and gives a dt of 0.1. A timeScale of 0.5 then makes
  // deltaTime 0.05.
  float dt = static_cast<float>(std::min<double>(raw, time_.maximumDeltaTime));
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  if (firstFrameAfterLoad_) {
    firstFrameAfterLoad_ = false;  // the first frame of a scene starts its clock at zero
  } else {
    time_.timeSinceLevelLoad += time_.deltaTime;
  }
  ++time_.frameCount;

  input_.BeginFrame();
  input_.Sensors().Update(dt);
  for (size_t si = 0; si < subsystems_.size(); ++si) subsystems_[si]->BeginFrame();

  // Asked right before each hook, because an earlier hook in the same pass may have disabled or
  // destroyed the behaviour.
  auto runnable = [](Behaviour* b) { return b->Alive() && !b->DestroyRequested() && b->IsActiveAndEnabled(); };

  // Start, for everything that has not started yet (objects created last frame included).
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    // The size is read anew each time, so behaviours that join during a Start are started in this
    // same pass.
    Behaviour* b = behaviours_[i];
    if (runnable(b) && b->awoken_ && !b->started_) {
      b->started_ = true;
      b->Start();
    }
  }

  time_.fixedAccumulator += time_.deltaTime;
  int steps = 0;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the next
  // frame. The small tolerance keeps a rounding error from delaying a step that is due.
  while (time_.fixedAccumulator + 1e-7 >= time_.fixedDeltaTime && steps < 8) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    ++steps;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
      if (runnable(behaviours_[i]) && behaviours_[i]->started_) behaviours_[i]->FixedUpdate();
    for (size_t si = 0; si < subsystems_.size(); ++si) subsystems_[si]->FixedStep(time_.fixedDeltaTime);
  }
  // At the limit the remaining time is dropped, so slow frames do not pile up ever more steps:
  // with 0.2 accumulated and a step of 0.02, eight steps use 0.16 and 0.04 is lost.
  if (steps == 8) time_.fixedAccumulator = 0;

  // A behaviour added from here on has not started, so its first Update comes next frame, after
  // its Start.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (runnable(behaviours_[i]) && behaviours_[i]->started_) behaviours_[i]->Update();
  for (size_t si = 0; si < subsystems_.size(); ++si) subsystems_[si]->AfterUpdate();

  n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (runnable(behaviours_[i]) && behaviours_[i]->started_) behaviours_[i]->LateUpdate();
  for (size_t si = 0; si < subsystems_.size(); ++si) subsystems_[si]->AfterLateUpdate();
}

void Engine::EndFrame() {
  ProcessDestroyQueue();
  if (!pendingScene_.empty()) {
    std::string next;
    // Emptied before the switch, so a LoadScene called while the new scene awakes is kept for the
    // next EndFrame.
    next.swap(pendingScene_);
    SwitchScene(next);
  }
}

void Engine::SetFocus(bool hasFocus) {
  if (!hasFocus) input_.CancelAllTouches();
  // The hooks may destroy behaviours or add new ones, so this walks a copy of references that turn
  // empty when their target dies. Disabled and inactive behaviours are told too, provided they
  // have awoken.
  std::vector<Ref<Behaviour>> all(behaviours_.begin(), behaviours_.end());
  for (auto& b : all)
    if (b && b->awoken_ && !b->DestroyRequested()) b->OnApplicationFocus(hasFocus);
}

void Engine::SetPaused(bool paused) {
  std::vector<Ref<Behaviour>> all(behaviours_.begin(), behaviours_.end());
  for (auto& b : all)
    if (b && b->awoken_ && !b->DestroyRequested()) b->OnApplicationPause(paused);
}

}  // namespace engine
