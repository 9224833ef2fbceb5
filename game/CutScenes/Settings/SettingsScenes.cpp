// The scenes "Settings" and "Credit": a paper panel on the day sky, the back button top left.
#include "game/CutScenes/Settings/SettingsScenes.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/CutScenes/Settings/Credit.h"
#include "game/CutScenes/Settings/Settings.h"
#include "game/Languages/Lang.h"

namespace game {

using namespace scenekit;
using engine::SpriteRenderer;
using engine::Sprites;
using engine::TextLabel;

namespace {

// Draw orders step up from the panel (10) through rows and texts (20) and badges and characters
// (25) to the back button (50). A new piece on the paper needs an order above 10, or the panel
// covers it.
constexpr int kPanelOrder = 10;
constexpr int kRowOrder = 20;

SpriteRenderer* MakeBack() {
  // Credit recognises a tap on this button by comparing the touched object's name with that of its
  // Back object, ignoring case, so no other touchable object in that scene should be called
  // "Back".
  SpriteRenderer* back = MakeSprite("Back", "UI/back_button", {-7.9f, 4, -1}, 50);
  back->sceneObject().AddComponent<engine::CircleCollider2D>()->SetRadius(0.55f);
  return back;
}

SpriteRenderer* MakePanel(Vec3 centre, float width, float height) {
  // UI/panel is 4.8 x 3.2; the lip stays thin at any scale that keeps the corners round.
  SpriteRenderer* panel = MakeSprite("Panel", "UI/panel", centre, kPanelOrder);
  // Dividing by the picture's own size turns world units into a scale: the settings panel of 12.6
  // x 5.0 gets 2.625 x 1.5625.
  panel->transform().SetLocalScale({width / 4.8f, height / 3.2f, 1});
  panel->SetColor(kPaper);
  return panel;
}

}  // namespace

void BuildSettingsScene() {
  SceneFrame borders = MakeSceneFrame();
  MakeDayScenery();

  SpriteRenderer* panel = MakePanel({0, 0.45f, 2}, 12.6f, 5.0f);
  (void)panel;
  // The gear of the menu's settings button marks the screen.
  MakeSprite("Badge", "Menu/button_settings", {0, 3.05f, 1}, kRowOrder + 5);

  auto* settings = engine::CreateObject("Settings")->AddComponent<Settings>();
  settings->Checkbox1 = Sprites::Get("UI/checkbox_on");
  settings->Checkbox0 = Sprites::Get("UI/checkbox_off");
  settings->MusicOn = Sprites::Get("UI/music_on");
  settings->MusicOff = Sprites::Get("UI/music_off");
  settings->SoundOn = Sprites::Get("UI/sound_on");
  settings->SoundOff = Sprites::Get("UI/sound_off");
  settings->VibrationOn = Sprites::Get("UI/vibration_on");
  settings->VibrationOff = Sprites::Get("UI/vibration_off");
  settings->LeftBorder = borders.left;
  settings->BottomBorder = borders.bottom;
  settings->RightBorder = borders.right;
  settings->TopBorder = borders.top;
  settings->Back = MakeBack();

  struct RowParts {
    SpriteRenderer* icon;
    TextLabel* label;
    SpriteRenderer* checkbox;
  };
  // Builds one line of the panel at height y and returns its parts for the Settings fields. The
  // prefix names the objects: "Music" gives "MusicIcon", "MusicLabel" and "MusicCheckbox".
  auto row = [&](const std::string& name, float y, const char* icon, const char* fallback) {
    RowParts p;
    p.icon = MakeSprite(name + "Icon", icon, {-4.9f, y, 1}, kRowOrder);
    p.icon->transform().SetLocalScale({0.8f, 0.8f, 1});
    // The scene's texts are the English ones; the language in force replaces them at start.
    p.label = MakeLabel(name + "Label", fallback, {-4.0f, y, 1}, 36, kInk);
    p.label->SetAnchor(engine::TextAnchor::Left);
    p.label->SetAlignment(engine::TextAlign::Left);
    p.label->SetSortingOrder(kRowOrder);
    // The same picture as Checkbox1, so a new box counts as ticked. Settings::IsTicked gives none
    // for a box that shows neither picture, so another picture here would leave the row without a
    // state.
    p.checkbox = MakeSprite(name + "Checkbox", "UI/checkbox_on", {4.9f, y, 0}, kRowOrder);
    // The whole row answers a touch, not only the little box.
    auto* hit = p.checkbox->sceneObject().AddComponent<engine::BoxCollider2D>();
    // The offset cancels the checkbox's x of 4.9, so the hit area is centred on x = 0 and reaches
    // from -5.7 to 5.7, inside the 12.6 wide panel. Its height of 1.15 is less than the 1.3
    // between rows, so neighbouring areas do not overlap.
    hit->SetSize({11.4f, 1.15f});
    hit->SetOffset({-4.9f, 0});
    return p;
  };
  // Rows are 1.3 apart around 0.45, the height of the panel's centre. A fourth row at -2.15 would
  // fall below the panel's lower edge at -2.05.
  RowParts music = row("Music", 1.75f, "UI/music_on", "Musics");
  RowParts sound = row("SoundEffect", 0.45f, "UI/sound_on", "Sound Effects");
  RowParts vibration = row("Vibration", -0.85f, "UI/vibration_on", "Vibrations");
  settings->MusicCheckbox = music.checkbox;
  settings->MusicLabel = music.label;
  settings->MusicIcon = music.icon;
  settings->SoundEffectCheckbox = sound.checkbox;
  settings->SoundEffectLabel = sound.label;
  settings->SoundEffectIcon = sound.icon;
  settings->VibrationCheckbox = vibration.checkbox;
  settings->VibrationLabel = vibration.label;
  settings->VibrationIcon = vibration.icon;

  // Empty on a device with a gyroscope; the warning replaces it on one without.
  TextLabel* noGyro = MakeLabel("NoGyro", "", {0, -2.95f, 1}, 26, Color::White());
  noGyro->SetShadow(kInk, {0.03f, -0.04f});
  noGyro->SetMaxWidth(11.0f);
  noGyro->SetSortingOrder(kRowOrder);
  settings->NoGyro = noGyro;
}

void BuildCreditScene() {
  SceneFrame borders = MakeSceneFrame();
  MakeDayScenery();
  // Moved 0.35 to the right, the panel has its left edge at 0.35 - 7.1 = -6.75, clear of the back
  // button's circle, which ends at -7.9 + 0.55 = -7.35. The badge and the centred texts use the
  // same x and have to move with it.
  MakePanel({0.35f, -0.3f, 2}, 14.2f, 7.9f);

  auto* credit = engine::CreateObject("Credit")->AddComponent<Credit>();
  credit->LeftBorder = borders.left;
  credit->BottomBorder = borders.bottom;
  credit->RightBorder = borders.right;
  credit->TopBorder = borders.top;
  credit->Back = MakeBack();

  MakeSprite("Badge", "Menu/button_credits", {0.35f, 3.6f, 1}, kRowOrder + 5);
  TextLabel* title = MakeLabel("Title", "Mini Worlds", {0.35f, 2.5f, 1}, 44, kInk);
  title->SetSortingOrder(kRowOrder);
  TextLabel* made =
      MakeLabel("Made", "Made with love by a small independent studio:\ngame design, code, art, music and sound.",
                {0.35f, 1.55f, 1}, 22, kInk);
  made->SetSortingOrder(kRowOrder);

  TextLabel* heading = MakeLabel("BuiltWith", "Built with open-source software", {0.35f, 0.6f, 1}, 28,
                                 Color::Hex(0x2F7BD6));
  heading->SetSortingOrder(kRowOrder);

  // Each library with the notice its licence asks for.
  struct Library {
    const char* name;
    const char* notice;
  } libraries[] = {
      {"SDL2, SDL_image, SDL_mixer, SDL_ttf", "zlib licence, as-is, no warranty. \u00a9 the SDL authors"},
      {"Box2D", "MIT licence, as is, no warranty. \u00a9 the Box2D authors"},
      {"stb", "Public domain"},
      {"Noto Sans, Noto Sans CJK", "SIL Open Font Licence 1.1. \u00a9 the Noto Project Authors"},
  };
  // The four entries step down from -0.25 to -1.99. A fifth would sit at -2.57; a sixth at -3.15
  // would run into the thanks line at -3.2.
  float y = -0.25f;
  for (const Library& l : libraries) {
    TextLabel* name = MakeLabel("Library", l.name, {-0.1f, y, 1}, 20, kInk);
    name->SetAnchor(engine::TextAnchor::Right);
    name->SetAlignment(engine::TextAlign::Right);
    name->SetSortingOrder(kRowOrder);
    TextLabel* notice = MakeLabel("Notice", l.notice, {0.15f, y, 1}, 17, Color::Hex(0x6B5B7B));
    notice->SetAnchor(engine::TextAnchor::Left);
    notice->SetAlignment(engine::TextAlign::Left);
    notice->SetMaxWidth(7.4f);
    notice->SetSortingOrder(kRowOrder);
    y -= 0.58f;
  }

  // The friends wave from the corners.
  MakeSprite("Cat", "Characters/cat_happy", {-7.35f, -3.3f, 0}, kRowOrder + 5);
  SpriteRenderer* dog = MakeSprite("Dog", "Characters/dog_happy", {7.75f, -3.3f, 0}, kRowOrder + 5);
  SetMirrored(&dog->sceneObject(), true);

  // This wording is read from the language table while the scene is being built; the other texts
  // here are fixed.
  TextLabel* thanks = MakeLabel("Thanks", Lang::Get().ThankYouForPlaying(), {0.35f, -3.2f, 1}, 28, kInk);
  thanks->SetSortingOrder(kRowOrder);
}

}  // namespace game
