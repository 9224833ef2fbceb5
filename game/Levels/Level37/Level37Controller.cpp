/*
 * Runs a spot-the-odd-view puzzle: the same scattered fruit are seen by several cameras, and one
 * randomly drawn camera sees an altered version of one fruit. Layers do the splitting, since that
 * camera shows the odd layer and the others the ordinary one. A variant calls Setup, which draws
 * the camera, places the fruit and starts the intro that arms the buttons. A press or the timer
 * running out then leads to DisplayOk, which plays the reveal and finishes the level.
 */
#include "game/Levels/Level37/Level37Controller.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/RandomHelper.h"

namespace game {

using engine::Tween;

namespace {

int LayerNamed(const char* name) {
  int layer = engine::Layers::NameToLayer(name);
  if (layer < 0) engine::LogError(std::string("Level37: no layer named '") + name + "'");
  return layer;
}

// A missing layer gives an empty mask, so adding it to a camera's culling mask changes nothing.
unsigned MaskOf(const char* name) {
  int layer = LayerNamed(name);
  return layer < 0 ? 0u : engine::Layers::Mask(layer);
}

engine::SpriteRenderer* SpriteOf(const engine::Ref<SceneObject>& o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Flat fruit: x and y as given, nothing in depth.
void SetFlatScale(SceneObject* o, float xy) { o->transform().SetLocalScale({xy, xy, 0}); }

}  // namespace

VariantTable Level37Controller::Variants() {
  return Table(this, {{"Easy", &Level37Controller::Easy},
                      {"Easy2", &Level37Controller::Easy2},
                      {"Easy3", &Level37Controller::Easy3},
                      {"Medium", &Level37Controller::Medium},
                      {"Hard", &Level37Controller::Hard}});
}

// RangeInt leaves out its upper bound, as the index draws below rely on: Easy asks for 7 or 8
// fruit, Medium for 8 or 9, Hard for 9 to 15.
void Level37Controller::Easy() { Setup(engine::Random().RangeInt(7, 9), 1.6f, 0.25f, 0.55f, 5); }
void Level37Controller::Easy2() { Setup(6, 1.7f, 0, 0.15f, 5); }
void Level37Controller::Easy3() { Setup(6, 1.7f, 0, 0, 5); }
void Level37Controller::Medium() { Setup(engine::Random().RangeInt(8, 10), 1.2f, 0.35f, 0.45f, 5.5f); }
void Level37Controller::Hard() { Setup(engine::Random().RangeInt(9, 16), 1.1f, 0.25f, 0.45f, 6); }

// The steps at the end depend on their order: the buttons need the drawn camera, and the fruit
// need the borders their positions are drawn between. The number of apples is an upper limit,
// because a fruit that finds no free spot is skipped.
void Level37Controller::Setup(int numberApples, float minDistance, float minTimeDelay, float maxTimeDelay,
                              float halfTime) {
  _numberApples = numberApples;
  _minDistanceApples = minDistance;
  _minTimeDelay = minTimeDelay;
  _maxTimeDelay = maxTimeDelay;
  _halfTime = halfTime;
  _minDelay = 0.45f;
  _maxDelay = 0.55f;
  HandleCameras();
  HandlePositionBorders();
  InitializationAll();
}

// ---------------------------------------------------------------- set-up

void Level37Controller::HandleCameras() {
  _Cameras.clear();
  for (const auto& c : {Camera1, Camera2, Camera3, Camera4})
    if (c) _Cameras.push_back(c);
  if (_Cameras.empty()) {
    engine::LogError("Level37: no view cameras; no difference to spot");
    return;
  }
  _difference = _Cameras[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(_Cameras.size())))];
  // The layer is added to what the camera already shows, so shared scenery and unaltered fruit
  // stay visible in every view.
  for (auto& c : _Cameras) c->SetCullingMask(c->CullingMask() | MaskOf(c == _difference ? OddLayer : OrdinaryLayer));
}

void Level37Controller::HandlePositionBorders() {
  SceneObject* lb = engine::Find("leftBottom");
  SceneObject* rt = engine::Find("rightTop");
  if (!lb || !rt) {
    engine::LogError("Level37: no 'leftBottom' or 'rightTop' marker; the fruit stay at the origin");
    return;
  }
  _leftBottom = lb->transform().Position();
  _rightTop = rt->transform().Position();
}

