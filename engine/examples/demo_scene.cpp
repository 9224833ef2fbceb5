// The engine's example scene: sprites, a world text, an overlay canvas with a button, text in
// the ten languages of the game, and touch feedback. It exercises every drawing path, so its
// screenshot is the renderer's smoke test.
#include "engine/examples/demo_scene.h"

#include <array>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"

namespace engine {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Order matters: BuildDemo puts the first five in the left column and the rest in the
// right.
const std::vector<std::string>& DemoSampleTexts() {
  static const std::vector<std::string> texts = {
      "Get the star",          "Attrape l'étoile", "Prendi la stella", "Pegue a estrela", "¡Atrapa la estrella!",
      "Достань звезду",        "Lấy ngôi sao",     "星を取れ",          "별을 잡아라",       "摘星星",
  };
  return texts;
}

namespace {

// A ring that grows and fades where the player touches.
class TouchRipple : public Behaviour {
 public:
  // Here t runs from 0 to 1 over half a second. At an age of 0.25 s it is 0.5, which gives scale
  // 0.9 and alpha 0.4. The last frame can overshoot 1, so alpha is held at 0 or above before the
  // object destroys itself.
  void Update() override {
    age_ += Time::DeltaTime();
    float t = age_ / 0.5f;
    transform().SetLocalScale(Vec3::One() * (0.4f + t));
    if (auto* s = GetComponent<SpriteRenderer>()) s->SetAlpha(std::max(0.0f, 0.8f * (1 - t)));
    if (t >= 1) Destroy(&sceneObject());
  }

 private:
  float age_ = 0;
};

// BuildDemo fills in cat and counter after adding the component; both may stay null, and each use
// checks for that.
class DemoController : public Behaviour {
 public:
  SceneObject* cat = nullptr;
  UIText* counter = nullptr;
  int clicks = 0;

  void Update() override {
    float t = static_cast<float>(Time::TimeSinceLevelLoad());
    // The angle is computed from the level's time, not added to the last one, so no error builds
    // up. It swings 6 degrees to either side about every 2.1 seconds.
    if (cat) cat->transform().SetLocalEulerAngles({0, 0, std::sin(t * 3) * 6});
    for (const Touch& touch : Input::Touches())
      if (touch.phase == TouchPhase::Began) Ripple(touch.position);
    // The mouse counts only while there are no touches, so a tap that also arrives as a mouse
    // press makes one ripple instead of two.
    if (Input::TouchCount() == 0 && Input::GetMouseButtonDown(0)) Ripple(Input::MousePosition());
  }

  void OnClick() {
    ++clicks;
    if (counter) counter->SetText("Taps: " + std::to_string(clicks));
    // Odd counts enlarge the cat to 1.15 and even counts put it back to 1. The scale is set
    // outright, so repeated taps do not compound.
    if (cat) cat->transform().SetLocalScale(Vec3::One() * (clicks % 2 ? 1.15f : 1.0f));
  }

