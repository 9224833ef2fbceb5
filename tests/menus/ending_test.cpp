// The ending: the story's timers, the skip button, the way back to the hub, the closing line.
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/Ending/Ending.h"
#include "menus_fixture.h"

using namespace menus;

namespace {

// Plays the scene "Ending2" in a headless game and checks when a touch or a key skips the story,
// when it leaves for "Story" and when it does nothing. The tests open the scene directly, move its
// time on by a fixed number of frames, 60 to the second, and read the state of the Ending object
// found here. CanBeTouched marks the turn from the story to the final picture, and the number of
// transition panels shows whether the way out has begun.
Ending* TheEnding() { return Game::Find<Ending>(); }

}  // namespace

TEST(EndingStory, SkipJumpsToTheFinalPictureAndTheNextTouchLeaves) {
  Game g({.scene = "Ending2"});
  g.Step();
  // Held as a Ref, so that leaving the scene shows as a failed check and not as a read of a
  // destroyed object.
  engine::Ref<Ending> ending = TheEnding();
  ASSERT_TRUE(ending);
  engine::Ref<SceneObject> skip = &ending->Skip->sceneObject();
  g.Tap(skip.Get());
  ASSERT_TRUE(ending && skip) << "the skip touch stays in the ending";
  EXPECT_TRUE(ending->CanBeTouched());
  EXPECT_FALSE(skip->ActiveSelf());
  EXPECT_NEAR(ending->Cat->transform().Position().x, Ending::CatStopX, 1e-4f);
  EXPECT_EQ(Game::Panels(), 0) << "the skip touch does nothing else";
  g.Seconds(3.1f);
  ASSERT_TRUE(ending) << "the ending waits for a touch";
  EXPECT_FLOAT_EQ(ending->ClosingLabel->GetColor().a, 1.f);
  EXPECT_FLOAT_EQ(ending->Mossbrook->GetColor().a, 1.f);
  EXPECT_FLOAT_EQ(ending->Sun->GetColor().a, 1.f);
  EXPECT_FALSE(ending->Cloud) << "the cloud has given way to the sun";
  g.TapAt({0, 0, 0});
  EXPECT_TRUE(g.UntilScene("Story", 1.0f));
}

TEST(EndingStory, TouchesWaitForTheEndAndTheSkipButtonStopsReactingBeforeIt) {
  Game g({.scene = "Ending2"});
  g.Step();
  engine::Ref<Ending> ending = TheEnding();
  ASSERT_TRUE(ending);
  // Fetched while the button is still in use, because the test goes on to read it after touches
  // have been switched off.
  engine::Ref<engine::Collider2D> skipCollider = ending->Skip->sceneObject().GetComponent<engine::Collider2D>();
  // The cat walks 5 s; the skip button goes 7.8 s after it stops, the story ends 8.8 s after.
  g.Seconds(5 + 7.7f);
  ASSERT_TRUE(skipCollider) << "still in the ending";
  EXPECT_TRUE(skipCollider->Enabled());
  g.TapAt({0, 0, 0});
  EXPECT_EQ(Game::Panels(), 0);
  // The tap above took two frames, so this wait ends at about 12.95 s, past the button's
  // switch-off at 5 + 7.8 = 12.8 s and before the story's end at 13.8 s.
  g.Seconds(0.2f);
  ASSERT_TRUE(ending && skipCollider) << "an early touch does not leave the ending";
  EXPECT_FALSE(skipCollider->Enabled());
  g.Tap(&ending->Skip->sceneObject());
  ASSERT_TRUE(ending) << "a touch on the fading skip button does not leave the ending";
  EXPECT_FALSE(ending->CanBeTouched()) << "a late touch on the fading skip button skips nothing";
  g.Seconds(1.0f);
  ASSERT_TRUE(ending);
  EXPECT_TRUE(ending->CanBeTouched());
  g.TapAt({0, 0, 0});
  // The second tap falls in the fade that the first one started, and must not add another panel.
  g.TapAt({0, 0, 0});
  EXPECT_EQ(Game::Panels(), 1);
  EXPECT_TRUE(g.UntilScene("Story", 1.0f));
}