void Level37Controller::InitializationAll() {
  if (QuestionMark) QuestionMark->sceneObject().SetActive(true);
  if (QuestionMarkBackGround) {
    QuestionMarkBackGround->sceneObject().SetActive(true);
    QuestionMarkBackGround->SetAlpha(1);
  }
  Generate([this](SceneObject* fruit, float delay, bool animate) { BuildDifference(fruit, delay, animate); });

  // The intro waits one second, arms the buttons, then fades the question mark. Answers are
  // therefore accepted while the fade is still running.
  engine::Ref<Level37Controller> self = this;
  _initializationSequence = Tween::Sequence(this).AppendInterval(1).AppendCallback([self] {
    if (self) self->HandleButtons();
  });
  if (QuestionMark) _initializationSequence.Append(Tween::Fade(QuestionMark.Get(), 0, _questionMarkFadingTime));
  if (QuestionMarkBackGround) {
    Tween fade = Tween::Fade(QuestionMarkBackGround.Get(), 0, _questionMarkFadingTime);
    // Join runs both fades together. Without a question mark there is no fade to join, so this one
    // is appended as its own step.
    if (QuestionMark) _initializationSequence.Join(fade);
    else _initializationSequence.Append(fade);
  }
  _initializationSequence.AppendCallback([self] {
    if (!self) return;
    if (self->QuestionMark) engine::Destroy(&self->QuestionMark->sceneObject());
    self->QuestionMark.Reset();
    // Hidden rather than destroyed, because BlackFinishSequence uses it again to darken the
    // screen.
    if (self->QuestionMarkBackGround) self->QuestionMarkBackGround->sceneObject().SetActive(false);
  });
}

void Level37Controller::HandleButtons() {
  // A second pass would add another listener to each button, and one press would then answer
  // twice.
  if (_buttonsArmed) return;
  _buttonsArmed = true;
  engine::Ref<Level37Controller> self = this;
  engine::UIButton* right = nullptr;
  for (const auto& canvas : Canvas) {
    // The right button is the one on the canvas drawn by the odd camera, so the answer follows the
    // random draw and not a fixed button.
    if (!canvas || !_difference || canvas->WorldCamera() != _difference.Get()) continue;
    right = canvas->sceneObject().GetComponentInChildren<engine::UIButton>();
  }
  if (!right) engine::LogError("Level37: no button on the odd view's canvas; every view answers wrong");
  for (engine::UIButton* b : engine::FindObjectsOfType<engine::UIButton>()) {
    bool isRight = b == right;
    b->AddListener([self, isRight] {
      if (self) self->OnView(isRight);
    });
  }
}

void Level37Controller::OnView(bool right) {
  // The finger that opened (or closed) the pause menu is not an answer.
  if (PauseHasTheTouch()) return;
  // Stops the time-out from answering as well once the player has chosen.
  _timer.Kill();
  DisplayOk(right);
  if (!right) DisplayNotOk();
}

// ---------------------------------------------------------------- the fruit

void Level37Controller::Generate(const DifferenceBuilder& generateWrong) {
  // Works in two passes: first place all the fruit, then pick the odd one and schedule the falls.
  // The odd one must come from the fruit really placed, as there may be fewer than asked for.
  _fruit.clear();
  if (Items.empty()) {
    engine::LogError("Level37: no fruit templates");
    return;
  }
  for (int i = 0; i < _numberApples; ++i) {
    const auto& item = Items[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(Items.size())))];
    Vec3 position = GetPositionItem(_fruit);
    // The zero vector is GetPositionItem's sign for "no free spot".
    if (position == Vec3{} || !item) continue;
    SceneObject* fruit = engine::Engine::Get().Clone(*item, position, item->transform().Rotation());
    fruit->SetActive(true);
    // With an upright template, a tilt of at least 25 degrees keeps a mirrored copy clearly
    // different: 30 against -30.
    float angle = engine::Random().Range(25.0f, 40.0f);
    if (!RandomHelper::GetRandomBool()) angle = -angle;
    fruit->transform().Rotate({0, 0, angle});
    SetFlatScale(fruit, engine::Random().Range(0.9f, 1.16f) * item->transform().LocalScale().x);
    _fruit.emplace_back(fruit);
  }
  if (_fruit.empty()) return;
  SceneObject* odd = _fruit[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(_fruit.size())))].Get();

  float d = 0;
  // A copy: the builder may destroy fruit while we walk them.
  std::vector<engine::Ref<SceneObject>> all = _fruit;
  // The builder also appends its copy to `_fruit`, which could move the elements under a loop over
  // it. The new copy is not visited here.
  for (const auto& f : all) {
    if (!f) continue;
    // The delay only grows along the walk, so falls come in waves. Steps of 0.5 at the second and
    // fourth fruit give 0, 0.5, 0.5, 1.
    if (RandomHelper::GetRandomQuarter()) d += engine::Random().Range(_minDelay, _maxDelay);
    bool t = RandomHelper::GetRandomThird();
    if (f.Get() == odd) {
      // Scheduled before the builder runs, so if the builder removes the original it can drop this
      // entry from `_fallTimes` too.
      if (t) GenerateSequenceApple(d, f.Get());
      generateWrong(f.Get(), d, t);
    } else if (RandomHelper::GetRandomQuarter()) {
      GenerateSequenceApple(d, f.Get());
    }
  }
  LoggerHelper::Log("Level37: " + std::to_string(_fruit.size()) + " fruit, odd view " +
                    (_difference ? _difference->sceneObject().Name() : std::string("none")));
}

