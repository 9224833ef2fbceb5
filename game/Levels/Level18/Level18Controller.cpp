/*
 * Runs a memory game with pairs of cards and two timer bars. SetUp draws the animals, lays the
 * cards and starts a tween timeline that opens the covers and shrinks the upper bar; UpdateDices
 * then hides the cards, turns one up and starts the answer timer. A tap goes through Answer and a
 * timeout through the end of _matchSequence, and both lead to DisplayResult. LevelState decides
 * between them: whichever comes first moves it from Idle to Running, and the other then does
 * nothing.
 */
#include "game/Levels/Level18/Level18Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/LayerHelper.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/RoutineUtils.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Kit/TapTarget.h"
#include "game/Levels/Level18/Level18Bar.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

namespace {

// The card's own size and the room the frame keeps around the grid and the bars.
constexpr float kCardWidth = 3.2f;
constexpr float kMarginX = 1.2f;
constexpr float kFrameHeight = 15.5f;  // the menu button fits above the upper bar
constexpr int kCardOrder = 10;

}  // namespace

VariantTable Level18Controller::Variants() {
  return Table(this, {{"Easy", &Level18Controller::Easy},
                      {"Medium", &Level18Controller::Medium},
                      {"Hard", &Level18Controller::Hard}});
}

void Level18Controller::CustomAwake() {
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  // The numbers double as template suffixes and as the input for the card tags, so they start at
  // 1.
  for (int i = 1; i <= Animals; ++i) ShuffleBag->Add(static_cast<float>(i));
  _dicesShuffleBag = {};
  _dices.clear();
  _screenFrame = engine::Find(ScreenFrameName);
  if (!_screenFrame) engine::LogWarning("Level18: no '" + std::string(ScreenFrameName) + "'; the view stays put");
}

void Level18Controller::Easy() { SetUp(3, 1300, 3); }
void Level18Controller::Medium() { SetUp(4, 1800, 4); }
void Level18Controller::Hard() { SetUp(5, 2300, 4.5f); }

// The order matters: the cards are drawn from the bag filled first, and InstantiateDices moves the
// screen frame to the grid's centre, which InstantiateCounter then reads to place the bars.
void Level18Controller::SetUp(int pairs, float rememberScale, float rememberSeconds) {
  _rememberScale = rememberScale;
  _rememberSeconds = rememberSeconds;
  InitializationDicesShuffleBag(pairs);
  InstantiateDices();
  InstantiateCounter();
}

// ---------------------------------------------------------------- the cards

void Level18Controller::InitializationDicesShuffleBag(int pairs) {
  // Six animals: a seventh pair would repeat one.
  if (pairs > Animals) {
    engine::LogWarning("Level18: " + std::to_string(pairs) + " pairs asked for, " + std::to_string(Animals) +
                       " animals to draw from");
    pairs = Animals;
  }
  for (int i = 0; i < pairs; ++i) {
    int animal = static_cast<int>(std::lround(ShuffleBag ? ShuffleBag->Next() : 0.0f));
    // Added twice so that two cards carry the same animal, and with it the same tag.
    _dicesShuffleBag.Add(animal);
    _dicesShuffleBag.Add(animal);
  }
}

void Level18Controller::InstantiateDices() {
  const int n = _dicesShuffleBag.Count();
  if (n <= 1) {
    engine::LogWarning("Level18: " + std::to_string(n) + " card to lay; nothing to play");
    return;
  }
  // The bag holds two cards per animal, so two rows use it up. Three pairs give x 0, 5 and 10 at y
  // 0 and 5. A card that fails to load leaves its place empty and the others keep theirs.
  const int columns = n / 2;
  engine::Ref<Level18Controller> self = this;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int animal = _dicesShuffleBag.Next();
      SceneObject* dice =
          engine::Instantiate(DiceResource + std::to_string(animal), {column * Pitch, row * Pitch, 0});
      if (!dice) continue;  // the engine has logged the missing template
      dice->SetTag(TagHelper::GetTag(animal));
      if (!CoverOf(dice)) engine::LogWarning("Level18: card '" + dice->Name() + "' has no cover");
      TapTarget::Add(dice, [self, card = engine::Ref<SceneObject>(dice)](const Tap& tap) {
        if (self && tap.phase == engine::TouchPhase::Began) self->Answer(card.Get());
      });
      _dices.emplace_back(dice);
    }
  }
  FrameTheGrid(columns);
}

