#include "game/Levels/LevelManagement/LoaderScene.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "game/Controllers/TiltSensors.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Languages/Lang.h"
#include "game/Levels/LevelManagement/ControlIconMotion.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Color;
using engine::Time;
using engine::Tween;

namespace {

// Where the panels are made; an overlay canvas ignores it, the number only keeps them
// out of the camera's way should a panel ever be a world canvas.
constexpr Vec3 kPanelPosition{-9, 0, 0};

engine::UIImage* Backdrop(SceneObject* panel) {
  // The backdrop is the panel's first image; icons copied in later come after it.
  return panel ? panel->GetComponentInChildren<engine::UIImage>(true) : nullptr;
}

SceneObject* MakePanel() {
  SceneObject* panel = engine::Instantiate(LoaderScene::DescriptionPath, kPanelPosition);
  if (!panel) return nullptr;
  engine::DontDestroyOnLoad(panel);
  if (!Backdrop(panel)) {
    engine::LogError(std::string(LoaderScene::DescriptionPath) + " needs a backdrop image");
    engine::Destroy(panel);
    return nullptr;
  }
  return panel;
}

}  // namespace

// ---------------------------------------------------------------- registry

const Level* LoaderScene::GetLevelInformation(std::string_view levelName) {
  return game::GetLevelInformation(levelName);
}

std::optional<std::string> LoaderScene::GetLevelName(std::string_view levelName) {
  return game::GetLevelName(levelName);
}

// ---------------------------------------------------------------- missing scenes

std::string LoaderScene::SceneOrStory(const std::string& name) {
  engine::Engine& e = engine::Engine::Get();
  if (e.HasScene(name)) return name;
  engine::LogError("scene '" + name + "' is not in the game (yet); back to the story hub");
  return StoryName;
}

bool LoaderScene::LoadSceneOrStory(const std::string& name) {
  std::string target = SceneOrStory(name);
  if (!engine::Engine::Get().HasScene(target)) {
    engine::LogError("no story hub to fall back to; staying on '" + engine::Engine::Get().ActiveSceneName() + "'");
    return false;
  }
  return engine::LoadScene(target);
}

// ---------------------------------------------------------------- level transition

void LoaderScene::LoadSceneWithName(const std::string& name) {
  const Level* level = GetLevelInformation(name);
  std::string title = level ? level->LevelName : std::string();
  LoggerHelper::Log("Loading " + name + ": " + (level ? title : std::string("(no declared level)")));
  CreateD(title, name, level);
}

void LoaderScene::CreateD(const std::string& text, const std::string& sceneName, const Level* level) {
  if (!engine::Engine::Get().HasScene(sceneName)) {
    // The objective of a game that cannot start would be a promise we do not keep.
    engine::LogError("mini-game '" + sceneName + "' is not in the game (yet); back to the story hub");
    CreateTransition(StoryName);
    return;
  }
  if (SoundManager* sm = SoundManager::Instance.Get()) sm->UpdateMusicVolumeGameIn();
  SceneObject* panel = MakePanel();
  if (!panel) {
    LoadSceneOrStory(sceneName);
    return;
  }
  engine::UIImage* backdrop = Backdrop(panel);
  engine::UIText* label = WriteText(panel, Lang::GetPropertyValue(sceneName, text));

  // Game time: a scene frozen at time scale 0 loads nothing until time runs again. The load
  // is its own call rather than the end of the backdrop's tween, so that it still happens
  // when the panel is gone before game time has reached it.
  Tween::Color(backdrop, Color::Black(), 1);
  Tween::DelayedCall(1, [sceneName] { LoadSceneOrStory(sceneName); });

  engine::UIImage* icon = RenderControllerType(panel, level);
  if (icon && label) {
    Vec3 t = label->transform().LocalPosition();
    Vec3 own = icon->transform().LocalPosition();
    icon->transform().SetLocalPosition({t.x, t.y - GetPositionYBasedOnLevel(level), own.z});
  }

  // Real time: the new mini-game stands still behind the fading backdrop for half a second,
  // with the objective still readable.
  engine::Ref<SceneObject> panelRef = panel;
  engine::Sequence seq = Tween::Sequence();
  seq.Append(Tween::Color(backdrop, Color::Black(), 1))
      .AppendCallback([] { Time::SetTimeScale(0); })
      .Append(Tween::Color(backdrop, Color::Clear(), 0.5f))
      .AppendCallback([] { Time::SetTimeScale(1); });
  if (label) seq.Append(Tween::Fade(label, 0, 0.5f));
  else seq.AppendInterval(0.5f);
  if (icon) seq.Join(Tween::Fade(icon, 0, 0.5f));
  seq.AppendCallback([panelRef] {
        if (panelRef) engine::Destroy(panelRef.Get());
      })
      .SetUpdate(engine::UpdateTime::Real);
}

