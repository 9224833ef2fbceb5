/*
 * Settles the result of the mini-game just played and chains what follows onto one sequence.
 * CustomStart finds the world run, which holds stars, lives and index; at index 0 it only brings
 * in hearts and stars, later it adds a star or takes a life. Then it shows the next number and
 * loads the next mini-game, leaves through Finish, or returns to the story hub when no lives
 * remain. Stars must be in _stars before they are coloured, and the active heart must be chosen
 * before Lives is reduced.
 */
#include "game/CutScenes/CutSceneTutorialTransition.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/LevelManagement/TextLevelHelper.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Color;
using engine::SpriteRenderer;
using engine::Tween;

namespace {

constexpr float kStarRadius = 4;
// Long enough to read the score of a record run before the hub comes back.
constexpr float kScorePause = 1.6f;
const Color kRecordHighlight = Color::Hex(0xFFD23F);

SceneObject* CopyOf(const engine::Ref<SceneObject>& original, Vec3 position) {
  if (!original) return nullptr;
  // The scene keeps its templates switched off, so a copy has to be switched on to be seen.
  SceneObject* copy = engine::Engine::Get().Clone(*original, position, original->transform().Rotation());
  copy->SetActive(true);
  return copy;
}

engine::TextLabel* LabelIn(SceneObject* o) { return o ? o->GetComponentInChildren<engine::TextLabel>(true) : nullptr; }

}  // namespace

float CutSceneTutorialTransition::StarAngle(int i, int numberStars) {
  // The halving is in whole numbers. Five stars give t = 4 and angles from -20 to 20 degrees; four
  // give t = 3 and run from -10 to 20, half a step off centre.
  int t = numberStars - 1;
  return static_cast<float>(i - t / 2) * 2 * std::numbers::pi_v<float> / 36;
}

