#pragma once
// Scene objects described by value, every field with a default, so a builder names only what
// differs (C++20 designated initialisers, fields in the order below):
//
//   MakeObject({.name = "Cup", .sprite = "Levels/Level16/cup", .order = 101, .tag = "cup",
//               .layer = "Object", .collider = Fit::Box, .active = false});
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/render/text_label.h"
#include "game/TextMesh/SimpleTextMesh.h"

namespace game {

// A collider fitted to the sprite (or sized by hand with colliderSize).
enum class Fit { None, Box, Circle };
enum class Body { None, Static, Kinematic, Dynamic };

// A short text drawn with the built-in bitmap font (SimpleTextMesh) on the object, in the
// object's sorting layer, one order above its sprite.
struct TextDef {
  std::string text;
  Color32 color;
  float characterSize = 0.1f;  // world units per font pixel
  float weight = 0.5f;
  engine::TextAnchor anchor = engine::TextAnchor::Center;
  engine::Vec2 offset;
};

struct ObjectDef {
  std::string name = "Object";
  engine::SceneObject* parent = nullptr;
  engine::Vec3 position;            // local to the parent when there is one
  float rotation = 0;               // degrees about the screen's axis
  engine::Vec3 scale{1, 1, 1};
  std::string sprite;               // empty: no sprite
  std::string sortingLayer = "Default";
  int order = 0;
  engine::Color color = engine::Color::White();
  std::string tag;                  // empty: untagged
  std::string layer;                // physics layer by name; empty: the default layer
  Fit collider = Fit::None;
  bool trigger = false;
  engine::Vec2 colliderSize;        // zero: the sprite's size (a circle takes half its width)
  engine::Vec2 colliderOffset;
  Body body = Body::None;
  float gravityScale = 1;
  std::optional<TextDef> text;
  bool active = true;
};

engine::SceneObject* MakeObject(const ObjectDef& def);

}  // namespace game
