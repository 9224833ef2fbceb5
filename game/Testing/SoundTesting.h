#pragma once
// For tests that listen for one sound: every effect clip of the sound manager but the one under
// test is taken away, so "the effects source started" means "that sound played".
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/Models/SoundManager.h"

namespace game::testkit {

using ClipSlot = engine::AudioClipPtr SoundManager::*;

// Every one-shot effect the sound manager holds (music excluded).
std::span<const ClipSlot> EffectClipSlots();

// Leaves only `keep` (or, when given, `replacement` in its place) on `sm`; false when the kept
// slot ends up empty.
bool SilenceAllClipsBut(SoundManager& sm, ClipSlot keep, engine::AudioClipPtr replacement = nullptr);

// Counts the starts of one sound: every other effect is silenced and the one kept is a short
// blip, so each start of the effects source is one playing of it. Call Listen() every frame.
struct Ears {
  Ears(SoundManager& sm, ClipSlot slot);
  void Listen();
  engine::AudioSource* source;
  bool ok = false, was = false;
  int heard = 0;
};

}  // namespace game::testkit