void CutSceneTutorialTransition::CustomStart() {
  _levelManagement = engine::FindObjectOfType<LevelManagement2>();
  LevelManagement2* run = _levelManagement.Get();
  if (!run) {
    engine::LogError("the screen between mini-games was opened without a world run; back to the story hub");
    LoadSceneOrStory(StoryName);
    return;
  }
  SpriteRenderer* hearts[3] = {Heart0.Get(), Heart1.Get(), Heart2.Get()};
  // A single life is drawn in the middle: Heart0 moves there because it is the heart that stands
  // for the last life in the switch below.
  if (run->OnlyOneHeart && hearts[0] && hearts[1]) {
    hearts[0]->transform().SetPosition(hearts[1]->transform().Position());
    hearts[1]->sceneObject().SetActive(false);
    if (hearts[2]) hearts[2]->sceneObject().SetActive(false);
  }
  _sequence = Tween::Sequence();
  _sequence.SetTarget(this);

  // Nothing has been played yet, so no result is counted. The hearts pop in one after the other,
  // starting at 0, 0.31 and 0.62 seconds.
  if (run->Index == 0) {
    for (int i = 0; i < 3; ++i) {
      SpriteRenderer* h = hearts[i];
      if (!h) continue;
      h->SetAlpha(0);
      SceneObject* o = &h->sceneObject();
      o->transform().SetLocalScale({0, 0, 0});
      // With hearts turned off they simply stay at zero alpha and zero scale.
      if (!run->DisplayHearts) continue;
      Tween::Sequence()
          .SetDelay(0.31f * static_cast<float>(i))
          .Append(Tween::Color(h, Color::White(), 0.8f).SetEase(engine::Ease::InOutBack))
          .Join(Tween::Scale(o, Vec3{0.1f, 0.1f, 0.1f}, 0.8f).SetEase(engine::Ease::InOutBack))
          .SetTarget(o);
    }
    BeginAnimationStars(true);
    if (run->ContainRecord()) DisplayCurrentRecord();
  } else {
    if (!run->DisplayHearts) {
      for (SpriteRenderer* h : hearts)
        if (h) h->SetAlpha(0);
    } else {
      auto lost = [](SpriteRenderer* h) {
        if (h) h->SetColor(_disabledColor);
      };
      // Lives still holds the count from before this result. With 2 lives Heart2 is greyed out and
      // Heart1 becomes the active heart, the one a loss turns over below.
      switch (run->Lives) {
        case 1: lost(hearts[2]); lost(hearts[1]); _activeHeart = hearts[0]; break;
        case 2: lost(hearts[2]); _activeHeart = hearts[1]; break;
        case 3: _activeHeart = hearts[2]; break;
        default: break;
      }
    }
    if (!run->ContainRecord()) {
      // Without delay the stars are made during this call, so _stars is already filled when the
      // loop below colours those won earlier.
      BeginAnimationStars(false);
      for (int i = 0; i < run->NumberStarswin && i < static_cast<int>(_stars.size()); ++i)
        if (_stars[static_cast<size_t>(i)]) _stars[static_cast<size_t>(i)]->SetColor(Color::White());
    }
    if (run->LatestResult == true) {
      if (!run->ContainRecord() && run->NumberStarswin < static_cast<int>(_stars.size())) {
        // The count before the increment is the index of the star just won: with two stars won, 0
        // and 1 are white already and star 2 lights up now.
        SpriteRenderer* star = _stars[static_cast<size_t>(run->NumberStarswin)].Get();
        if (star) {
          _sequence.Insert(0, Tween::Color(star, Color::White(), _timeDurationAnimation));
          _sequence.InsertCallback(0, [] { SoundManager::PlayCoin(); });
        }
      }
      ++run->NumberStarswin;
    } else if (run->LatestResult == false) {
      --run->Lives;
      if (run->DisplayHearts && _activeHeart) {
        SceneObject* o = &_activeHeart->sceneObject();
        Vec3 s = o->transform().LocalScale();
        // Scaling x to its negative turns the heart over while it greys out.
        _sequence.Append(Tween::Color(_activeHeart.Get(), _disabledColor, _timeDurationAnimation))
            .Join(Tween::Scale(o, Vec3{-s.x, s.y, s.z}, _timeDurationAnimation));
      }
    } else {
      engine::LogWarning("world run '" + run->WorldName + "' came back without a result");
    }

    // The return inside this branch keeps the next number and the next load off the sequence, so
    // it ends in the story hub.
    if (run->Lives <= 0) {
      if (run->ContainRecord()) {
        int score = run->ResultIsFromOnlyGame ? run->LatestWinResult : run->NumberStarswin;
        SceneObject* copy = CopyOf(CurrentRecordTemplate, {0, -3.5f, 0});
        engine::TextLabel* label = LabelIn(copy);
        if (label) {
          label->SetText(std::to_string(score));
          _scoreLabel = label;
        }
        DisplayCurrentRecord();
        // The bubble above shows the record from before this run. A score that only equals it is
        // neither highlighted nor saved.
        if (run->CurrentRecord < score) {
          if (label) {
            Tween::Color(label, kRecordHighlight, 0.5f).SetTarget(copy);
            Tween::FontSize(label, label->FontSize() + 6, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(copy);
          }
          GameDataHelper::SaveRecord(run->WorldName, score);
        }
        _sequence.AppendInterval(kScorePause);
      }
      _sequence.AppendCallback([] { LoadSceneOrStory(StoryName); });
      return;
    }
  }

  // Tested after the star was added, so winning the last needed star ends the run here. A record
  // run ignores both limits and ends only through its lives.
  bool goesOn = run->ContainRecord() ||
                (run->NumberStarswin < run->NumberStars && run->Index < static_cast<int>(run->World.size()));
  Vec3 r = Runner ? Runner->transform().Position() : Vec3{};
  engine::Ref<CutSceneTutorialTransition> self = this;
  // Finish is handed over as a callback rather than called, because calling it saves a completed
  // world right away.
  _sequence.Append(TextLevelHelper::CreateNewTextLabel(run->Index + 1, r.x, r.y - 1, r.z, goesOn, [self] {
    return self ? self->Finish() : engine::Sequence();
  }));
  if (goesOn) {
    _sequence.AppendInterval(0.1f).AppendCallback([self] {
      // The callback runs later, so both the scene controller and the run are tested again before
      // use.
      if (!self || !self->_levelManagement) return;
      if (SoundManager* sm = SoundManager::Instance.Get()) sm->UpdateMusicVolumeGameIn();
      self->LoadSceneWithName(self->_levelManagement->GetNextLevel());
    });
  }
}

void CutSceneTutorialTransition::BeginAnimationStars(bool withDelay) {
  // Added before the check below, so a record run, which gets no stars, still has this pause.
  _sequence.AppendInterval(0.15f);
  LevelManagement2* run = _levelManagement.Get();
  if (!run || run->ContainRecord()) return;
  engine::Ref<CutSceneTutorialTransition> self = this;
  for (int i = 0; i < run->NumberStars; ++i) {
    float angle = StarAngle(i, run->NumberStars);
    Vec3 place{kStarRadius * std::sin(angle), kStarRadius * std::cos(angle), 0};
    if (withDelay) {
      // Each star is made 0.12 seconds after the one before; until then it has no entry in _stars.
      _sequence.AppendInterval(0.12f).AppendCallback([self, place] {
        if (self) self->MakeStar(place, true);
      });
    } else {
      MakeStar(place, false);
    }
  }
}

void CutSceneTutorialTransition::MakeStar(Vec3 place, bool popIn) {
  SceneObject* star = CopyOf(Star, place);
  if (!star) return;
  // As a child of the runner the star moves along when Finish sends the runner off the screen.
  if (Runner) star->transform().SetParent(&Runner->transform(), true);
  _stars.emplace_back(star->GetComponentInChildren<SpriteRenderer>(true));
  // Pops in when it is made during the scene; the row of a later visit is simply there.
  if (popIn) {
    // Read after the parent is set, since the local scale to grow back to is the one under the
    // runner.
    Vec3 s = star->transform().LocalScale();
    star->transform().SetLocalScale(s * 0.2f);
    Tween::Scale(star, s, 0.25f).SetEase(engine::Ease::OutBack).SetTarget(star);
  }
}

void CutSceneTutorialTransition::DisplayCurrentRecord() {
  LevelManagement2* run = _levelManagement.Get();
  // Zero means there is no record yet, so no bubble is made.
  if (!run || run->CurrentRecord == 0) return;
  SceneObject* copy = CopyOf(RecordTemplate, {5, 0, 0});
  if (engine::TextLabel* label = LabelIn(copy)) label->SetText(std::to_string(run->CurrentRecord));
}

engine::Sequence CutSceneTutorialTransition::Finish() {
  LevelManagement2* run = _levelManagement.Get();
  std::string next = StoryName;
  if (run) {
    // A run that ended because its mini-games ran out, with too few stars, leaves without being
    // saved.
    if (run->NumberStarswin >= run->NumberStars) {
      LoggerHelper::Log("World " + run->WorldName + " completed");
      GameDataHelper::SaveFile(run->WorldName);
    }
    if (!run->NextSceneName.empty()) next = run->NextSceneName;
  }
  engine::Sequence seq = Tween::Sequence();
  if (Runner) {
    Vec3 p = Runner->transform().Position();
    seq.Append(Tween::Move(Runner.Get(), {p.x + 6, p.y, 0}, 3));
    bool first = true;
    auto fade = [&](SpriteRenderer* s) {
      if (!s) return;
      // The first sprite present is appended after the three second move and the others join it,
      // so they all fade together from second 3 to 4. A missing sprite does not use up the first
      // place.
      if (first) seq.Append(Tween::Fade(s, 0, 1));
      else seq.Join(Tween::Fade(s, 0, 1));
      first = false;
    };
    fade(Runner->GetComponentInChildren<SpriteRenderer>(true));
    fade(Heart0.Get());
    fade(Heart1.Get());
    fade(Heart2.Get());
    for (auto& star : _stars) fade(star.Get());
  }
  seq.AppendCallback([next] { LoadSceneOrStory(next); });
  return seq;
}

}  // namespace game
