#pragma once
// The base of every scene controller that is not a mini-game: the menu, the story hub, the
// help and cut scenes, the screen between two mini-games and the ending. It gives them the two
// scene transitions (a plain fade, and the objective panel that a mini-game loads behind), the
// back button's entrance, the device settings and the mini-games' declared metadata.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/Attributes/Level.h"
#include "game/Controllers/BaseController.h"

namespace engine {
class SpriteRenderer;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class LoaderScene : public BaseController {
 public:
  static constexpr const char* DescriptionPath = "Prefabs/description";
  static constexpr const char* StoryName = "Story";
  // Canvas units between the objective text and the control icon below it.
  static constexpr float TiltIconOffset = 175;
  static constexpr float TapIconOffset = 155;

  // Icons copied into the objective panel: a phone being tilted, a phone being tapped. Scene
  // builders make them with CreateControlIcons.
  engine::Ref<SceneObject> TiltSmartphone;
  engine::Ref<SceneObject> TapSmartphone;

  // The level registry: exact names ("Level21"); null / none when nothing is declared.
  static const Level* GetLevelInformation(std::string_view levelName);
  static std::optional<std::string> GetLevelName(std::string_view levelName);

  // Into the mini-game `name` through its objective panel.
  void LoadSceneWithName(const std::string& name);
  // The level transition: `text` is the objective shown when the language has none.
  void CreateD(const std::string& text, const std::string& sceneName, const Level* level);
  // Copies the tilt or the tap icon into `canvas`, below its text; null without a level.
  engine::UIImage* RenderControllerType(SceneObject* canvas, const Level* level);
  static float GetPositionYBasedOnLevel(const Level* level);
  // Sets the first UI text among the object and its children; null when there is none.
  static engine::UIText* WriteText(SceneObject* textControl, const std::string& text);

  // The plain fade to black and back into the scene `name`.
  static void CreateTransition(const std::string& name);
  // Fades the back button in, one unit in from the left and top borders.
  static void HandleBackButton(engine::SpriteRenderer* back, SceneObject* leftBorder, SceneObject* topBorder);

  static void KeepScreenAwake();
  static void Set60Fps();

  // Mini-games are added to the game one by one: a scene that is not there yet sends the
  // player back to the story hub instead of leaving them on a dead screen.
  static std::string SceneOrStory(const std::string& name);
  static bool LoadSceneOrStory(const std::string& name);

  // Makes the two hidden icon objects of a scene and hands them to `loader`.
  static void CreateControlIcons(LoaderScene& loader);
};

}  // namespace game
