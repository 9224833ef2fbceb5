/*
 * Isolates one effect clip on a sound manager and counts how often the effects source starts. Ears
 * swaps in its blip on construction, then Listen compares each frame with the one before.
 */
#include "game/Testing/SoundTesting.h"

#include <vector>

namespace game::testkit {

std::span<const ClipSlot> EffectClipSlots() {
  static constexpr ClipSlot kSlots[] = {
      &SoundManager::Click1, &SoundManager::Click2,     &SoundManager::Hit,        &SoundManager::Explosion,
      &SoundManager::Jump,   &SoundManager::Throw,      &SoundManager::Throw2,     &SoundManager::Coin,
      &SoundManager::Coin2,  &SoundManager::ObjectHit1, &SoundManager::ObjectHit3, &SoundManager::Victory,
      &SoundManager::Defeat};
  return kSlots;
}

bool SilenceAllClipsBut(SoundManager& sm, ClipSlot keep, engine::AudioClipPtr replacement) {
  // Saved before the loop, which also clears the kept slot when it is in the list.
  engine::AudioClipPtr kept = replacement ? std::move(replacement) : sm.*keep;
  for (ClipSlot slot : EffectClipSlots()) sm.*slot = nullptr;
  sm.*keep = kept;
  return kept != nullptr;
}

Ears::Ears(SoundManager& sm, ClipSlot slot) : source(sm.EffectsSource.Get()) {
  std::vector<int16_t> blip(441, 8000);  // 10 ms
  ok = SilenceAllClipsBut(sm, slot, engine::AudioClip::FromPcm16("blip", 44100, 1, blip));
}

void Ears::Listen() {
  const bool now = source && source->IsPlaying();
  // Counts only the change from stopped to playing: playing, playing, stopped, playing gives 2. A
  // null source counts nothing.
  heard += now && !was;
  was = now;
}

}  // namespace game::testkit