SceneObject* Level37Controller::Copy(SceneObject* fruit) {
  return engine::Engine::Get().Clone(*fruit, fruit->transform().Position(), fruit->transform().Rotation());
}

// Splits one fruit in two at the same spot: the original goes to the ordinary layer, the copy to
// the odd one. Random draws then decide whether one of them disappears or the copy changes in
// size, kind or tilt. `_normalObject` and `_differenceObject` are kept for the reveal.
void Level37Controller::BuildDifference(SceneObject* o, float d, bool t) {
  if (!o) return;
  _normalObject = o;
  o->SetLayer(LayerNamed(OrdinaryLayer));
  SceneObject* copy = Copy(o);
  copy->SetLayer(LayerNamed(OddLayer));
  _differenceObject = copy;
  _fruit.emplace_back(copy);

  const float oScale = o->transform().LocalScale().x;
  if (RandomHelper::GetRandomQuarter()) {
    bool a = RandomHelper::GetRandomThird();
    bool b = RandomHelper::GetRandomBool();
    if (a && !b) {
      // Only the odd view still has it. Its own tweens die with it.
      _oddity = Oddity::MissingFromOrdinary;
      // The map is keyed by raw pointer, so the entry must go before the fruit does.
      _fallTimes.erase(o);
      engine::Destroy(o);
      _normalObject.Reset();
      return;
    }
    if (a && b) {
      _oddity = Oddity::MissingFromOdd;
      engine::Destroy(copy);
      // Both references now name the original, which leaves the reveal a fruit to darken.
      _differenceObject = o;
      return;
    }
    _oddity = b ? Oddity::Smaller : Oddity::Larger;
    SetFlatScale(copy, (b ? 0.77f : 1.23f) * oScale);
    // Same delay as the original, so the two fall together and size stays the only difference.
    if (t) GenerateSequenceApple(d, copy);
    return;
  }
  if (RandomHelper::GetRandomBool()) {
    _oddity = Oddity::OtherKind;
    SwapKind(copy);
  } else {
    _oddity = Oddity::Mirrored;
    // The copy still has the original's tilt, so the angle is set outright, not added: 30 becomes
    // -30.
    copy->transform().SetLocalEulerAngles({0, 0, -GetRealAngle(o)});
  }
  // The extra delay makes the copy fall later than the original, by 0.25 to 0.55 seconds in Easy.
  // In Easy3 both bounds are 0 and they fall together.
  if (t) GenerateSequenceApple(d + engine::Random().Range(_minTimeDelay, _maxTimeDelay), copy);
}

void Level37Controller::SwapKind(SceneObject* copy) {
  if (Items.size() >= 2 && Items[0] && Items[1]) {
    // The first two templates are mapped to each other by tag, so a copy of either finds the
    // other's look.
    _changeItems[Items[0]->Tag()] = Items[1];
    _changeItems[Items[1]->Tag()] = Items[0];
  }
  auto it = _changeItems.find(copy->Tag());
  engine::SpriteRenderer* other = it == _changeItems.end() ? nullptr : SpriteOf(it->second);
  engine::SpriteRenderer* own = copy->GetComponent<engine::SpriteRenderer>();
  if (!other || !own) {
    if (!_loggedUnmappedTag)
      engine::LogWarning("Level37: no other kind of fruit for the tag '" + copy->Tag() + "'; the copy keeps its look");
    _loggedUnmappedTag = true;
    return;
  }
  // Only the picture changes; the copy keeps its own tag, collider and scale.
  own->SetSprite(other->GetSprite());
}

