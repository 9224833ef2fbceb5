/*
 * Runs a mini-game from start to result. Awake collects the variants by difficulty, draws one to
 * suit the current run, sets its time limit and starts it. SetupUpdate then watches the clock and
 * the pause key, and Finish settles the result once. Within a run the result is stored in the run
 * object and a coloured wipe leads to the transition scene; without a run the active scene is
 * loaded again.
 */
#include "game/Levels/BaseLevelController.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Time;
using engine::Tween;

void BaseLevelController::Awake() {
  engine::ScreenSleep::SetTimeout(0);
  engine::ScreenSleep::SetTimeout(engine::ScreenSleep::NeverSleep);
  Time::SetTargetFrameRate(60);
  LoggerHelper::Log("Frame rate: " + std::to_string(Time::TargetFrameRate()));
  // Has to come before GetAction, which picks the pool from the run's state.
  _levelManagement = GetLevelManagement();
  CustomAwake();
  LoadActions();
  ActionManagement action = GetAction();
  // The limit is set before the variant starts, so the variant's own code already finds it in
  // place.
  InitializationElapsedTime(action);
  // Empty when no variant could be drawn; the level then goes on without one.
  if (action.Action) action.Action();
}

void BaseLevelController::SetupUpdate() {
  HandleTime();
  // Once the result is decided there is nothing left to pause: the wipe runs on real time.
  if (engine::Input::GetKey(engine::Keys::Escape) && !IsFinish()) ShowPause();
}

// ---------------------------------------------------------------- variants

void BaseLevelController::LoadActions() {
  VariantTable table = Variants();
  // Cleared first, so a level without a declaration ends up with no bound variants.
  bound_.clear();
  if (const LevelDeclaration* d = FindLevelDeclaration(levelName_)) bound_ = BindVariants(*d, table);
  else if (!table.empty()) engine::LogError(levelName_ + " has variants but no level declaration");
  for (const BoundVariant& v : bound_) {
    LoggerHelper::Log("Retrieved level '" + v.method + "' with difficulty '" + ToString(v.difficulty) + "'.");
    LoadAction(v.difficulty, v.action);
  }
}

void BaseLevelController::LoadAction(Difficulty difficulty, ActionManagement action) {
  switch (difficulty) {
    case Difficulty::Tutorial: ActionsTutorial.push_back(std::move(action)); break;
    case Difficulty::Easy: ActionsEasy.push_back(std::move(action)); break;
    case Difficulty::Medium: ActionsMedium.push_back(std::move(action)); break;
    case Difficulty::Hard: ActionsHard.push_back(std::move(action)); break;
    case Difficulty::Special: ActionsSpecial.push_back(std::move(action)); break;
    default: throw std::runtime_error("Difficulty was not handled.");
  }
}

namespace {
std::vector<ActionManagement> Join(std::initializer_list<const std::vector<ActionManagement>*> lists) {
  std::vector<ActionManagement> out;
  for (auto* l : lists) out.insert(out.end(), l->begin(), l->end());
  return out;
}

ActionManagement Draw(const std::vector<ActionManagement>& pool, const std::string& level) {
  if (pool.empty()) {
    engine::LogError(level + ": no variant to play in the pool in force");
    return {};
  }
  // The index must stay below the pool size, so this relies on RangeInt leaving out its upper
  // bound.
  return pool[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(pool.size())))];
}
}  // namespace

