#pragma once
// Small builders shared by the menu, settings, help, opening and ending scenes: sprites, world
// texts and the sky scenery.
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game::scenekit {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

inline constexpr Color kInk = Color::Hex(0x3A2E45);
inline constexpr Color kPaper = Color::Hex(0xFFF8EC);

// Scenes start with game::MakeSceneFrame (game/Levels/Kit/SceneFrame.h): the camera with its
// screen fit and the screen borders.

engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& sprite, Vec3 position,
                                   int order = 0, SceneObject* parent = nullptr);
// Text sizes are given on the 1280 x 720 reference screen, as in the style guide.
engine::TextLabel* MakeLabel(const std::string& name, const std::string& text, Vec3 position, float referencePx,
                             Color color, SceneObject* parent = nullptr);
float ArtPixels(float referencePx);

// Horizontal mirror by the sign of the x scale, so that children and colliders turn with the
// picture.
void SetMirrored(SceneObject* o, bool mirrored);
bool IsMirrored(const SceneObject* o);
void FlipMirror(SceneObject* o);

// The day sky, hills and grass, wide enough for any landscape screen.
void MakeDayScenery(float groundTop = -3.6f, bool withGround = true);
// A few outlined clouds drifting slowly across the sky.
void MakeSceneryClouds();

}  // namespace game::scenekit