// Turns an angle above 180 into its negative equal, so that changing its sign mirrors the tilt:
// 330 becomes -30.
float Level37Controller::GetRealAngle(const SceneObject* go) {
  float z = go->transform().EulerAngles().z;
  return z > 180 ? z - 360 : z;
}

// Makes up to ten random tries for a point farther than `_minDistanceApples` from each fruit
// given. In a crowded field it gives up and returns the zero vector.
Vec3 Level37Controller::GetPositionItem(const std::vector<engine::Ref<SceneObject>>& objects) const {
  for (int attempt = 0; attempt < 10; ++attempt) {
    Vec3 p{engine::Random().Range(_leftBottom.x, _rightTop.x), engine::Random().Range(_leftBottom.y, _rightTop.y), 0};
    bool clear = true;
    for (const auto& o : objects)
      if (o && Vec3::Distance(o->transform().Position(), p) <= _minDistanceApples) clear = false;
    if (clear) return p;
  }
  return {};
}

engine::Sequence Level37Controller::GenerateSequenceApple(float countDelay, SceneObject* go) {
  if (!go) return {};
  // Adds up the steps chained below, where 0.6 is the wobble's three turns of 0.2. A delay of 0.45
  // gives the fading time plus 1.7. Change both together.
  _fallTimes[go] = _questionMarkFadingTime + 0.5f + countDelay + 0.6f + 0.15f;
  // Bound to the fruit: if the fruit goes, its wobble and fall go with it.
  return Tween::Sequence(go)
      .AppendInterval(_questionMarkFadingTime)
      .AppendInterval(0.5f)
      .AppendInterval(countDelay)
      .Append(RotatingAppleSequence(go))
      .AppendInterval(0.15f)
      .Append(FallingAppleSequence(go));
}

engine::Sequence Level37Controller::RotatingAppleSequence(SceneObject* apple) {
  // Read when the sequence is built, not when it plays, so a mirrored copy must have its new tilt
  // before this call.
  float r = GetRealAngle(apple);
  return Tween::Sequence(apple)
      .Append(Tween::Rotate(apple, {0, 0, -2 * r}, 0.2f))
      .Append(Tween::Rotate(apple, {0, 0, 2 * r}, 0.2f))
      .Append(Tween::Rotate(apple, {0, 0, -2 * r}, 0.2f));
}

