// The story hub: the map with its road from the meadow to the castle, one world per stop,
// the record worlds on a panel over the sky behind "!", and three hidden counters.
//
// The unlocking chain lives in the table below. With a gyroscope the story is one road:
// tilt help 0 -> 1 -> 2 -> touch help 3 -> 4 -> 5 -> 6 -> final boss 7. Without one the
// hub moves the tilt help behind world 5 and opens the touch help at once (Story), so the
// road starts at 3 and the tilt worlds come after 5. Record worlds open with the big world
// that holds their mini-game, and the marathon "8" once the boss is beaten.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/HubLayout.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Models/SoundManager.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Sprites;
using engine::Vec2;

constexpr Color kInk = Color::Hex(0x3A2E45);
// A world still to play; completed worlds are lit white by the hub.
constexpr Color kToDo = Color::Hex(0xFFD23F);
constexpr Color kBossToDo = Color::Hex(0xFF7A80);
constexpr Color kRecordWorld = Color::Hex(0xA6D8FF);

enum class Glyph { Number, TiltIcon, TapIcon, Crown, Sprite };

struct StoryStop {
  const char* key;
  Vec2 at;
  const char* preRequisite;
  Glyph glyph;
  const char* text;  // number shown, or the sprite of a Sprite glyph
};

// Along the road, bottom left to the castle.
const StoryStop kStops[] = {
    {"0", {-6.9f, -3.95f}, "", Glyph::TiltIcon, ""},
    {"1", {-4.6f, -3.1f}, "0", Glyph::Number, "1"},
    {"2", {-2.3f, -3.65f}, "1", Glyph::Number, "2"},
    {"3", {0.0f, -3.45f}, "2", Glyph::TapIcon, ""},
    {"4", {1.95f, -2.25f}, "3", Glyph::Number, "3"},
    {"5", {4.0f, -2.1f}, "4", Glyph::Number, "4"},
    {"6", {5.9f, -0.85f}, "5", Glyph::Number, "5"},
    {"7", {7.75f, 0.95f}, "6", Glyph::Crown, ""},
};

struct RecordStop {
  const char* key;
  const char* preRequisite;
  const char* icon;
  float iconScale;
};

// Two rows of five on the panel, in the order they open.
const RecordStop kRecords[] = {
    {"smash", "2", "Objects/poison", 0.78f},   {"cup", "5", "Flow/icon_glass", 0.98f},
    {"math", "5", "Flow/icon_math", 0.95f},    {"lr", "5", "Flow/icon_balance", 0.98f},
    {"bubble", "5", "Flow/icon_bubble", 0.98f}, {"loose", "5", "Flow/icon_timer", 0.98f},
    {"crush", "6", "Flow/icon_crush", 0.98f},   {"eat", "6", "Objects/apple", 0.92f},
    {"platform", "6", "Flow/icon_platform", 0.98f}, {"8", "7", "UI/star_big", 0.56f},
};

SpriteRenderer* Sprite(SceneObject* o, engine::SpritePtr sprite, const char* layer, int order) {
  auto* s = o->AddComponent<SpriteRenderer>(std::move(sprite));
  s->SetSortingLayer(layer);
  s->SetSortingOrder(order);
  return s;
}

SceneObject* Child(SceneObject* parent, const char* name, Vec3 local, float scale) {
  SceneObject* o = engine::CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  o->transform().SetLocalScale({scale, scale, 1});
  return o;
}

ButtonUi* WorldButton(const char* key, Vec3 at, float scale, Color color, const char* layer, int order,
                      SceneObject* parent = nullptr) {
  SceneObject* o = engine::CreateObject(key, parent);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale({scale, scale, 1});
  SpriteRenderer* s = Sprite(o, Sprites::Get("Story/world_button"), layer, order);
  s->SetColor(color);
  o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.72f);
  return o->AddComponent<ButtonUi>();
}

