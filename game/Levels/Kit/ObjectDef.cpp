/*
 * Builds one scene object from a definition, adding only the components it asks for. Transform,
 * tag and layer are set first, then sprite, body, collider and text; the sprite comes before the
 * collider because its local size is the fallback for the collider's. An unknown layer or a
 * collider with no usable size is logged and the object is still returned. Deactivation comes
 * last, once everything is attached.
 */
#include "game/Levels/Kit/ObjectDef.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

// Body::None would fall into the Dynamic default, but MakeObject filters it out before calling.
engine::RigidbodyType2D BodyType(Body body) {
  switch (body) {
    case Body::Static: return engine::RigidbodyType2D::Static;
    case Body::Kinematic: return engine::RigidbodyType2D::Kinematic;
    default: return engine::RigidbodyType2D::Dynamic;
  }
}

// A size of zero on both axes means "fit the sprite". A circle takes half the width as its radius
// and ignores the height, so a 2 by 3 sprite gives a radius of 1.
void AddCollider(engine::SceneObject* o, const ObjectDef& def, engine::Vec2 spriteSize) {
  engine::Vec2 size = def.colliderSize;
  if (size.x == 0 && size.y == 0) size = spriteSize;
  if (size.x <= 0 && size.y <= 0) engine::LogWarning(def.name + ": a fitted collider needs a sprite or a size");
  engine::Collider2D* collider = nullptr;
  if (def.collider == Fit::Box) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    collider = box;
  } else {
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(size.x / 2);
    collider = circle;
  }
  collider->SetOffset(def.colliderOffset);
  collider->SetTrigger(def.trigger);
}

}  // namespace

engine::SceneObject* MakeObject(const ObjectDef& def) {
  engine::SceneObject* o = engine::CreateObject(def.name, def.parent);
  // With a parent the position is local to it; without one it is a world position.
  if (def.parent) o->transform().SetLocalPosition(def.position);
  else o->transform().SetPosition(def.position);
  if (def.rotation != 0) o->transform().SetLocalEulerAngles({0, 0, def.rotation});
  o->transform().SetLocalScale(def.scale);
  if (!def.tag.empty()) o->SetTag(def.tag);
  if (!def.layer.empty()) {
    int layer = engine::Layers::NameToLayer(def.layer);
    if (layer < 0) engine::LogError(def.name + ": no physics layer named '" + def.layer + "'");
    else o->SetLayer(layer);
  }

  engine::Vec2 spriteSize;
  if (!def.sprite.empty()) {
    auto* sprite = o->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get(def.sprite));
    sprite->SetSortingLayer(def.sortingLayer);
    sprite->SetSortingOrder(def.order);
    sprite->SetColor(def.color);
    spriteSize = sprite->LocalSize();
  }
  if (def.body != Body::None) {
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(BodyType(def.body));
    body->SetGravityScale(def.gravityScale);
  }
  if (def.collider != Fit::None) AddCollider(o, def, spriteSize);
  if (def.text) {
    auto* mesh = o->AddComponent<engine::MeshRenderer>();
    mesh->SetSortingLayer(def.sortingLayer);
    // Text on an object with a sprite is drawn one order above it, so order 5 puts the text at 6;
    // without a sprite it keeps 5.
    mesh->SetSortingOrder(def.order + (def.sprite.empty() ? 0 : 1));
    auto* text = o->AddComponent<SimpleTextMesh>();
    text->text = def.text->text;
    text->color = def.text->color;
    text->characterSize = def.text->characterSize;
    text->weight = def.text->weight;
    text->anchor = def.text->anchor;
    text->offset = def.text->offset;
  }
  if (!def.active) o->SetActive(false);
  return o;
}

}  // namespace game
