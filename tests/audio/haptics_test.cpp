// The haptics front: what reaches the backend, and what odd requests turn into.
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "engine/haptics/haptics.h"

using namespace engine;
using Call = RecordingHaptics::Call;
using Entry = RecordingHaptics::Entry;

namespace {

TEST(Haptics, CallsReachTheBackendInOrderAndOddVibrationsAreFixedOrDropped) {
  auto backend = std::make_unique<RecordingHaptics>(true, false);
  RecordingHaptics& rec = *backend;
  HapticsService service(std::move(backend));
  audiotest::LogCatcher log;

  Haptics::Initialize();
  Haptics::Haptic(HapticType::Success);
  Haptics::Haptic(HapticType::None);  // plays nothing, so it is not passed on
  Haptics::Vibrate(10, 13);
  Haptics::Vibrate(10, 300);  // clamped
  Haptics::Vibrate(10, 0);    // nothing to feel
  Haptics::Vibrate(0, 100);   // no duration
  Haptics::Release();
  EXPECT_TRUE(Haptics::SupportsAmplitude());
  EXPECT_FALSE(Haptics::HasHapticEngine());

  EXPECT_EQ(rec.calls, (std::vector<Entry>{{Call::Initialize},
                                           {Call::Haptic, HapticType::Success},
                                           {Call::Vibrate, HapticType::None, 10, 13},
                                           {Call::Vibrate, HapticType::None, 10, 255},
                                           {Call::Release},
                                           {Call::SupportsAmplitude},
                                           {Call::HasHapticEngine}}));
  EXPECT_EQ(log.lines.size(), 2u) << "the clamp and the empty duration";
}

TEST(Haptics, WithoutAServiceEverythingIsSilent) {
  EXPECT_EQ(HapticsService::Current(), nullptr);
  Haptics::Initialize();
  Haptics::Haptic(HapticType::HeavyImpact);
  Haptics::Vibrate(10, 13);
  EXPECT_FALSE(Haptics::SupportsAmplitude());
  EXPECT_FALSE(Haptics::HasHapticEngine());
  // Headless machines have no rumble device: the device choice falls back to silence.
  HapticsService service(MakeDeviceHaptics());
  Haptics::Haptic(HapticType::HeavyImpact);
  Haptics::Release();
}

}  // namespace