void AddGlyph(ButtonUi* button, Glyph glyph, const char* text, const char* layer, int order) {
  SceneObject* o = &button->sceneObject();
  switch (glyph) {
    case Glyph::Number: {
      SceneObject* g = Child(o, "Glyph", {0, 0.02f, 0}, 1);
      auto* label = g->AddComponent<engine::TextLabel>(text, 80);
      label->SetColor(kInk);
      label->SetShadow(Color::White().WithAlpha(0.7f), {0.02f, -0.03f});
      label->SetSortingLayer(layer);
      label->SetSortingOrder(order);
      break;
    }
    case Glyph::TiltIcon: {
      auto frames = Sprites::Frames("Icons/tilt");
      SceneObject* g = Child(o, "Glyph", {0, 0, 0}, 0.62f);
      Sprite(g, frames.size() > 2 ? frames[2] : Sprites::Get("Icons/tilt/01"), layer, order);
      break;
    }
    case Glyph::TapIcon: {
      SceneObject* g = Child(o, "Glyph", {0.05f, 0.02f, 0}, 0.6f);
      Sprite(g, Sprites::Get("Icons/tap/01"), layer, order);
      break;
    }
    case Glyph::Crown: {
      SceneObject* g = Child(o, "Glyph", {0, 0.04f, 0}, 0.82f);
      Sprite(g, Sprites::Get("Flow/crown"), layer, order);
      break;
    }
    case Glyph::Sprite: {
      SceneObject* g = Child(o, "Glyph", {0, 0, 0}, 1);
      Sprite(g, Sprites::Get(text), layer, order);
      break;
    }
  }
}

void AddRecordBubble(ButtonUi* button, const char* layer, int order) {
  SceneObject* bubble = Child(&button->sceneObject(), "RecordBubble", {0.66f, 0.6f, 0}, 0.7f);
  Sprite(bubble, Sprites::Get("UI/record_bubble"), layer, order);
  SceneObject* text = Child(bubble, "RecordBubbleText", {-0.05f, 0.05f, 0}, 1);
  auto* label = text->AddComponent<engine::TextLabel>("0", 58);
  label->SetColor(kInk);
  label->SetSortingLayer(layer);
  label->SetSortingOrder(order + 1);
  bubble->SetActive(false);
  button->RecordBubble = bubble;
  button->RecordBubbleText = label;
}

SceneObject* Hidden(const char* name, Vec3 at, Vec2 size, SceneObject* parent = nullptr) {
  SceneObject* o = engine::CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return o;
}

}  // namespace