void Level18Controller::FrameTheGrid(int columns) {
  SceneObject* frame = _screenFrame.Get();
  if (!frame) return;
  engine::Camera* cam = engine::Camera::Main();
  const float z = cam ? cam->transform().Position().z : frame->transform().Position().z;
  // Positions start at 0, so the centre is half the span: three columns give (5, 2.5).
  frame->transform().SetPosition({(columns - 1) * Pitch / 2, Pitch / 2, z});
  // The fit keeps the whole grid and both bars in view, end caps included.
  if (auto* fit = frame->GetComponentInChildren<engine::ScreenFit>()) {
    // For three columns this is 10 + 3.2 + 0.84 + 2.4 = 16.44, and for five 26.44, which still
    // holds the longest bar, 23 plus its two caps.
    fit->designWidth = (columns - 1) * Pitch + kCardWidth + 2 * Level18Bar::CapWidth + 2 * kMarginX;
    fit->designHeight = kFrameHeight;
    if (fit->HasStarted()) fit->Fit();
  }
}

SceneObject* Level18Controller::CoverOf(SceneObject* dice) {
  if (!dice || dice->transform().ChildCount() == 0) return nullptr;
  return &dice->transform().GetChild(0)->sceneObject();
}

void Level18Controller::UpdateChildRenderer(SceneObject* dice, engine::Color color) {
  SceneObject* cover = CoverOf(dice);
  if (!cover) return;
  // The old fade is stopped first, or two routines would write the same cover's colour. This
  // happens when an answer comes while the chosen card is still opening.
  auto it = _coverRoutines.find(cover);
  if (it != _coverRoutines.end()) engine::StopRoutine(it->second);
  _coverRoutines[cover] = StartRoutine(this, RoutineUtils::ChangeColor(cover, CoverSeconds, color));
}

// ---------------------------------------------------------------- the bars and the timeline

void Level18Controller::InstantiateCounter() {
  // Without a frame the bars are placed around the origin.
  const Vec3 centre = _screenFrame ? _screenFrame->transform().Position() : Vec3{};
  const Vec3 scale{_rememberScale, BarHeightScale, 0};
  auto place = [&](const engine::Ref<SceneObject>& bar, const engine::Ref<SceneObject>& track, float dy) {
    if (!bar) return;
    const float z = bar->transform().Position().z;
    bar->transform().SetPosition({centre.x, centre.y + dy, z});
    bar->transform().SetLocalScale(scale);
    // The rail is measured here, while the fill has its full length; the tweens below shrink only
    // the fill.
    Level18Bar::LayTrack(track.Get(), bar.Get());
  };
  place(_counterRemember, RememberTrack, BarOffset);
  place(_counterMatch, MatchTrack, -BarOffset);

  engine::Ref<Level18Controller> self = this;
  // The covers take 1 s to open but the bar starts after 0.5 s, so the first half second of
  // remembering overlaps the fade. A missing bar is replaced by an interval of the same length,
  // which keeps the timing.
  auto seq = Tween::Sequence(this).AppendInterval(1).AppendCallback([self] {
    if (!self) return;
    for (const auto& dice : self->_dices)
      if (dice) self->UpdateChildRenderer(dice.Get(), Shown);
  });
  seq.AppendInterval(0.5f);
  if (_counterRemember)
    seq.Append(Tween::ScaleX(_counterRemember.Get(), 0, _rememberSeconds).SetEase(engine::Ease::Linear));
  else
    seq.AppendInterval(_rememberSeconds);
  seq.AppendCallback([self] {
    if (self && !self->IsFinish()) engine::StartRoutine(self.Get(), self->UpdateDices(self->_dices));
  });
}

engine::Routine Level18Controller::UpdateDices(std::vector<engine::Ref<SceneObject>> dices) {
  for (const auto& dice : dices)
    if (dice) UpdateChildRenderer(dice.Get(), Hidden);
  SoundManager::PlayThrow();
  SoundManager::VibrateLightImpact();
  // As long as CoverSeconds, so the covers have closed before one card opens again.
  co_await engine::WaitForSeconds(1);

  std::erase_if(dices, [](const engine::Ref<SceneObject>& d) { return !d; });
  if (!dices.empty()) {
    // Setting this also opens the answer: until now Answer turns taps away because no card is
    // selected.
    _selectedDice = dices[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(dices.size())))];
    UpdateChildRenderer(_selectedDice.Get(), Shown);
    SoundManager::PlayThrow();
    MarkSelected();
  } else {
    engine::LogWarning("Level18: no card to turn up; the answer bar runs out");
  }

  engine::Ref<Level18Controller> self = this;
  // Kept in a member so that Answer can kill it. The extra second covers the opening of the card,
  // and taps already count during it, which gives the player about 11 s in all.
  _matchSequence = Tween::Sequence(this).AppendInterval(1);
  if (_counterMatch)
    _matchSequence.Append(Tween::ScaleX(_counterMatch.Get(), 0, MatchSeconds).SetEase(engine::Ease::Linear));
  else
    _matchSequence.AppendInterval(MatchSeconds);
  _matchSequence.AppendCallback([self] {
    if (!self || self->LevelState != NPCState::Idle) return;
    // Out of time: taps during the reveal no longer count.
    self->LevelState = NPCState::Running;
    engine::StartRoutine(self.Get(), self->DisplayResult(false));
  });
}