ActionManagement BaseLevelController::GetAction() {
  if (!forcedVariant_.empty()) {
    std::string wanted;
    // The swap empties the request, so a forced variant applies to one draw only, even when its
    // name is not found.
    wanted.swap(forcedVariant_);
    for (const BoundVariant& v : bound_)
      if (v.method == wanted) {
        chosenVariant_ = v.method;
        return v.action;
      }
    engine::LogError(levelName_ + " has no variant '" + wanted + "'; drawing one");
  }
  std::vector<ActionManagement> pool;
  LevelManagement2* run = _levelManagement.Get();
  if (!run) {
    // Without a run, tutorial and special variants are left out of the draw.
    pool = Join({&ActionsEasy, &ActionsMedium, &ActionsHard});
  } else if (run->IsSpecialOnly) {
    if (run->NumberStars == 1 || run->Index > 1 || run->ResultIsFromOnlyGame) {
      LoggerHelper::Log("Special");
      pool = ActionsSpecial;
    } else {
      LoggerHelper::Log("easy");
      pool = ActionsEasy;
    }
  } else if (run->Index > run->IndexLevelEasy) {
    pool = Join({&ActionsMedium, &ActionsHard});
    // Easy variants come back into the draw when GetRandomFifth returns false, or when there is
    // nothing harder to play.
    if (pool.empty() || !RandomHelper::GetRandomFifth()) pool = Join({&ActionsEasy, &ActionsMedium, &ActionsHard});
  } else {
    pool = ActionsEasy;
    // A level with no easy variant still has to offer something early in a run.
    if (pool.empty()) pool = Join({&ActionsMedium, &ActionsHard});
  }
  ActionManagement chosen = Draw(pool, levelName_);
  for (const BoundVariant& v : bound_)
    if (chosen.TimeResult && chosen.TimeResult == v.action.TimeResult) {
      // Each declaration has its own time result object, so it identifies the variant.
      chosenVariant_ = v.method;
      break;
    }
  return chosen;
}

ActionManagement BaseLevelController::GetEasyAction() { return Draw(ActionsEasy, levelName_); }

TimeResult BaseLevelController::GetLevelTimeResult() const {
  if (const Level* level = GetLevelInformation(levelName_)) return *level->TimeResult;
  return {};
}

TimeResult BaseLevelController::GetActionOrLevelTimeResult(const ActionManagement& action) const {
  // A variant's own time result takes precedence over the level's.
  if (action.TimeResult) return *action.TimeResult;
  return GetLevelTimeResult();
}

std::string BaseLevelController::GetLevelName() const {
  if (auto name = game::GetLevelName(levelName_)) return *name;
  return {};
}

void BaseLevelController::InitializationElapsedTime(const ActionManagement& action) {
  TimeResult r = GetActionOrLevelTimeResult(action);
  _elapsedTime = r.AllowedTime;
  _expectedResultAfterElapedTime = r.IsSuccessAfterTimeElapsed;
}

// ---------------------------------------------------------------- time and ending

void BaseLevelController::HandleTime() {
  // Zero means no time limit.
  if (_elapsedTime == 0) return;
  if (Time::TimeSinceLevelLoad() > _elapsedTime) {
    if (!_timeIsUp) engine::LogEvent("time is up in " + levelName_);
    _timeIsUp = true;
    // Reached on every call after the limit, not just the first; only the log entry above is
    // written once.
    EventAfterElapsedTime();
  }
}

bool BaseLevelController::FinishTask(int /*identifier*/) {
  // With 3 tasks the first two calls return false and the third finishes the level with success.
  --TasksToComplete;
  if (TasksToComplete > 0) return false;
  Finish(true, 0);
  return true;
}

void BaseLevelController::Finish(bool success, int numberWin) {
  // The first result stands; later calls change neither the result nor start a second transition.
  if (LevelState == NPCState::Finished) return;
  if (SoundManager* sm = SoundManager::Instance.Get()) sm->UpdateMusicVolumeGameOut();
  SoundManager::StopAdditionalSound(false);
  FinishSuccess = success;
  LevelState = NPCState::Finished;
  LoggerHelper::Log(std::string("finish with success ") + (success ? "True" : "False"));
  engine::LogEvent(std::string("finished with ") + (success ? "success" : "failure") + " in " + levelName_);
  if (LevelManagement2* run = _levelManagement.Get()) {
    // Stored before the transition begins, so the result is in place when the next scene loads.
    run->LatestResult = success;
    run->LatestWinResult = numberWin;
    CreateTransition(success ? Transition::Win : Transition::Lose);
  } else {
    LoadLevel(engine::Engine::Get().ActiveSceneName(), finishDebugTime);
  }
}

