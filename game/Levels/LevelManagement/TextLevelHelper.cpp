/*
 * Builds the number labels and the tween sequence that swaps one for the next. The caller gets the
 * sequence back and can append to it or wait on it. When the run goes on, two labels move left
 * together by 8 units; otherwise only the previous number is shown, fading in place.
 */
#include "game/Levels/LevelManagement/TextLevelHelper.h"

#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/Helpers/LoggerHelper.h"

namespace game {

using engine::Tween;

engine::SceneObject* TextLevelHelper::GetTextLabel(const std::string& text, bool doFade) {
  LoggerHelper::Log("Level label '" + text + "' fade " + (doFade ? "True" : "False"));
  engine::SceneObject* o = engine::CreateObject("LevelNumber");
  o->transform().SetLocalScale({LabelScale, LabelScale, 1});
  auto* label = o->AddComponent<engine::TextLabel>(text, FontSize);
  label->SetAnchor(engine::TextAnchor::Center);
  label->SetAlignment(engine::TextAlign::Center);
  // With doFade the label starts at alpha 0 and stays unseen until the caller fades it in.
  label->SetColor(engine::Color(234 / 255.0f, 247 / 255.0f, 254 / 255.0f, doFade ? 0.0f : 1.0f));
  label->SetShadow(engine::Color::Hex(0x3A2E45, 0.8f), {0.03f, -0.04f});
  label->SetSortingLayer("UI");
  label->SetSortingOrder(20);
  return o;
}

engine::Sequence TextLevelHelper::CreateNewTextLabel(int value, float posX, float posY, float posZ,
                                                     bool shouldContinue,
                                                     const std::function<engine::Sequence()>& finish) {
  const float y = posY - 3;
  engine::Sequence seq = Tween::Sequence();
  if (shouldContinue) {
    engine::SceneObject* next = GetTextLabel(value, true);
    next->transform().SetPosition({posX + 8, y, posZ});
    seq.Append(Tween::Fade(next->GetComponent<engine::TextLabel>(), 1, 0.85f))
        .Join(Tween::Move(next, {posX, y, posZ}, 0.85f));
    // Number 1 has no predecessor, so the slide-in is the whole sequence; from 2 on, the old
    // number leaves too.
    if (value < 2) return seq;
  } else if (finish) {
    engine::Sequence done = finish();
    seq.Append(done);
  }
  // For value 5 this is the label "4", created opaque at the resting position so that it seems to
  // have been there already.
  engine::SceneObject* previous = GetTextLabel(value - 1, false);
  previous->transform().SetPosition({posX, y, posZ});
  if (shouldContinue) seq.Join(Tween::Move(previous, {posX - 8, y, posZ}, 0.85f));
  // Join starts the fade together with the step appended last: the slide-in of the new number, or
  // the sequence from finish.
  seq.Join(Tween::Fade(previous->GetComponent<engine::TextLabel>(), 0, 0.85f));
  return seq;
}

}  // namespace game