engine::UIImage* LoaderScene::RenderControllerType(SceneObject* canvas, const Level* level) {
  if (!level || !canvas) return nullptr;
  bool tilt = level->Controller == ControllerType::Accelerometer || level->Controller == ControllerType::Gyroscope;
  SceneObject* source = tilt ? TiltSmartphone.Get() : TapSmartphone.Get();
  if (!source) {
    engine::LogWarning(std::string("no ") + (tilt ? "tilt" : "tap") + " icon in this scene for the objective panel");
    return nullptr;
  }
  SceneObject* copy = engine::Engine::Get().Clone(*source, source->transform().Position(),
                                                  source->transform().Rotation(), canvas);
  copy->SetActive(true);
  engine::UIImage* image = copy->GetComponentInChildren<engine::UIImage>(true);
  if (!image) engine::LogWarning("the control icon '" + source->Name() + "' has no image");
  return image;
}

float LoaderScene::GetPositionYBasedOnLevel(const Level* level) {
  if (level && (level->Controller == ControllerType::Accelerometer || level->Controller == ControllerType::Gyroscope))
    return TiltIconOffset;
  return TapIconOffset;
}

engine::UIText* LoaderScene::WriteText(SceneObject* textControl, const std::string& text) {
  if (!textControl) return nullptr;
  engine::UIText* label = textControl->GetComponentInChildren<engine::UIText>(true);
  if (label) label->SetText(text);
  return label;
}

// ---------------------------------------------------------------- plain transition

void LoaderScene::CreateTransition(const std::string& name) {
  SceneObject* panel = MakePanel();
  if (!panel) {
    LoadSceneOrStory(name);
    return;
  }
  engine::UIImage* backdrop = Backdrop(panel);
  engine::Ref<SceneObject> panelRef = panel;
  Tween::Sequence()
      .Append(Tween::Color(backdrop, Color::Black(), 0.5f).SetEase(engine::Ease::Linear))
      .AppendCallback([name] { LoadSceneOrStory(name); })
      .Append(Tween::Color(backdrop, Color::Clear(), 0.4f).SetEase(engine::Ease::Linear))
      .AppendCallback([panelRef] {
        if (panelRef) engine::Destroy(panelRef.Get());
      });
}

// ---------------------------------------------------------------- back button and device

void LoaderScene::HandleBackButton(engine::SpriteRenderer* back, SceneObject* leftBorder, SceneObject* topBorder) {
  if (!back) return;
  back->SetAlpha(0);
  SceneObject* button = &back->sceneObject();
  engine::Sequence seq = Tween::Sequence();
  seq.AppendInterval(0.3f);
  if (leftBorder && topBorder) {
    // Read when it moves: by then the screen fit has put the borders on the edges.
    engine::Ref<SceneObject> b = button, left = leftBorder, top = topBorder;
    seq.AppendCallback([b, left, top] {
      if (!b || !left || !top) return;
      float z = b->transform().Position().z;
      b->transform().SetPosition({left->transform().Position().x + 1, top->transform().Position().y - 1, z});
    });
  } else {
    engine::LogWarning("back button without screen borders stays where the scene put it");
  }
  seq.Append(Tween::Fade(back, 1, 0.5f)).SetTarget(button);
}

void LoaderScene::KeepScreenAwake() {
  engine::ScreenSleep::SetTimeout(0);
  engine::ScreenSleep::SetTimeout(engine::ScreenSleep::NeverSleep);
  Set60Fps();
}

void LoaderScene::Set60Fps() {
  Time::SetTargetFrameRate(60);
  LoggerHelper::Log("Frame rate: " + std::to_string(Time::TargetFrameRate()));
}

// ---------------------------------------------------------------- icons of a scene

void LoaderScene::CreateControlIcons(LoaderScene& loader) {
  using Kind = ControlIconMotion::Kind;
  auto make = [](const char* name, const char* folder, Kind kind) {
    SceneObject* o = engine::CreateObject(name);
    std::vector<engine::SpritePtr> frames = engine::Sprites::Frames(folder);
    // The still tilt phone and the keys at rest are the middle frame; the tap finger starts up.
    engine::SpritePtr first;
    if (!frames.empty()) first = kind != Kind::Tap && frames.size() > 1 ? frames[1] : frames[0];
    auto* image = o->AddComponent<engine::UIImage>(first);
    image->SetNativeSize();
    image->SetRaycastTarget(false);
    auto* motion = o->AddComponent<ControlIconMotion>();
    motion->kind = kind;
    if (kind != Kind::Tilt) motion->frames = frames;
    // Only its copies in the objective panel are ever seen.
    o->SetActive(false);
    return o;
  };
  if (tilt::SimulatedDevice()) {
    // A desktop steers the simulated phone with its keys or a stick, and taps with the mouse.
    loader.TiltSmartphone = make("TiltSmartphone", "Icons/keys", Kind::Keys);
    loader.TapSmartphone = make("TapSmartphone", "Icons/mouse", Kind::Tap);
  } else {
    loader.TiltSmartphone = make("TiltSmartphone", "Icons/tilt", Kind::Tilt);
    loader.TapSmartphone = make("TapSmartphone", "Icons/tap", Kind::Tap);
  }
}

}  // namespace game