 private:
  void Ripple(Vec2 screen) {
    Camera* cam = Camera::Main();
    if (!cam) return;
    Vec3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    SceneObject* r = CreateObject("ripple");
    // Only x and y of the converted point are used; z is set to 0, the plane the cat and dog stand
    // on.
    r->transform().SetPosition({p.x, p.y, 0});
    auto* s = r->AddComponent<SpriteRenderer>(Sprites::Get("Effects/white_circle"));
    s->SetColor(Color::Hex(0xFFFFFF, 0.8f));
    // 50 is above the other sorting orders set in this scene, the highest being the title's 20.
    s->SetSortingOrder(50);
    r->AddComponent<TouchRipple>();
  }
};

SceneObject* MakeSprite(const std::string& name, const std::string& sprite, Vec3 pos, float scale, int order) {
  SceneObject* o = CreateObject(name);
  o->transform().SetPosition(pos);
  o->transform().SetLocalScale(Vec3::One() * scale);
  o->AddComponent<SpriteRenderer>(Sprites::Get(sprite))->SetSortingOrder(order);
  return o;
}

// Objects are created before whatever refers to them: the canvas before its children, and the cat
// and button label before the controller that receives their pointers.
void BuildDemo() {
  SceneObject* camObj = CreateObject("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetBackgroundColor(Color::Hex(0x8FD3F4));
  camObj->AddComponent<ScreenFit>();

  SceneObject* sky = MakeSprite("Sky", "Backgrounds/sky", {0, 0, 5}, 1, -100);
  if (auto* s = sky->GetComponent<SpriteRenderer>()) {
    Vec2 size = s->LocalSize();
    // Each axis gets its own factor, so the sky covers 24 by 12 units whatever its proportions: a
    // 6 by 4 sprite is scaled by 4 and 3. A zero size would divide by zero, so the scale of 1 is
    // then kept.
    if (size.x > 0 && size.y > 0) sky->transform().SetLocalScale({24 / size.x, 12 / size.y, 1});
  }
  SceneObject* ground = MakeSprite("Ground", "Backgrounds/ground", {0, -4.2f, 4}, 1, -50);
  if (auto* s = ground->GetComponent<SpriteRenderer>()) {
    Vec2 size = s->LocalSize();
    // The width's factor serves both axes, so the ground becomes 24 units wide and keeps its
    // proportions.
    if (size.x > 0) ground->transform().SetLocalScale({24 / size.x, 24 / size.x, 1});
  }
  SceneObject* cat = MakeSprite("Cat", "Characters/cat", {-5.5f, -2.2f, 0}, 1, 10);
  SceneObject* dog = MakeSprite("Dog", "Characters/dog", {5.5f, -2.2f, 0}, 1, 10);
  dog->transform().SetEulerAngles({0, 180, 0});  // mirrored to face the cat

  // A line and a mesh, so both drawing paths are in the picture.
  SceneObject* path = CreateObject("Path");
  auto* line = path->AddComponent<LineRenderer>();
  for (int i = 0; i <= 24; ++i) {
    // The 25 points lie a third of a unit apart: i = 0 gives -4, 12 gives 0 and 24 gives 4. The
    // float divisor matters, as integer division would bunch the points in threes.
    float x = -4 + i / 3.0f;
    line->points.push_back({x, -3.3f + std::sin(i * 0.6f) * 0.25f, 0});
  }
  line->startWidth = line->endWidth = 0.08f;
  line->startColor = Color::Hex(0xFFC83D);
  line->endColor = Color::Hex(0xFF6F61);
  line->SetSortingOrder(5);
  SceneObject* gem = CreateObject("Gem");
  gem->transform().SetPosition({0, -3.2f, 0});
  auto* mesh = gem->AddComponent<MeshRenderer>();
  mesh->vertices = {{0, 0.45f, 0}, {0.4f, 0, 0}, {0, -0.45f, 0}, {-0.4f, 0, 0}};
  mesh->colors = {Color::Hex(0xFFF3B0), Color::Hex(0xFFC83D), Color::Hex(0xE89B00), Color::Hex(0xFFC83D)};
  // Indices into the vertices above, which run top, right, bottom, left. The two triangles share
  // the top-to-bottom edge, and colors has one entry per vertex in the same order.
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->SetSortingOrder(6);

  SceneObject* title = CreateObject("Title");
  title->transform().SetPosition({0, 3.9f, 0});
  auto* label = title->AddComponent<TextLabel>("Mini Worlds engine", 64);
  label->SetColor(Color::Hex(0x2B2D42));
  label->SetSortingOrder(20);

  SceneObject* canvasObj = CreateObject("Canvas");
  canvasObj->AddComponent<Canvas>();
  const auto& texts = DemoSampleTexts();
  for (size_t i = 0; i < texts.size(); ++i) {
    SceneObject* t = CreateObject("Sample" + std::to_string(i), canvasObj);
    // Index 7 gives column 1 and row 2, so its text sits at (190, 68). Rows are 56 apart for boxes
    // 50 high, and columns 380 apart for boxes 360 wide, so neighbours do not overlap.
    float col = i < 5 ? -1.0f : 1.0f;
    float row = static_cast<float>(i % 5);
    t->transform().SetLocalPosition({col * 190, 180 - row * 56, 0});
    auto* text = t->AddComponent<UIText>(texts[i], 34);
    text->SetSize({360, 50});
    text->SetColor(Color::Hex(0xFFFFFF));
    text->SetShadow(Color::Hex(0x2B2D42, 0.6f), {2, -2});
  }

  SceneObject* button = CreateObject("TapButton", canvasObj);
  button->transform().SetLocalPosition({0, -300, 0});
  auto* image = button->AddComponent<UIImage>();
  image->SetSize({260, 80});
  image->SetColor(Color::Hex(0x4CAF50));
  auto* ui = button->AddComponent<UIButton>();
  SceneObject* buttonText = CreateObject("Label", button);
  auto* bt = buttonText->AddComponent<UIText>("Taps: 0", 36);
  bt->SetSize({260, 80});

  auto* controller = CreateObject("DemoController")->AddComponent<DemoController>();
  controller->cat = cat;
  controller->counter = bt;
  // The listener holds a plain pointer and does not keep the controller alive, so the controller
  // must exist for as long as the button can be clicked.
  ui->AddListener([controller] { controller->OnClick(); });
}

}  // namespace

// Passes the function itself; no object is created at this point.
void RegisterEngineDemo(Engine& engine) { engine.RegisterScene("EngineDemo", BuildDemo); }

}  // namespace engine