engine::Sequence Level37Controller::FallingAppleSequence(SceneObject* apple) {
  engine::Ref<SceneObject> fruit = apple;
  return Tween::Sequence(apple).AppendCallback([fruit] {
    if (!fruit) return;
    auto* body = fruit->GetComponent<engine::Rigidbody2D>();
    // A fruit without a body gets one only now, so physics does not pull it down before its turn.
    if (!body) body = fruit->AddComponent<engine::Rigidbody2D>();
    body->SetSharedMaterial(engine::PhysicsMaterial2D{.friction = 1, .bounciness = 0.15f});
    body->SetAngularDrag(5);
    if (auto* c = fruit->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(true);
    // Draws the falling fruit over those that shared its sorting order.
    if (auto* s = fruit->GetComponent<engine::SpriteRenderer>()) s->SetSortingOrder(s->SortingOrder() + 1);
  });
}

// ---------------------------------------------------------------- the timer

void Level37Controller::PlaceTimerBars() {
  // The first bar is required because its depth is used for all four; the other bars may be
  // absent.
  if (!_borderLeft || !_borderRight || !_borderTop || !_borderBottom || !BlockCanvas1) return;
  float left = _borderLeft->transform().Position().x, right = _borderRight->transform().Position().x;
  float top = _borderTop->transform().Position().y, bottom = _borderBottom->transform().Position().y;
  float z = BlockCanvas1->transform().Position().z;
  const std::pair<engine::Ref<SceneObject>*, Vec3> corners[] = {{&BlockCanvas1, {right, bottom, z}},
                                                                {&BlockCanvas2, {left, bottom, z}},
                                                                {&BlockCanvas3, {right, top, z}},
                                                                {&BlockCanvas4, {left, top, z}}};
  for (const auto& [bar, at] : corners)
    if (*bar) (*bar)->transform().SetPosition(at);
}

void Level37Controller::LateInitializationFromScreenFitInternal() {
  PlaceTimerBars();
  engine::Ref<Level37Controller> self = this;
  // After 4 seconds the bars shrink for twice `_halfTime`, so a half time of 5 gives 14 seconds in
  // all. Setup must have set that value before this runs.
  _timer = Tween::Sequence(this).AppendInterval(4);
  bool first = true;
  for (const auto& bar : {BlockCanvas1, BlockCanvas2, BlockCanvas3, BlockCanvas4}) {
    if (!bar) continue;
    Tween shrink = Tween::ScaleX(bar.Get(), 0, 2 * _halfTime).SetEase(engine::Ease::Linear);
    // The first bar opens a new step and the rest join it, so all shrink at once.
    if (first) _timer.Append(shrink);
    else _timer.Join(shrink);
    first = false;
  }
  // With no bars, a plain wait keeps the time limit the same.
  if (first) _timer.AppendInterval(2 * _halfTime);
  _timer.AppendCallback([self] {
    if (!self) return;
    // Running out of time counts as a wrong answer.
    self->DisplayOk(false);
    self->DisplayNotOk();
  });
}

void Level37Controller::CustomLateUpdate() {
  // The window may be resized in play: the bars stay in the corners.
  if (!canLateInitializationFromScreenFit) PlaceTimerBars();
}

// ---------------------------------------------------------------- the reveal

void Level37Controller::BlackFinishSequence() {
  // The intro must be over before the background is shown again: it fades the same alpha, and its
  // last step hides the background.
  if (_initializationSequence.IsActive()) _initializationSequence.Complete();
  _finishSequence.Kill();
  _finishSequence = Tween::Sequence(this);
  if (SceneObject* o = _normalObject.Get())
    if (auto* s = o->GetComponent<engine::SpriteRenderer>()) s->SetSortingOrder(RevealedOrder);
  if (SceneObject* o = _differenceObject.Get())
    if (auto* s = o->GetComponent<engine::SpriteRenderer>()) s->SetSortingOrder(RevealedOrder);
  if (!QuestionMarkBackGround) return;
  QuestionMarkBackGround->sceneObject().SetActive(true);
  QuestionMarkBackGround->SetAlpha(0);
  _finishSequence.Append(Tween::Fade(QuestionMarkBackGround.Get(), 1, 1))
      .AppendInterval(0.5f)
      .Append(Tween::Fade(QuestionMarkBackGround.Get(), 0, 0.7f));
}

// Shows where the difference was, whether the answer was right or not, then finishes the level
// with that result.
void Level37Controller::DisplayOk(bool result) {
  BlackFinishSequence();
  // The first result stands. A later call replays the darkening above but starts no second reveal.
  if (_isInternalFinish) return;
  _isInternalFinish = true;
  LoggerHelper::Log(std::string("Level37: ") + (result ? "the odd view was found" : "the odd view was missed"));

  engine::Ref<Level37Controller> self = this;
  engine::Sequence reveal = Tween::Sequence(this);
  if (Ok) {
    // On the odd layer the panel shows in the odd view, so a wrong answer still points to the
    // right one.
    Ok->sceneObject().SetLayer(LayerNamed(OddLayer));
    reveal.Append(Tween::Color(Ok.Get(), result ? engine::Color{0.3f, 0.8f, 0.3f, 0.4f} : engine::Color{0, 0.2f, 0.4f, 0.4f},
                               0.75f));
  } else {
    reveal.AppendInterval(0.75f);
  }
  if (engine::SpriteRenderer* odd = SpriteOf(_differenceObject)) {
    // Blackens the fruit but keeps its alpha, so it turns into a silhouette without fading.
    reveal.Insert(0, Tween::Color(odd, engine::Color{0, 0, 0, odd->GetColor().a}, 1.1f));
    if (engine::SpriteRenderer* normal = SpriteOf(_normalObject)) {
      reveal.Insert(0.6f, Tween::Fade(normal, 0.9f, 1));
      reveal.Insert(0.6f, Tween::Color(normal, engine::Color{0, 0, 0, 0.9f}, 0.8f));
    }
  }
  // Appended after the inserted tweens, so the level waits for the longest one: 0.6 + 1 = 1.6
  // seconds when both fruit are there.
  reveal.AppendCallback([self, result] {
    if (self) self->Finish(result, 0);
  });
}

void Level37Controller::DisplayNotOk() {
  if (!NotOk) return;
  NotOk->sceneObject().SetLayer(LayerNamed(OrdinaryLayer));
  Tween::Sequence(this).Append(Tween::Color(NotOk.Get(), engine::Color{0.8f, 0.3f, 0.3f, 0.4f}, 0.75f));
}

}  // namespace game
