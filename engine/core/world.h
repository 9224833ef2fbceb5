/*
 * Forwards each call to the engine object that Engine::Get() returns and keeps no state here, so
 * lifetimes, delays and scene changes are decided by the engine. The plain functions are inline so
 * that several source files can include them without duplicate definitions.
 */
#pragma once
// Free functions on the running engine, for game code that reads like the rest of the game:
// CreateObject("Star"), Destroy(obj), Find("HardBorder"), FindObjectOfType<SoundManager>().
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {

inline SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr) {
  return Engine::Get().CreateObject(std::move(name), parent);
}
inline void Destroy(SceneObject* object, float delay = 0) { Engine::Get().Destroy(object, delay); }
// The pointer's static type picks the overload: a Component pointer lands here, a SceneObject
// pointer in the one above, which alone takes a delay.
inline void Destroy(Component* component) { Engine::Get().Destroy(component); }
inline void DontDestroyOnLoad(SceneObject* object) { Engine::Get().DontDestroyOnLoad(object); }
inline SceneObject* Find(std::string_view name) { return Engine::Get().Find(name); }
inline SceneObject* FindIgnoreCase(std::string_view name) { return Engine::Get().FindIgnoreCase(name); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Get().FindObjectsOfType<T>(includeInactive);
}
inline SceneObject* Instantiate(std::string_view path, Vec3 position, Quat rotation = {},
                                SceneObject* parent = nullptr) {
  return Engine::Get().Instantiate(path, position, rotation, parent);
}
inline bool LoadScene(std::string_view name) { return Engine::Get().LoadScene(name); }

}  // namespace engine