TEST(EndingStory, ClosingLineInTheDeviceLanguage) {
  LanguageGuard guard;
  struct Case {
    const char* lang;
    const char* line;
  } cases[] = {
      {"en", "Thank you for playing!"},
      {"ru", "Thank you for playing!"},
      {"fr", "Merci d'avoir jou\xC3\xA9 !"},
  };
  for (const Case& c : cases) {
    // Chosen before the game is built, so that the scene makes its label in this language. Russian
    // is expected to fall back to the English line.
    Lang::Use(c.lang);
    Game g({.scene = "Ending2"});
    g.Step();
    EXPECT_EQ(TheEnding()->ClosingLabel->Text(), c.line) << c.lang;
    EXPECT_FLOAT_EQ(TheEnding()->ClosingLabel->GetColor().a, 0.f) << "hidden until the end";
  }
}

TEST(EndingStory, PlaysItsOwnMusicInPlaceOfTheHubs) {
  // The menu is not visited here, so the seed makes the sound manager before the ending is loaded.
  Game g({.scene = "Ending2", .seed = [] { CreateSoundManagerObject(); }});
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  sm->PlayRandomMusicGame();  // what the hub was playing
  g.Seconds(1.2f);
  engine::AudioSource& music = *sm->MusicSource;
  ASSERT_NE(sm->MusicEnding, nullptr);
  EXPECT_EQ(music.Clip(), sm->MusicEnding);
  EXPECT_EQ(music.Clip()->Name(), "MusicEnding");
  EXPECT_GT(music.Clip()->Length(), 30.0) << "the synthesised tune, not a silent stand-in";
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(music.Loop());
  EXPECT_FLOAT_EQ(music.Volume(), 1.f);
}

TEST(EndingStory, ReturnAndSpaceSkipWhileTheSkipButtonCanBeTouchedThenLeave) {
  // Each key gets a game of its own, because a pass ends in the hub.
  for (engine::Key key : {engine::Keys::Return, engine::Keys::Space}) {
    SCOPED_TRACE(key);
    Game g({.scene = "Ending2"});
    g.Step();
    Ending* ending = TheEnding();
    g.Seconds(1);
    EXPECT_FLOAT_EQ(ending->ContinueHint->GetColor().a, 0.f);
    g.Press(key);
    EXPECT_TRUE(ending->CanBeTouched()) << "skipped to the final picture";
    EXPECT_FALSE(ending->Skip->sceneObject().ActiveSelf());
    EXPECT_EQ(Game::Panels(), 0);
    g.Seconds(0.5f);
    EXPECT_GT(ending->ContinueHint->GetColor().a, 0.9f) << "the cue to go on";
    g.Press(key);
    EXPECT_TRUE(g.UntilScene("Story", 1.0f));
  }
  // Between the skip button's going and the end of the story a key does nothing.
  Game g({.scene = "Ending2"});
  g.Step();
  Ending* ending = TheEnding();
  // 13 s lies between the button's switch-off at 12.8 s and the story's end at 13.8 s. The 1.5 s
  // waited below pass that end and leave the cue time to fade in.
  g.Seconds(5 + 8.0f);
  g.Press(engine::Keys::Return);
  EXPECT_FALSE(ending->CanBeTouched());
  EXPECT_EQ(Game::Panels(), 0);
  EXPECT_FLOAT_EQ(ending->ContinueHint->GetColor().a, 0.f);
  g.Seconds(1.5f);
  EXPECT_TRUE(ending->CanBeTouched());
  EXPECT_GT(ending->ContinueHint->GetColor().a, 0.9f);
  g.Press(engine::Keys::Space);
  EXPECT_EQ(Game::Panels(), 1);
}
