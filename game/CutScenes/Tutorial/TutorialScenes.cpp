// The help scenes: coloured panels on the day sky, each with the cat, a phone and a mark. Where
// the simulated phone stands in for a real one they show the desktop's keys, stick and mouse.
#include "game/CutScenes/Tutorial/TutorialScenes.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Controllers/TiltSensors.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/CutScenes/Tutorial/ContinueCue.h"
#include "game/CutScenes/Tutorial/DesktopTiltDemo.h"
#include "game/CutScenes/Tutorial/HelpTilt.h"
#include "game/CutScenes/Tutorial/TapSmartphone.h"
#include "game/Languages/Lang.h"
#include "game/Levels/Kit/SceneFrame.h"

namespace game {

using namespace scenekit;
using engine::SpriteRenderer;
using engine::Sprites;

namespace {

// Drawing order from back to front: the panel lies under the phone, then come the cat and the
// mark.
constexpr int kPanelOrder = 10;
constexpr int kPictureOrder = 20;
constexpr int kCatOrder = 25;
constexpr int kMarkOrder = 30;

// Final colours: light panels so the marks in the full tone stand out on them.
constexpr Color kRedPanel = Color::Hex(0xFFA3A8);
constexpr Color kRedMark = Color::Hex(0xFF5C64);
constexpr Color kGreenPanel = Color::Hex(0xA3EDBE);
constexpr Color kGreenMark = Color::Hex(0x2E9E57);

// The colour given here is the final one. The help scene reads it when it starts, hides the panel
// and later fades back to it.
SpriteRenderer* Panel(const char* name, Vec3 p, Vec3 scale, Color c) {
  SpriteRenderer* s = MakeSprite(name, "Help/panel", p, kPanelOrder);
  s->transform().SetLocalScale(scale);
  s->SetColor(c);
  return s;
}

SpriteRenderer* Mark(const char* name, const char* sprite, Vec3 p, Color c) {
  SpriteRenderer* s = MakeSprite(name, sprite, p, kMarkOrder);
  s->transform().SetLocalScale({0.55f, 0.55f, 1});
  s->SetColor(c);
  return s;
}

SpriteRenderer* ContinueHint() { return MakeContinueCue(kMarkOrder); }

void TapIcon(const std::string& folder, Vec3 p, float scale) {
  std::vector<engine::SpritePtr> frames = Sprites::Frames(folder);
  SpriteRenderer* s = MakeSprite("TapSmartphone", folder + "/00", p, kPictureOrder);
  s->transform().SetLocalScale({scale, scale, 1});
  auto* tap = s->sceneObject().AddComponent<TapSmartphone>();
  tap->Sprites = frames;
  tap->Renderer = s;
  tap->FrameSeconds = 0.35f;
  // Keeps tapping for as long as anyone watches.
  tap->MaxLoop = 1 << 20;
}

// A short line under the desktop's controls, in the panel's ink; smaller in the languages
// whose line would run past the panel.
void Caption(const std::string& text, Vec3 p, float maxWidth) {
  engine::TextLabel* label = MakeLabel("DesktopCaption", text, p, 30, kInk);
  label->SetSortingOrder(kMarkOrder);
  float width = label->LocalSize().x;
  if (width > maxWidth) label->SetFontSize(label->FontSize() * maxWidth / width);
}

SpriteRenderer* Key(const char* name, float x, float y) {
  SpriteRenderer* s = MakeSprite(name, std::string("Help/") + name, {x, y, 0}, kMarkOrder);
  s->transform().SetLocalScale({0.95f, 0.95f, 1});
  return s;
}

// The right way on a desktop: the phone leans with the arrow keys, A and D, or a stick.
void DesktopTiltControls(HelpTilt& help, SpriteRenderer* phone, float x) {
  phone->transform().SetLocalPosition({x, 1.75f, 1});
  phone->transform().SetLocalScale({1.5f, 1.5f, 1});
  auto* demo = phone->sceneObject().AddComponent<DesktopTiltDemo>();
  demo->Phone = &phone->sceneObject();
  constexpr float kRow = 0.1f;
  demo->LeftArrow = Key("key_left", x - 2.9f, kRow);
  demo->RightArrow = Key("key_right", x - 1.95f, kRow);
  MakeSprite("Or", "Help/or_slash", {x - 1.22f, kRow, 0}, kMarkOrder)->transform().SetLocalScale({0.8f, 0.8f, 1});
  demo->KeyA = Key("key_a", x - 0.5f, kRow);
  demo->KeyD = Key("key_d", x + 0.45f, kRow);
  MakeSprite("Or", "Help/or_slash", {x + 1.18f, kRow, 0}, kMarkOrder)->transform().SetLocalScale({0.8f, 0.8f, 1});
  MakeSprite("StickBase", "Help/stick_base", {x + 2.2f, kRow, 0}, kMarkOrder)->transform().SetLocalScale({1.05f, 1.05f, 1});
  SpriteRenderer* cap = MakeSprite("StickCap", "Help/stick_cap", {x + 2.2f, kRow + 0.01f, 0}, kMarkOrder + 1);
  cap->transform().SetLocalScale({1.05f, 1.05f, 1});
  demo->StickCap = &cap->sceneObject();
  Caption(Lang::Get().TiltWithKeys(), {x, -0.75f, 0}, 6.8f);
  help.GreenCat->transform().SetLocalPosition({x, -2.15f, 0});
  help.GreenCat->transform().SetLocalScale({1.0f, 1.0f, 1});
}

}  // namespace

void BuildHelpTiltScene() {
  MakeSceneFrame();
  MakeDayScenery();
  MakeSceneryClouds();
  auto* help = engine::CreateObject("HelpTilt")->AddComponent<HelpTilt>();

  // The wrong way: tipping the phone towards and away.
  help->RedBackground = Panel("RedBackground", {-4.2f, 0.15f, 5}, {0.98f, 1.2f, 1}, kRedPanel);
  help->RedIcon = Mark("RedIcon", "Help/mark_wrong", {-7.25f, 2.85f, 0}, kRedMark);
  SpriteRenderer* pitch = MakeSprite("PhonePitch", "Help/phone_pitch", {-4.2f, 1.05f, 1}, kPictureOrder);
  pitch->transform().SetLocalScale({0.95f, 0.95f, 1});
  help->RedCat = MakeSprite("RedCat", "Characters/cat_sad", {-4.2f, -1.75f, 0}, kCatOrder);
  help->RedCat->transform().SetLocalScale({1.3f, 1.3f, 1});

  // The right way: turning it like a steering wheel.
  help->GreenBackground = Panel("GreenBackground", {4.2f, 0.15f, 5}, {0.98f, 1.2f, 1}, kGreenPanel);
  help->GreenIcon = Mark("GreenIcon", "Help/mark_right", {7.25f, 2.85f, 0}, kGreenMark);
  SpriteRenderer* phone = MakeSprite("Smartphone", "Icons/tilt/01", {4.2f, 1.05f, 1}, kPictureOrder);
  phone->transform().SetLocalScale({1.9f, 1.9f, 1});
  help->Smartphone = phone;
  help->GreenCat = MakeSprite("GreenCat", "Characters/cat_happy", {4.2f, -1.75f, 0}, kCatOrder);
  help->GreenCat->transform().SetLocalScale({1.3f, 1.3f, 1});
  if (tilt::SimulatedDevice()) {
    DesktopTiltControls(*help, phone, 4.2f);
  } else {
    auto* rock = phone->sceneObject().AddComponent<TiltRotation>();
    rock->Angle = 16;
    rock->Loops = -1;
  }

  help->ContinueHint = ContinueHint();
}

void BuildHelpTouchScene() {
  MakeSceneFrame();
  MakeDayScenery();
  MakeSceneryClouds();
  auto* help = engine::CreateObject("HelpTouch")->AddComponent<HelpTouch>();
  help->GreenBackground = Panel("GreenBackground", {0, 0.15f, 5}, {1.15f, 1.2f, 1}, kGreenPanel);
  help->GreenIcon = Mark("GreenIcon", "Help/mark_right", {3.85f, 2.85f, 0}, kGreenMark);
  if (tilt::SimulatedDevice()) {
    // The mouse is the finger.
    TapIcon("Icons/mouse", {1.75f, 0.35f, 1}, 2.2f);
    Caption(Lang::Get().TouchWithMouse(), {1.75f, -1.75f, 0}, 4.4f);
  } else {
    TapIcon("Icons/tap", {1.75f, -0.1f, 1}, 2.2f);
  }
  help->GreenCat = MakeSprite("GreenCat", "Characters/cat_happy", {-2.4f, -0.75f, 0}, kCatOrder);
  help->GreenCat->transform().SetLocalScale({1.6f, 1.6f, 1});
  help->ContinueHint = ContinueHint();
}

}  // namespace game