void BaseLevelController::IncrementCount() {
  std::lock_guard<std::mutex> lock(_countLock);
  ++Count;
}

float BaseLevelController::GetTimeToPlayBeforeElappsedTimeReached() const {
  float left = _elapsedTime - static_cast<float>(Time::TimeSinceLevelLoad());
  // Never negative. A level without a time limit gets 0 as well.
  return left < 0 ? 0 : left;
}

SceneObject* BaseLevelController::GetObjectLayer(Vec3 touchPosition) const {
  engine::RaycastHit2D hit = GetRayCastHit2DLayer(touchPosition);
  return hit ? hit.object : nullptr;
}

LevelManagement2* BaseLevelController::GetLevelManagement() const {
  return engine::FindObjectOfType<LevelManagement2>();
}

void BaseLevelController::LoadLevel(const std::string& levelName, float delay) {
  // Game time, and gone with this controller if the scene changes first.
  Tween::Sequence().AppendInterval(delay).AppendCallback([levelName] { engine::LoadScene(levelName); }).SetTarget(this);
}

void BaseLevelController::LoadLevel(int value, float delay) {
  Tween::Sequence().AppendInterval(delay).AppendCallback([value] { engine::Engine::Get().LoadScene(value); }).SetTarget(this);
}

void BaseLevelController::CreateTransition(Transition transition) {
  SceneObject* canvas = engine::Instantiate("Prefabs/CanvasTransition", {0, 0, 0});
  if (!canvas) return;
  // The wipe covers the scene change, so its canvas has to outlive the scene it was created in.
  engine::DontDestroyOnLoad(canvas);
  engine::UIImage* image = canvas->GetComponentInChildren<engine::UIImage>(true);
  auto* c = canvas->GetComponent<engine::Canvas>();
  if (!image || !c) {
    engine::LogError("Prefabs/CanvasTransition needs a canvas with an image");
    engine::Destroy(canvas);
    return;
  }
  SceneObject* imageObject = &image->sceneObject();
  float rest = imageObject->transform().LocalPosition().y;
  float h = c->OverlaySize().y;
  bool win = transition == Transition::Win;
  engine::Color color = win ? engine::Color(0.043f, 0.384f, 0.043f) : engine::Color(0.478f, 0.054f, 0.054f);
  // A win enters from above and leaves below, a loss the other way round. With rest 0 and a height
  // of 1080, a win goes from 1080 to 0 and then to -1080.
  float start = win ? rest + h : rest - h;
  float leave = win ? rest - h : rest + h;
  image->SetColor(color);
  Vec3 lp = imageObject->transform().LocalPosition();
  imageObject->transform().SetLocalPosition({lp.x, start, lp.z});
  // Hidden until the delay is over.
  imageObject->SetActive(false);
  engine::Ref<SceneObject> canvasRef = canvas, imageRef = imageObject;
  // Runs on real time because the sequence itself sets the time scale to 0 and must go on to
  // restore it. The scene is loaded after 0.6 + 0.6 = 1.2 s, while the image covers the view, and
  // the wipe ends 0.8 s later.
  Tween::Sequence()
      .SetDelay(0.6f)
      .AppendCallback([imageRef, win] {
        if (imageRef) imageRef->SetActive(true);
        if (win) SoundManager::PlayVictory();
        else SoundManager::PlayDefeat();
      })
      .Append(Tween::LocalMoveY(imageObject, rest, 0.6f))
      .AppendCallback([] {
        // Game time stands still in the new scene until the wipe has left the screen.
        Time::SetTimeScale(0);
        engine::LoadScene(CutSceneTutorialTransitionName);
      })
      .Append(Tween::LocalMoveY(imageObject, leave, 0.8f))
      .AppendCallback([canvasRef] {
        // The canvas was kept across the load, so it has to be removed by hand.
        if (canvasRef) engine::Destroy(canvasRef.Get());
        Time::SetTimeScale(1);
      })
      .SetUpdate(engine::UpdateTime::Real);
}

}  // namespace game