// ---------------------------------------------------------------- the answer

void Level18Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  // Cards answer through their tap targets; this is anything else with a collider.
  RaycastHit2D hit = GetRayCastHit2D(touchPosition);
  if (hit && hit.object) Answer(hit.object);
}

void Level18Controller::Answer(SceneObject* hit) {
  // The Idle test lets one answer through; if a touch reaches both a tap target and
  // HandleTouchBegin, the second call stops here.
  if (LevelState != NPCState::Idle || !_selectedDice) return;
  // The turned-up card would match its own tag, so tapping it is ignored and the timer runs on.
  // Another collider with a different tag counts as a wrong answer.
  if (!hit || hit == _selectedDice.Get()) return;
  _matchSequence.Kill();
  SoundManager::PlayClick1();
  LevelState = NPCState::Running;
  const bool right = hit->Tag() == _selectedDice->Tag();
  if (!right) LoggerHelper::Log("Level18: '" + hit->Name() + "' (" + hit->Tag() + ") does not match " + _selectedDice->Tag());
  Celebrate(hit, right);
  StartRoutine(this, DisplayResult(right));
}

engine::Routine Level18Controller::DisplayResult(bool result) {
  // With no card selected the tag is empty and all the covers are dimmed. Otherwise the pair is
  // shown after a wrong answer or a timeout as well.
  const std::string pair = _selectedDice ? _selectedDice->Tag() : std::string();
  for (const auto& dice : _dices)
    if (dice) UpdateChildRenderer(dice.Get(), !pair.empty() && dice->Tag() == pair ? Shown : Dimmed);
  co_await engine::WaitForSeconds(0.5f);
  Finish(result, 0);
}

// ---------------------------------------------------------------- flourishes

void Level18Controller::MarkSelected() {
  SceneObject* card = _selectedDice.Get();
  if (!card) return;
  if (SceneObject* glow = Glow.Get()) {
    Vec3 p = card->transform().Position();
    glow->transform().SetPosition({p.x, p.y, p.z + 0.1f});
    glow->SetActive(true);
    if (auto* sprite = glow->GetComponent<engine::SpriteRenderer>()) {
      // Set to 0 before the tween, so the glow fades in instead of appearing at full strength.
      sprite->SetAlpha(0);
      Tween::Sequence(glow).Append(Tween::Fade(sprite, 1, 0.4f));
    }
  }
  // The card turned up swells once: this is the one to match.
  Vec3 s = card->transform().LocalScale();
  Tween::Sequence(card)
      .Append(Tween::Scale(card, Vec3{s.x * 1.1f, s.y * 1.1f, s.z}, 0.18f).SetEase(engine::Ease::OutQuad))
      .Append(Tween::Scale(card, s, 0.3f).SetEase(engine::Ease::OutBack));
}

void Level18Controller::Celebrate(SceneObject* tapped, bool right) {
  if (right) {
    for (const auto& dice : _dices)
      if (dice && _selectedDice && dice->Tag() == _selectedDice->Tag())
        SparkleBurst(dice->transform().Position(), kCardOrder + 5, 10, 2.4f);
    return;
  }
  // A wrong answer can also be a collider that is no card; that one gets no shake.
  if (!tapped || std::find(_dices.begin(), _dices.end(), tapped) == _dices.end()) return;
  // The wrong card shakes its head.
  Vec3 p = tapped->transform().Position();
  // The place is read before the shake and written back at the end, so no leftover offset remains.
  Tween::Sequence(tapped).Append(Tween::ShakePosition(tapped, 0.4f, Vec3{0.25f, 0, 0}, 14, 0)).AppendCallback(
      [card = engine::Ref<SceneObject>(tapped), p] {
        if (card) card->transform().SetPosition(p);
      });
}

}  // namespace game
