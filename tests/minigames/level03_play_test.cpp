// "Remain visible" played to its end in every variant: a climber reaches the star and the
// world run hears the win; a player who never tilts rides a platform up off the screen, and a
// diver who steers clear of every platform falls out below; both lose.
#include "level03_fixture.h"

using namespace l03;

namespace {

// Steers into the widest gap between the platforms below the cat, so it never lands.
void Diver(engine::HeadlessApp& app) {
  auto* level = engine::FindObjectOfType<Level03Controller>();
  if (!level || !level->Cat() || level->IsFinish()) return TiltDevice(app, 0);
  const float catY = level->Cat()->transform().Position().y;
  float best = 0, bestClear = -1;
  for (float x = -8.3f; x <= 8.3f; x += 0.1f) {
    float clear = 1e9f;
    for (SceneObject* p : Platforms(*level))
      if (p->transform().Position().y < catY) clear = std::min(clear, std::abs(p->transform().Position().x - x));
    if (clear > bestClear) bestClear = clear, best = x;
  }
  SteerTo(app, *level->Cat(), best);
}

enum class Exit { Won, Top, Bottom };

Exit HowItEnded(Game& g) {
  if (g.h.Outcome() == true) return Exit::Won;
  engine::Camera* cam = engine::Camera::Main();
  return g.level->Cat()->transform().Position().y > cam->transform().Position().y ? Exit::Top : Exit::Bottom;
}

}  // namespace

TEST(Level03Play, EveryVariantIsWonByAClimberAndLostByStandingStillOrDiving) {
  struct Case {
    const char* who;
    void (*player)(engine::HeadlessApp&);
    Exit exit;
  } cases[] = {{"climber", Climber, Exit::Won},
               {"nobody tilting", [](engine::HeadlessApp& app) { TiltDevice(app, 0); }, Exit::Top},
               {"diver", Diver, Exit::Bottom}};
  for (const char* variant : kVariants) {
    for (const Case& c : cases) {
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(std::string(variant) + " " + c.who + " seed " + std::to_string(seed));
        Game g(variant, seed);
        ASSERT_NE(g.level.Get(), nullptr);
        ASSERT_EQ(g.h.ChosenVariant(), variant);
        g.Play(c.player, 90);
        ASSERT_TRUE(g.h.Outcome().has_value()) << "no end in 90 s";
        EXPECT_EQ(HowItEnded(g), c.exit);
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, std::optional<bool>(c.exit == Exit::Won));
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      }
    }
  }
}
