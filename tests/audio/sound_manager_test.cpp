// The game's sound manager: settings at creation, the singleton, music changes, volumes,
// pause, random effects and the haptics it lets through.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>

#include "audio_test_util.h"
#include "engine/core/world.h"
#include "engine/render/assets.h"
#include "engine/storage/persistent_data.h"
#include "game/GameSetup.h"
#include "game/Models/FocusOnOff.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "game/Models/SoundManager.h"

using namespace engine;
using game::SoundManager;
using Call = RecordingHaptics::Call;
using Entry = RecordingHaptics::Entry;

namespace {

// Gives each test a fresh engine, an empty data directory and a recording haptics backend. Tests
// make the manager themselves through Create, because some need settings saved first or no manager
// at all.
class SoundManagerTest : public ::testing::Test {
 protected:
  // The engine already exists here, being built by its member initializer. The data path must be
  // set before Create, which may save settings.
  void SetUp() override {
    SetAssetRoot(MW_BINARY_DIR "/assets");
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    // The unique name keeps parallel test runs apart.
    std::string pattern = (std::filesystem::temp_directory_path() / "mw-sound-XXXXXX").string();
    dataDir_ = mkdtemp(pattern.data());
    SetPersistentDataPath(dataDir_);
    auto backend = std::make_unique<RecordingHaptics>(true, true);
    // Taken before the move, which empties backend. The service owns the object, so this pointer
    // is good only while service_ lives.
    haptics = backend.get();
    service_ = std::make_unique<HapticsService>(std::move(backend));
  }
  // The error_code overload reports a failed removal without throwing, so leftovers in the
  // temporary directory do not fail a test.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  // The settings are saved before the object is created, since the manager applies them at
  // creation. With null nothing is written, and the fresh directory holds no saved settings.
  SoundManager* Create(const game::GameDataSettings* saved = nullptr) {
    if (saved) game::GameDataSettingsHelper::SaveFile(*saved);
    return game::CreateSoundManagerObject()->GetComponent<SoundManager>();
  }
  // Runs whole frames of 1/60 s, rounded to the nearest count: 0.25 s is 15 frames and 0.55 s is
  // 33. The time checks in the tests are therefore exact only to about one frame.
  void Advance(double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) engine->RunFrame(1.0 / 60);
  }
  AudioSource& Music(SoundManager* sm) { return *sm->MusicSource; }

  RecordingHaptics* haptics = nullptr;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<HapticsService> service_;
};

// Saves three mixes of settings in turn and checks that a newly created manager carries each of
// them over to its sources and flags.
TEST_F(SoundManagerTest, CreationAppliesTheSavedSettings) {
  const game::GameDataSettings cases[] = {
      {true, true, true, true},
      {false, true, false, true},
      {true, false, true, false},
  };
  for (const auto& saved : cases) {
    // The old engine goes first. Assigning directly would build the new engine while the old one
    // was still alive.
    engine.reset();
    engine = std::make_unique<Engine>();
    SoundManager* sm = Create(&saved);
    ASSERT_EQ(SoundManager::Instance.Get(), sm);
    EXPECT_EQ(sm->MusicSource->Enabled(), saved.Music);
    EXPECT_EQ(sm->EffectsSource->Enabled(), saved.SoundEffects);
    EXPECT_EQ(sm->AdditionalEffectsSource->Enabled(), saved.SoundEffects);
    EXPECT_EQ(sm->EffectsSource->Volume(), 0.25f);
    EXPECT_EQ(sm->AdditionalEffectsSource->Volume(), 0.25f);
    EXPECT_TRUE(sm->AdditionalEffectsSource->Loop());
    EXPECT_EQ(sm->Vibration, saved.Vibration);
    EXPECT_EQ(sm->DisplayAds, saved.DisplayAds);
    EXPECT_FALSE(sm->HideMenuButton);
    EXPECT_TRUE(sm->HasGyroscope);
  }
}