void BuildStory() {
  // Opened first (no menu before it): the device settings, the music and the tilt check the
  // menu would have made.
  if (!SoundManager::Instance && engine::Engine::Get().HasTemplate("SoundManager")) {
    LoaderScene::KeepScreenAwake();
    if (SceneObject* sm = engine::Engine::Get().Instantiate("SoundManager"))
      if (auto* manager = sm->GetComponent<SoundManager>())
        manager->HasGyroscope = engine::Input::Sensors().Reading().hasGyroscope;
  }

  SceneFrame frame = MakeSceneFrame({.background = Color::Hex(0x5BB8F0)});
  SceneObject* borders[4] = {frame.left, frame.top, frame.bottom, frame.right};

  // The stops of the road and the hidden counters are on the map and move with it. Its side
  // pieces and the upper sky show on screens of other shapes than the map's.
  SceneObject* map = engine::CreateObject("Map");
  Sprite(map, Sprites::Get("Backgrounds/hub"), "Background", 0);
  auto* fit = map->AddComponent<FitMapToView>();
  for (auto [name, x] : {std::pair{"Backgrounds/hub_left", -13.5f}, std::pair{"Backgrounds/hub_right", 13.5f}}) {
    SceneObject* side = Child(map, "MapSide", {x, 0, 0}, 1);
    Sprite(side, Sprites::Get(name), "Background", 0);
  }
  SceneObject* sky = engine::CreateObject("SkyAbove");
  Sprite(sky, Sprites::Get("Backgrounds/hub_sky"), "Background", -10);
  fit->skyAbove = sky;
  for (int k = 0; k < 8; ++k) {
    SceneObject* cloud = engine::CreateObject("SkyCloud");
    float scale = k % 2 ? 0.8f : 1.0f;
    cloud->transform().SetLocalScale({scale, scale, 1});
    Sprite(cloud, Sprites::Get("Backgrounds/hub_cloud"), "Background", -5);
    fit->skyClouds.emplace_back(cloud);
  }

  auto* story = engine::CreateObject("Story")->AddComponent<Story>();
  story->LeftBorder = borders[0];
  story->TopBorder = borders[1];

  // The stops of the road: a lock where a world is still hidden.
  for (const StoryStop& stop : kStops) {
    SceneObject* lock = engine::CreateObject(std::string("Lock") + stop.key, map);
    lock->transform().SetLocalPosition({stop.at.x, stop.at.y, 0});
    lock->transform().SetLocalScale({0.75f, 0.75f, 1});
    Sprite(lock, Sprites::Get("UI/lock"), "Default", 0);
  }
  for (const StoryStop& stop : kStops) {
    bool boss = std::string(stop.key) == "7";
    ButtonUi* b = WorldButton(stop.key, {stop.at.x, stop.at.y, 0}, 1, boss ? kBossToDo : kToDo, "Default", 10, map);
    b->PreRequisite = stop.preRequisite;
    AddGlyph(b, stop.glyph, stop.text, "Default", 11);
    story->Buttons.emplace_back(b);
  }

  // "!": the record worlds.
  SceneObject* alert = engine::CreateObject("!");
  alert->transform().SetPosition({7.9f, 4.0f, 0});
  engine::SpritePtr badge = Sprites::Get("UI/badge_exclamation");
  // Drawn at 1.1 units at scale 1, the scale every hub button pulses back to.
  Sprite(alert, badge ? Sprites::Make(badge->image, {0.5f, 0.5f}, static_cast<float>(badge->w) / 1.1f) : nullptr,
         "UI", 20);
  alert->AddComponent<engine::CircleCollider2D>()->SetRadius(0.58f);
  auto* pin = alert->AddComponent<PinToCorner>();
  pin->horizontal = borders[3];
  pin->vertical = borders[1];
  pin->offset = {-1, -1};
  auto* alertButton = alert->AddComponent<ButtonUi>();
  alertButton->PreRequisite = "2";
  alertButton->ShouldExpandOn = {"2", "5", "6", "7"};
  story->Buttons.emplace_back(alertButton);

  // The record panel hangs from the top of the screen, under the row of "!" and back.
  SceneObject* scroll = engine::CreateObject("Scroll");
  scroll->transform().SetPosition({0, 2.6f, 0});
  auto* hang = scroll->AddComponent<PinToCorner>();
  hang->vertical = borders[1];
  hang->offset = {0, -2.4f};
  SceneObject* panel = Child(scroll, "Panel", {0, 0, 0}, 0.95f);
  Sprite(panel, Sprites::Get("Flow/record_panel"), "UI", 0);
  int n = 0;
  for (const RecordStop& r : kRecords) {
    float x = -3.8f + 1.9f * static_cast<float>(n % 5);
    float y = n < 5 ? 0.92f : -0.98f;
    ButtonUi* b = WorldButton(r.key, {x, y, 0}, 0.8f, kRecordWorld, "UI", 10, scroll);
    b->PreRequisite = r.preRequisite;
    b->NoSequenceGrow = true;
    b->ShouldBeDarkIfNotActive = true;
    SceneObject* icon = Child(&b->sceneObject(), "Glyph", {0, 0, 0}, r.iconScale);
    Sprite(icon, Sprites::Get(r.icon), "UI", 11);
    AddRecordBubble(b, "UI", 12);
    story->Buttons.emplace_back(b);
    ++n;
  }
  scroll->SetActive(false);
  story->Scroll = scroll;

  SceneObject* back = engine::CreateObject("back");
  back->transform().SetPosition({-7.9f, 4.0f, 0});
  SpriteRenderer* backSprite = Sprite(back, Sprites::Get("UI/back_button"), "UI", 20);
  back->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  // Where its entrance puts it, and kept there when the window changes shape.
  auto* backPin = back->AddComponent<PinToCorner>();
  backPin->horizontal = borders[0];
  backPin->vertical = borders[1];
  backPin->offset = {1, -1};
  story->Back = backSprite;

  // Ten touches each: the level list on the flowers by the river; a reset and everything
  // completed on the map's left and right cloud. Kept clear of the record panel, whose
  // buttons would otherwise share a touch with them.
  Hidden("list", {7.9f, -3.65f, 0}, {1.2f, 0.8f}, map);
  Hidden("reset", {-6.2f, 3.75f, 0}, {1.6f, 0.9f}, map);
  Hidden("full", {6.8f, 2.9f, 0}, {1.6f, 0.8f}, map);
}

}  // namespace game
