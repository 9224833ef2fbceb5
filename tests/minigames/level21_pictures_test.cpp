// Pictures of a game in progress, for looking at by eye (not run by default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level21Pictures.*'
// writes l21_start.png, l21_answer.png, l21_wrong.png, l21_solved.png, l21_lost.png and
// l21_wide.png into $L21_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>

#include "level21_fixture.h"

using namespace l21;

namespace {

std::filesystem::path Out(const char* name) {
  const char* dir = std::getenv("L21_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level21Pictures, DISABLED_StartMiddleAndEnd) {
  {
    Game g("Medium", 3);
    g.h.StepSeconds(0.8f);
    EXPECT_TRUE(g.h.App().Screenshot(Out("l21_start.png")));
    g.h.StepSeconds(2.2f);  // a second UFO has come in
    SceneObject* b = g.ButtonShowing(*Work(g.Problem()));
    g.h.TapWorld(b->transform().Position());
    g.Frame(8);
    EXPECT_TRUE(g.h.App().Screenshot(Out("l21_answer.png")));
    g.h.StepSeconds(1.5f);
    ASSERT_TRUE(g.AnswerWrong());
    g.Frame(12);
    EXPECT_TRUE(g.h.App().Screenshot(Out("l21_wrong.png")));
    g.h.StepSeconds(1.2f);
    ASSERT_TRUE(g.AnswerRight());
    g.Frame(20);
    EXPECT_TRUE(g.h.App().Screenshot(Out("l21_solved.png")));
  }
  {
    Game g("Hard", 8);
    ASSERT_TRUE(g.h.StepUntilFinished(12));
    g.h.StepSeconds(0.45f);
    EXPECT_TRUE(g.h.App().Screenshot(Out("l21_lost.png")));
  }
  {
    Game g("Easy", 9, WorldRunContext{}, 2340, 1080);
    g.h.StepSeconds(2.9f);
    EXPECT_TRUE(g.h.App().Screenshot(Out("l21_wide.png")));
  }
}

}  // namespace
