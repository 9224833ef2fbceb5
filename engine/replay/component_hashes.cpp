// What each of the engine's components adds to the state hash of replays (state_hash.h).
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/flipbook.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/replay/state_hash.h"
#include "engine/ui/ui_element.h"

namespace engine {
namespace {

// A missing sprite writes a single zero. A present one is identified by its picture's name, region
// and pivot, not by its pixels.
void HashSprite(StateWriter& w, const SpritePtr& sprite) {
  // Puts a in the low half and b in the high half: (1, 2) becomes 0x0000000200000001. Going
  // through uint32_t stops a negative value from spreading its sign bits over the other half.
  auto pair = [](int a, int b) { return static_cast<uint32_t>(a) | (static_cast<uint64_t>(static_cast<uint32_t>(b)) << 32); };
  if (sprite) w.Str(sprite->name).U64(pair(sprite->x, sprite->y)).U64(pair(sprite->w, sprite->h)).V2(sprite->pivot);
  else w.U64(0);
}

// Shared by TextLabel and UIText, so a property added to TextContent needs adding only here to
// count for both.
void HashText(StateWriter& w, const TextContent& t) {
  w.Str(t.Text()).Rgba(t.GetColor()).Float(t.FontSize()).Bool(t.Bold()).Rgba(t.ShadowColor()).V2(t.ShadowOffset());
}

void HashElement(StateWriter& w, const UIElement& e) { w.V2(e.Size()).V2(e.Anchor()).Bool(e.RaycastTarget()); }

}  // namespace

// Layer in the low 32 bits, order in the high ones: layer 1 with order -1 gives
// 0xFFFFFFFF00000001. The layer's name is left out; its number is what gets hashed.
void Renderable::HashRenderable(StateHash& hash) const {
  hash.Part(StatePart::Render)
      .U64(static_cast<uint32_t>(sortingLayer_) | (static_cast<uint64_t>(static_cast<uint32_t>(sortingOrder_)) << 32));
}

// Changing what any HashState here writes changes the hashes that replays are checked against.
// kStateHashVersion is what lets DecodeReplay turn away replays hashed another way.
void SpriteRenderer::HashState(StateHash& hash) const {
  HashRenderable(hash);
  StateWriter w = hash.Part(StatePart::Render);
  HashSprite(w, sprite_);
  // flipX is bit 0 and flipY bit 1, so a sprite flipped both ways writes 3.
  w.Rgba(color_).U64(uint64_t{flipX_} | uint64_t{flipY_} << 1);
}

void TextLabel::HashState(StateHash& hash) const {
  HashRenderable(hash);
  StateWriter w = hash.Part(StatePart::Render);
  HashText(w, *this);
  w.Int(static_cast<int>(anchor_)).Int(static_cast<int>(align_)).Float(maxWidth_);
}

void LineRenderer::HashState(StateHash& hash) const {
  HashRenderable(hash);
  StateWriter w = hash.Part(StatePart::Render);
  // Hashing raw bytes relies on Vec3 being three floats without padding, which the static_assert
  // in MeshRenderer::HashState checks. Values that compare equal but differ in bits, such as 0.0
  // and -0.0, are different input.
  w.Bytes(points.data(), points.size() * sizeof(Vec3));
  w.Int(static_cast<int64_t>(points.size())).Float(startWidth).Float(endWidth).Rgba(startColor).Rgba(endColor);
  w.Bool(useWorldSpace).Bool(loop);
}

// A generated mesh still adds its array sizes and tint, so a change in its size shows even though
// its contents are skipped.
void MeshRenderer::HashState(StateHash& hash) const {
  HashRenderable(hash);
  StateWriter w = hash.Part(StatePart::Render);
  // Plain floats and ints, hashed by their bytes: the same bits as value by value.
  static_assert(sizeof(Vec3) == 3 * sizeof(float) && sizeof(Color) == 4 * sizeof(float));
  if (!generated) {
    w.Bytes(vertices.data(), vertices.size() * sizeof(Vec3));
    w.Bytes(colors.data(), colors.size() * sizeof(Color));
    w.Bytes(triangles.data(), triangles.size() * sizeof(int));
  }
  w.Bool(generated).Int(static_cast<int64_t>(vertices.size())).Int(static_cast<int64_t>(triangles.size())).Rgba(tint);
}

void Camera::HashState(StateHash& hash) const {
  hash.Part(StatePart::Render).Float(orthographicSize_).U64(cullingMask_).Float(depth_).Rgba(background_).Bool(clear_);
}

// Only the number of frames is written, not which sprites they are.
void FlipbookAnimation::HashState(StateHash& hash) const {
  hash.Part(StatePart::Render).Float(time_).Int(frame_).Bool(finished_).Float(speed).Bool(loop).Int(
      static_cast<int64_t>(frames.size()));
}

void UIImage::HashState(StateHash& hash) const {
  StateWriter w = hash.Part(StatePart::Render);
  HashElement(w, *this);
  HashSprite(w, sprite_);
  w.Rgba(color_).Bool(preserveAspect_);
}

void UIText::HashState(StateHash& hash) const {
  StateWriter w = hash.Part(StatePart::Render);
  HashElement(w, *this);
  HashText(w, *this);
  w.Int(static_cast<int>(alignment_)).Bool(wrap_);
}

void UIButton::HashState(StateHash& hash) const {
  StateWriter w = hash.Part(StatePart::Render);
  HashElement(w, *this);
  w.Bool(interactable_).Bool(pressed_).Float(pressedTint_);
}

void Collider2D::HashState(StateHash& hash) const {
  hash.Part(StatePart::Physics).Bool(IsTrigger()).V2(Offset());
}

void Rigidbody2D::HashState(StateHash& hash) const {
  StateWriter w = hash.Part(StatePart::Physics);
  w.Int(static_cast<int>(type_)).Bool(Simulated()).V2(Position()).Float(Rotation()).V2(Velocity());
  w.Float(AngularVelocity()).Float(gravityScale_).Float(mass_).Float(linearDrag_).Bool(freezeRotation_);
}

// The main voice is written only when hasMain_ is set, and that flag goes in before it. One-shots
// follow in list order with their count last, so the same sounds held in another order are
// different input. A missing clip is written as an empty name.
void AudioSource::HashState(StateHash& hash) const {
  StateWriter w = hash.Part(StatePart::Audio);
  auto voice = [&](const Voice& v) {
    w.Str(v.clip ? v.clip->Name() : std::string_view()).Float(v.pitch).Float(v.volumeScale).Bool(v.loop);
    w.Bool(v.paused).Double(v.startPosition).Double(v.startRealtime);
  };
  w.Str(clip_ ? clip_->Name() : std::string_view()).Float(volume_).Float(pitch_).Bool(loop_).Bool(hasMain_);
  if (hasMain_) voice(main_);
  for (const Voice& v : oneShots_) voice(v);
  w.Int(static_cast<int64_t>(oneShots_.size()));
}

}  // namespace engine
