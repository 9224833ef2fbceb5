/*
 * Turns typed haptics and timed vibrations into rumble on an SDL haptic device or a game
 * controller, or into silence when neither can rumble. The static Haptics calls go to the backend
 * of the one registered HapticsService and do nothing while there is none. Vibrate's input is
 * checked there, so the backend gets a positive duration and an amplitude of 1 to 255. The device
 * backends open their hardware in Initialize or on the first effect, and open it again if an
 * effect follows Release.
 */
#include "engine/haptics/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Not owned: the service sets it in its constructor and clears it in its destructor.
HapticsService* g_current = nullptr;

// Rumble devices have no haptic engine: each typed haptic becomes one pulse of its weight.
struct Pulse {
  float strength;  // 0..1
  int milliseconds;
};

// None and values outside the enum give a zero-length pulse, which the device backends take as
// nothing to play.
Pulse PulseFor(HapticType type) {
  switch (type) {
    case HapticType::Selection: return {0.15f, 12};
    case HapticType::Success: return {0.5f, 60};
    case HapticType::Warning: return {0.6f, 90};
    case HapticType::Failure: return {0.8f, 140};
    case HapticType::LightImpact: return {0.25f, 20};
    case HapticType::MediumImpact: return {0.5f, 30};
    case HapticType::HeavyImpact: return {0.9f, 45};
    case HapticType::None: break;
  }
  return {0.f, 0};
}

// Sets the flag only when this call started the subsystem. One that was already running leaves the
// flag untouched, so a repeated Open keeps the ownership recorded by an earlier one.
bool InitSubsystem(Uint32 flag, bool* owned) {
  if (SDL_WasInit(flag)) return true;
  if (SDL_InitSubSystem(flag) != 0) return false;
  *owned = true;
  return true;
}

// Clearing the flag makes a second call harmless, as when Release is followed by the destructor.
void QuitSubsystem(Uint32 flag, bool* owned) {
  if (*owned) SDL_QuitSubSystem(flag);
  *owned = false;
}

}  // namespace

int HapticPulseMilliseconds(HapticType type) { return PulseFor(type).milliseconds; }

const char* HapticTypeName(HapticType type) {
  switch (type) {
    case HapticType::Selection: return "Selection";
    case HapticType::Success: return "Success";
    case HapticType::Warning: return "Warning";
    case HapticType::Failure: return "Failure";
    case HapticType::LightImpact: return "LightImpact";
    case HapticType::MediumImpact: return "MediumImpact";
    case HapticType::HeavyImpact: return "HeavyImpact";
    case HapticType::None: return "None";
  }
  return "?";
}

// ---------------------------------------------------------------- SDL haptic

SdlHaptics::~SdlHaptics() { Release(); }

// Opens devices in turn until one supports rumble, then undoes its own initialisation so that
// probing holds nothing open.
bool SdlHaptics::Available() {
  bool owned = false;
  if (!InitSubsystem(SDL_INIT_HAPTIC, &owned)) return false;
  bool found = false;
  for (int i = 0; i < SDL_NumHaptics() && !found; ++i) {
    if (SDL_Haptic* h = SDL_HapticOpen(i)) {
      found = SDL_HapticRumbleSupported(h) == SDL_TRUE;
      SDL_HapticClose(h);
    }
  }
  QuitSubsystem(SDL_INIT_HAPTIC, &owned);
  return found;
}

// When no device is found the subsystem stays up until Release, and the next effect searches
// again.
bool SdlHaptics::Open() {
  if (device_) return true;
  if (!InitSubsystem(SDL_INIT_HAPTIC, &subsystem_)) return false;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    // SDL needs a successful rumble init before it can play; a device that fails it is closed and
    // the search goes on.
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      device_ = h;
      return true;
    }
    SDL_HapticClose(h);
  }
  return false;
}

void SdlHaptics::Initialize() { Open(); }

void SdlHaptics::Release() {
  // The device is closed before its subsystem quits, while the handle is still valid.
  if (device_) SDL_HapticClose(device_);
  device_ = nullptr;
  QuitSubsystem(SDL_INIT_HAPTIC, &subsystem_);
}

void SdlHaptics::Haptic(HapticType type) {
  Pulse p = PulseFor(type);
  // The length is tested first, so an empty pulse never opens the device.
  if (p.milliseconds > 0 && Open()) SDL_HapticRumblePlay(device_, p.strength, static_cast<Uint32>(p.milliseconds));
}

void SdlHaptics::Vibrate(int milliseconds, int amplitude) {
  // SDL takes a strength of 0 to 1: amplitude 51 becomes 0.2 and 255 becomes 1.
  if (Open()) SDL_HapticRumblePlay(device_, static_cast<float>(amplitude) / 255.f, static_cast<Uint32>(milliseconds));
}

// ---------------------------------------------------------------- controller rumble