// Scene B instantiates a second manager while the first is playing. The newcomer has to go, and
// the first must keep both the singleton and its music.
TEST_F(SoundManagerTest, TheFirstInstanceSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
  game::SetUpGame(*engine);
  engine->RegisterScene("A", [] {});
  engine->RegisterScene("B", [] { Engine::Get().Instantiate("SoundManager"); });
  engine->LoadSceneNow("A");
  SoundManager* first = Create();
  first->PlayIntro();
  Advance(0.1);
  // This only requests the load; it takes place during the frames run by the next Advance.
  engine->LoadScene("B");
  Advance(0.1);
  EXPECT_EQ(SoundManager::Instance.Get(), first);
  EXPECT_TRUE(first->Alive());
  EXPECT_EQ(engine->FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_TRUE(Music(first).IsPlaying());
}

// Both volumes are moved off their default, one up to 0.8 and one down to 0, so that the return to
// 0.25 shows a real reset and not values left alone.
TEST_F(SoundManagerTest, TurningEffectsBackOnResetsTheirVolumes) {
  SoundManager* sm = Create();
  sm->SetSoundEnabled(false);
  SoundManager::PlayCoin();
  EXPECT_FALSE(sm->EffectsSource->IsPlaying());
  sm->EffectsSource->SetVolume(0.8f);
  sm->AdditionalEffectsSource->SetVolume(0.f);
  sm->SetSoundEnabled(true);
  EXPECT_EQ(sm->EffectsSource->Volume(), 0.25f);
  EXPECT_EQ(sm->AdditionalEffectsSource->Volume(), 0.25f);
  SoundManager::PlayCoin();
  EXPECT_TRUE(sm->EffectsSource->IsPlaying());
}

// Runs the same list of calls twice: first with no manager at all, then with a bare one whose
// sources and clips were not set up. The frames run after each pass give any work started by the
// calls a chance to fail too.
TEST_F(SoundManagerTest, WithoutAnInstanceEveryStaticOperationIsHarmless) {
  auto clip = audiotest::Tone("hum", 1.0);
  const AudioClipPtr clips[] = {clip};
  auto everything = [&] {
    SoundManager::PlayClick1();
    SoundManager::PlayClick2();
    SoundManager::PlayCoin();
    SoundManager::PlayCoin2();
    SoundManager::PlayHit();
    SoundManager::PlayHit1();
    SoundManager::PlayHit3();
    SoundManager::PlayExplosion();
    SoundManager::PlayJump();
    SoundManager::PlayThrow();
    SoundManager::PlayThrow2();
    SoundManager::PlayVictory();
    SoundManager::PlayDefeat();
    SoundManager::RandomSoundEffect(clips);
    SoundManager::PlayAdditionalSound(clip);
    SoundManager::PauseAdditionalSound();
    SoundManager::StopAdditionalSound(false);
    SoundManager::StopAdditionalSound(true);
    SoundManager::PauseMusic();
    SoundManager::UnpauseMusic();
    SoundManager::VibrationAction(HapticType::Success);
    SoundManager::VibrateSelection();
    SoundManager::VibrateSuccess();
    SoundManager::VibrateFailure();
    SoundManager::VibrateHeavyImpact();
    SoundManager::VibrateLightImpact();
    SoundManager::VibrateLightImpactForLoop();
  };
  everything();
  Advance(1);
  EXPECT_EQ(SoundManager::Instance.Get(), nullptr);
  // The haptic calls go through the manager as well, so without one the backend sees nothing,
  // although the service itself is running.
  EXPECT_TRUE(haptics->calls.empty());

  // A manager placed without its sources or clips is just as quiet.
  auto* bare = engine->CreateObject("SoundManager")->AddComponent<SoundManager>();
  // Adding the component is enough to make it the singleton, so the second pass reaches a real
  // instance.
  ASSERT_EQ(SoundManager::Instance.Get(), bare);
  bare->Vibration = false;
  everything();
  bare->PlayIntro();
  bare->PlayRandomMusicGame();
  bare->UpdateMusicVolumeGameIn();
  Advance(1);
}

// Starting from silence there is nothing to fade out, so the clip is set at once and only the
// volume climbs.
TEST_F(SoundManagerTest, MusicFromSilenceFadesInAndTheSameMusicGoesOnUntouched) {
  SoundManager* sm = Create();
  sm->PlayIntro();
  // A point in the middle of the fade, which is why the volume is checked against bounds here and
  // exactly only after 0.75 s.
  Advance(0.25);
  EXPECT_TRUE(Music(sm).IsPlaying());
  EXPECT_EQ(Music(sm).Clip(), sm->MusicIntro);
  EXPECT_TRUE(Music(sm).Loop());
  EXPECT_GT(Music(sm).Volume(), 0.2f);
  EXPECT_LT(Music(sm).Volume(), 1.f);
  Advance(0.5);
  EXPECT_EQ(Music(sm).Volume(), 1.f);

  // The same music under another case of its name: no restart, no fade.
  float before = Music(sm).Time();
  // A different clip object whose name differs from the intro's only in case. Music is matched by
  // name, so the manager must keep the old clip and its position; comparing pointers would restart
  // it.
  sm->PlayMusic(AudioClip::FromPcm16("musicINTRO", 44100, 1, std::vector<int16_t>(4410)));
  Advance(0.1);
  EXPECT_EQ(Music(sm).Clip(), sm->MusicIntro);
  EXPECT_NEAR(Music(sm).Time(), before + 0.1, 1e-3);
  EXPECT_EQ(Music(sm).Volume(), 1.f);
}

// Samples the change on both sides of its swap: after 0.25 s the old clip is still fading out, and
// after 0.55 s the new one has just begun.
TEST_F(SoundManagerTest, AChangeOfMusicFadesOutSwapsAndFadesIn) {
  SoundManager* sm = Create();
  sm->PlayIntro();
  Advance(1);
  sm->PlayMusic(sm->MusicGames[0]);
  Advance(0.25);
  EXPECT_EQ(Music(sm).Clip(), sm->MusicIntro);
  EXPECT_LT(Music(sm).Volume(), 1.f);
  Advance(0.3);
  EXPECT_EQ(Music(sm).Clip(), sm->MusicGames[0]);
  EXPECT_LT(Music(sm).Volume(), 0.5f);
  // The swap comes at about 0.5 s, so some 0.05 s of the new clip have played. The tolerance of
  // 0.02 is slightly more than one frame of 0.0167 s.
  EXPECT_NEAR(Music(sm).Time(), 0.05, 0.02) << "the new music starts from its beginning";
  Advance(0.5);
  EXPECT_EQ(Music(sm).Volume(), 1.f);
  EXPECT_TRUE(Music(sm).IsPlaying());
}

// A second request arrives 0.1 s into the first change. The first is finished immediately, not
// dropped, so the second starts from a settled state: a known clip at full volume.
TEST_F(SoundManagerTest, TwoChangesInQuickSuccessionCompleteTheFirstAtOnce) {
  SoundManager* sm = Create();
  sm->PlayIntro();
  Advance(1);
  sm->PlayMusic(sm->MusicGames[0]);
  Advance(0.1);
  sm->PlayMusic(sm->MusicGames[1]);
  // The first change jumped to its end: its music plays at full volume...
  EXPECT_EQ(Music(sm).Clip(), sm->MusicGames[0]);
  EXPECT_EQ(Music(sm).Volume(), 1.f);
  EXPECT_TRUE(Music(sm).IsPlaying());
  // ...and the second one fades it out again before its own music comes in.
  Advance(0.25);
  EXPECT_EQ(Music(sm).Clip(), sm->MusicGames[0]);
  EXPECT_LT(Music(sm).Volume(), 1.f);
  Advance(1);
  EXPECT_EQ(Music(sm).Clip(), sm->MusicGames[1]);
  EXPECT_EQ(Music(sm).Volume(), 1.f);
}

// The tween down to 0.5 and the one back to 1 each take about a second of game time; the extra
// 0.05 s is three frames of margin.
TEST_F(SoundManagerTest, GameVolumeTweensRunOnGameTime) {
  SoundManager* sm = Create();
  sm->PlayIntro();
  Advance(1);
  sm->UpdateMusicVolumeGameIn();
  Advance(0.5);
  EXPECT_GT(Music(sm).Volume(), 0.5f);
  Advance(0.55);
  EXPECT_EQ(Music(sm).Volume(), 0.5f);

  sm->UpdateMusicVolumeGameOut();
  // With the scale at zero, two seconds of frames pass but no game time does, so the tween just
  // requested must not move the volume.
  Time::SetTimeScale(0);
  Advance(2);
  EXPECT_EQ(Music(sm).Volume(), 0.5f) << "held while the game is stopped";
  Time::SetTimeScale(1);
  Advance(1.05);
  EXPECT_EQ(Music(sm).Volume(), 1.f);
}

// Follows one music track and one additional sound through pause, resume and both ways of
// stopping, with an ordinary effect as the counterexample.
TEST_F(SoundManagerTest, PauseHoldsTheMusicAndTheAdditionalSoundButNotTheEffects) {
  SoundManager* sm = Create();
  sm->PlayIntro();
  SoundManager::PlayAdditionalSound(sm->Explosion);
  Advance(1);
  AudioSource& additional = *sm->AdditionalEffectsSource;
  SoundManager::PauseMusic();
  // Started after the pause on purpose: the pause must not block effects that begin while it
  // lasts.
  SoundManager::PlayVictory();
  // Read once the pause is in force, so the exact comparisons below show that neither position
  // moves.
  float musicAt = Music(sm).Time(), additionalAt = additional.Time();
  Advance(0.5);
  EXPECT_FALSE(Music(sm).IsPlaying());
  EXPECT_FALSE(additional.IsPlaying());
  EXPECT_TRUE(sm->EffectsSource->IsPlaying());
  EXPECT_EQ(Music(sm).Time(), musicAt);
  EXPECT_EQ(additional.Time(), additionalAt);

  SoundManager::UnpauseMusic();
  Advance(0.5);
  EXPECT_TRUE(Music(sm).IsPlaying());
  EXPECT_TRUE(additional.IsPlaying()) << "the additional sound loops";
  // Half a second after resuming, the music is half a second past the point of the pause; the
  // paused time is not skipped over.
  EXPECT_NEAR(Music(sm).Time(), musicAt + 0.5, 1e-3);

  // With true the sound fades: after 0.25 s it is still playing below its 0.25 volume, and by 0.6
  // s it has stopped and the volume is restored.
  SoundManager::StopAdditionalSound(true);
  Advance(0.25);
  EXPECT_TRUE(additional.IsPlaying());
  EXPECT_LT(additional.Volume(), 0.25f);
  Advance(0.35);
  EXPECT_FALSE(additional.IsPlaying());
  EXPECT_EQ(additional.Volume(), 0.25f) << "ready for the next additional sound";
  SoundManager::PlayAdditionalSound(sm->Throw);
  // With false there is no fade, so the sound has stopped before another frame runs.
  SoundManager::StopAdditionalSound(false);
  EXPECT_FALSE(additional.IsPlaying());
}

// Makes 300 random picks and checks three things: no pitch leaves the range, both ends of the
// range are approached, and each of the three clips turns up.
TEST_F(SoundManagerTest, RandomSoundEffectPicksAClipAndAPitchWithinTheRange) {
  SoundManager* sm = Create();
  sm->LowPitchRange = 0.9f;
  sm->HighPitchRange = 1.1f;
  const AudioClipPtr clips[] = {sm->Hit, sm->Jump, sm->Throw};
  std::set<AudioClip*> picked;
  // Both start outside the range on the wrong side, so the first pitch drawn replaces them.
  float low = 2, high = 0;
  for (int i = 0; i < 300; ++i) {
    SoundManager::RandomSoundEffect(clips);
    AudioSource& fx = *sm->EffectsSource;
    ASSERT_TRUE(fx.IsPlaying());
    picked.insert(fx.Clip().get());
    low = std::min(low, fx.Pitch());
    high = std::max(high, fx.Pitch());
  }
  EXPECT_GE(low, 0.9f);
  EXPECT_LE(high, 1.1f);
  // The lowest tenth of the range ends at 0.92. If pitches are spread evenly, the chance that 300
  // draws all miss it is 0.9 to the power of 300, about 2 in 10^14.
  EXPECT_LT(low, 0.92f) << "the whole range is used";
  EXPECT_GT(high, 1.08f);
  EXPECT_EQ(picked, (std::set<AudioClip*>{sm->Hit.get(), sm->Jump.get(), sm->Throw.get()}));
}

// Runs the same seven calls with vibration off and then on, and afterwards the separate switch for
// the looping buzz.
TEST_F(SoundManagerTest, HapticsReachTheServiceOnlyWithVibrationOn) {
  auto everyHaptic = [] {
    SoundManager::VibrationAction(HapticType::Warning);
    SoundManager::VibrateSelection();
    SoundManager::VibrateSuccess();
    SoundManager::VibrateFailure();
    SoundManager::VibrateHeavyImpact();
    SoundManager::VibrateLightImpact();
    SoundManager::VibrateLightImpactForLoop();
  };
  game::GameDataSettings off{true, true, false, true};
  SoundManager* sm = Create(&off);
  everyHaptic();
  EXPECT_TRUE(haptics->calls.empty()) << "not even the plain 10 ms vibration";

  sm->SetVibrationEnabled(true);
  everyHaptic();
  // Seven calls leave ten records because queries to the backend are recorded too. The list fixes
  // their order: the amplitude query precedes the 10 ms vibration, and the engine query precedes
  // the light impact.
  EXPECT_EQ(haptics->calls, (std::vector<Entry>{{Call::Haptic, HapticType::Warning},
                                                {Call::Haptic, HapticType::Selection},
                                                {Call::Haptic, HapticType::Success},
                                                {Call::Haptic, HapticType::Failure},
                                                {Call::Haptic, HapticType::HeavyImpact},
                                                {Call::SupportsAmplitude},
                                                {Call::Vibrate, HapticType::None, 10, 13},
                                                {Call::HasHapticEngine},
                                                {Call::Haptic, HapticType::LightImpact},
                                                {Call::Haptic, HapticType::LightImpact}}));

  // The pause menu switches the looping buzz off and back on.
  haptics->calls.clear();
  // The flag works in reverse: true silences the looping buzz and false lets it through again.
  SoundManager::VibrateImpactHapticTypes(true);
  SoundManager::VibrateLightImpactForLoop();
  EXPECT_TRUE(haptics->calls.empty());
  SoundManager::VibrateImpactHapticTypes(false);
  SoundManager::VibrateLightImpactForLoop();
  EXPECT_EQ(haptics->calls, (std::vector<Entry>{{Call::Haptic, HapticType::LightImpact}}));
}

// Losing focus releases the haptics and regaining it initializes them again. No frame is run, so
// both must happen inside SetFocus, and no sound manager is needed.
TEST_F(SoundManagerTest, FocusPreparesAndReleasesTheHaptics) {
  engine->CreateObject("FocusOnOff")->AddComponent<game::FocusOnOff>();
  engine->SetFocus(false);
  engine->SetFocus(true);
  EXPECT_EQ(haptics->calls, (std::vector<Entry>{{Call::Release}, {Call::Initialize}}));
}

}  // namespace
