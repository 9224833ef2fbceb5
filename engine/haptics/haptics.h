#pragma once
// Haptic feedback: typed haptics (selection, success, impacts...) and plain timed vibrations
// with an amplitude. The game calls the static `Haptics` front; the app owns one
// `HapticsService` that holds the backend for the device in hand. Without a service every
// call is silent, so scenes and tests that never set one up lose nothing but the buzz.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/subsystem.h"

namespace engine {

enum class HapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  None = 7,
};

const char* HapticTypeName(HapticType type);
// How long the one pulse that stands for a typed haptic lasts, on devices without a haptic engine.
int HapticPulseMilliseconds(HapticType type);

// What one device can do. Calls arrive already checked (amplitude 1..255, duration > 0).
class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual const char* Name() const = 0;
  // Prepares the generators (opens the device); Release gives them back. A call while
  // released prepares them again on the spot, only later.
  virtual void Initialize() {}
  virtual void Release() {}
  // A plain vibration's strength can be chosen.
  virtual bool SupportsAmplitude() const { return false; }
  // A dedicated haptic engine (a phone's) plays the typed haptics; rumble devices have none
  // and play them as short pulses.
  virtual bool HasHapticEngine() const { return false; }
  virtual void Haptic(HapticType /*type*/) {}
  virtual void Vibrate(int /*milliseconds*/, int /*amplitude*/) {}
};

class SilentHaptics : public HapticsBackend {
 public:
  const char* Name() const override { return "none"; }
};

// Records every call, queries included, in order; the answers to the queries are settable.
class RecordingHaptics : public HapticsBackend {
 public:
  enum class Call { Initialize, Release, SupportsAmplitude, HasHapticEngine, Haptic, Vibrate };
  struct Entry {
    Call call;
    HapticType type = HapticType::None;
    int milliseconds = 0;
    int amplitude = 0;
    bool operator==(const Entry&) const = default;
  };

  RecordingHaptics(bool supportsAmplitude = true, bool hasHapticEngine = false)
      : supportsAmplitude_(supportsAmplitude), hasHapticEngine_(hasHapticEngine) {}
  const char* Name() const override { return "recording"; }
  void Initialize() override { calls.push_back({Call::Initialize}); }
  void Release() override { calls.push_back({Call::Release}); }
  bool SupportsAmplitude() const override {
    calls.push_back({Call::SupportsAmplitude});
    return supportsAmplitude_;
  }
  bool HasHapticEngine() const override {
    calls.push_back({Call::HasHapticEngine});
    return hasHapticEngine_;
  }
  void Haptic(HapticType type) override { calls.push_back({Call::Haptic, type}); }
  void Vibrate(int milliseconds, int amplitude) override {
    calls.push_back({Call::Vibrate, HapticType::None, milliseconds, amplitude});
  }

  mutable std::vector<Entry> calls;

 private:
  bool supportsAmplitude_;
  bool hasHapticEngine_;
};

// SDL's haptic devices (SDL_INIT_HAPTIC): the first one that can rumble.
class SdlHaptics : public HapticsBackend {
 public:
  ~SdlHaptics() override;
  // Whether any haptic device with rumble is connected.
  static bool Available();
  const char* Name() const override { return "SDL haptic"; }
  void Initialize() override;
  void Release() override;
  bool SupportsAmplitude() const override { return true; }
  void Haptic(HapticType type) override;
  void Vibrate(int milliseconds, int amplitude) override;

 private:
  bool Open();
  SDL_Haptic* device_ = nullptr;
  bool subsystem_ = false;
};

// Rumble of the first game controller that has it (SDL_GameControllerRumble).
class ControllerRumbleHaptics : public HapticsBackend {
 public:
  ~ControllerRumbleHaptics() override;
  static bool Available();
  const char* Name() const override { return "controller rumble"; }
  void Initialize() override;
  void Release() override;
  bool SupportsAmplitude() const override { return true; }
  void Haptic(HapticType type) override;
  void Vibrate(int milliseconds, int amplitude) override;

 private:
  bool Open();
  SDL_GameController* controller_ = nullptr;
  bool subsystem_ = false;
};

// The best backend for this machine: an SDL haptic device, else a controller with rumble,
// else silence. Logs one line saying which.
std::unique_ptr<HapticsBackend> MakeDeviceHaptics();

// Holds the app's backend; owned by the app (AppBase::Own) or by a test.
class HapticsService : public Subsystem {
 public:
  explicit HapticsService(std::unique_ptr<HapticsBackend> backend);
  ~HapticsService() override;
  HapticsService(const HapticsService&) = delete;
  HapticsService& operator=(const HapticsService&) = delete;
  static HapticsService* Current();
  HapticsBackend& Backend() { return *backend_; }

 private:
  std::unique_ptr<HapticsBackend> backend_;
  bool active_ = false;
};

// The game's entry points; silent without a HapticsService.
class Haptics {
 public:
  static void Initialize();
  static void Release();
  static bool SupportsAmplitude();
  static bool HasHapticEngine();
  // The typed haptic, as the backend plays it (a haptic engine's pattern, or a short rumble
  // of that weight); never turned into a plain vibration. None plays nothing.
  static void Haptic(HapticType type);
  // A plain vibration; amplitude 0..255 (0 plays nothing; outside is clamped and logged),
  // duration above 0 ms.
  static void Vibrate(int milliseconds, int amplitude);
};

}  // namespace engine