ControllerRumbleHaptics::~ControllerRumbleHaptics() { Release(); }

bool ControllerRumbleHaptics::Available() {
  bool owned = false;
  if (!InitSubsystem(SDL_INIT_GAMECONTROLLER, &owned)) return false;
  bool found = false;
  for (int i = 0; i < SDL_NumJoysticks() && !found; ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      found = SDL_GameControllerHasRumble(c) == SDL_TRUE;
      SDL_GameControllerClose(c);
    }
  }
  QuitSubsystem(SDL_INIT_GAMECONTROLLER, &owned);
  return found;
}

bool ControllerRumbleHaptics::Open() {
  // A controller can be unplugged between effects. Its stale handle is then closed and the search
  // starts over, so rumble moves to another connected controller.
  if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  if (!InitSubsystem(SDL_INIT_GAMECONTROLLER, &subsystem_)) return false;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* c = SDL_GameControllerOpen(i);
    if (!c) continue;
    if (SDL_GameControllerHasRumble(c) == SDL_TRUE) {
      controller_ = c;
      return true;
    }
    SDL_GameControllerClose(c);
  }
  return false;
}

void ControllerRumbleHaptics::Initialize() { Open(); }

void ControllerRumbleHaptics::Release() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  QuitSubsystem(SDL_INIT_GAMECONTROLLER, &subsystem_);
}

void ControllerRumbleHaptics::Haptic(HapticType type) {
  Pulse p = PulseFor(type);
  if (p.milliseconds <= 0 || !Open()) return;
  // Scales to SDL's 16-bit range, so 0.5 gives 32767.5, rounded to 32768. Both motors get the same
  // level.
  auto level = static_cast<Uint16>(std::lround(p.strength * 65535.f));
  SDL_GameControllerRumble(controller_, level, level, static_cast<Uint32>(p.milliseconds));
}

void ControllerRumbleHaptics::Vibrate(int milliseconds, int amplitude) {
  if (!Open()) return;
  // 257 is 65535 / 255, so 255 maps exactly to full strength and 128 to 32896.
  auto level = static_cast<Uint16>(amplitude * 257);
  SDL_GameControllerRumble(controller_, level, level, static_cast<Uint32>(milliseconds));
}

// Prefers a haptic device to a controller and never returns null, so the caller needs no check.
// The choice is made once, at this call.
std::unique_ptr<HapticsBackend> MakeDeviceHaptics() {
  if (SdlHaptics::Available()) {
    Log("haptics: SDL haptic device");
    return std::make_unique<SdlHaptics>();
  }
  if (ControllerRumbleHaptics::Available()) {
    Log("haptics: game controller rumble");
    return std::make_unique<ControllerRumbleHaptics>();
  }
  Log("haptics: no rumble device; haptics are silent");
  return std::make_unique<SilentHaptics>();
}

// ---------------------------------------------------------------- service and front

HapticsService::HapticsService(std::unique_ptr<HapticsBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentHaptics>()) {
  if (g_current) {
    LogWarning("haptics: a HapticsService already exists; this one is not used");
    return;
  }
  active_ = true;
  g_current = this;
}

HapticsService::~HapticsService() {
  // A service that was refused registration must not clear the pointer, or it would cut off the
  // one in use.
  if (active_) g_current = nullptr;
}

HapticsService* HapticsService::Current() { return g_current; }

void Haptics::Initialize() {
  if (g_current) g_current->Backend().Initialize();
}

void Haptics::Release() {
  if (g_current) g_current->Backend().Release();
}

bool Haptics::SupportsAmplitude() { return g_current && g_current->Backend().SupportsAmplitude(); }

bool Haptics::HasHapticEngine() { return g_current && g_current->Backend().HasHapticEngine(); }

void Haptics::Haptic(HapticType type) {
  if (!g_current || type == HapticType::None) return;
  // None serves as the highest valid value here, so a type added after it in the enum would be
  // refused as unknown.
  if (static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(HapticType::None)) {
    LogWarning("haptics: unknown haptic type " + std::to_string(static_cast<int>(type)) + " ignored");
    return;
  }
  g_current->Backend().Haptic(type);
}

void Haptics::Vibrate(int milliseconds, int amplitude) {
  if (!g_current) return;
  if (milliseconds <= 0) {
    LogWarning("haptics: vibration of " + std::to_string(milliseconds) + " ms ignored");
    return;
  }
  // 300 plays as 255 and -5 becomes 0, which is logged but plays nothing.
  int clamped = std::clamp(amplitude, 0, 255);
  if (clamped != amplitude)
    LogWarning("haptics: amplitude " + std::to_string(amplitude) + " clamped to " + std::to_string(clamped));
  if (clamped > 0) g_current->Backend().Vibrate(milliseconds, clamped);
}

}  // namespace engine
