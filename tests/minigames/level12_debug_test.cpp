/*
 * Plays one scripted game, chosen by environment variables, and prints ten times a game second how
 * far the cat is from the next gap.
 */
#include <cstdlib>
#include "level12_fixture.h"
using namespace l12;
TEST(Level12Debug, DISABLED_Trace) {
  const char* v = getenv("V") ? getenv("V") : "Random";
  int seed = getenv("S") ? atoi(getenv("S")) : 1;
  // H is the enum's number: 2 picks the accelerometer, which also starts the game without a
  // gyroscope.
  Steer how = getenv("H") ? static_cast<Steer>(atoi(getenv("H"))) : Steer::Keys;
  // Set to anything, even 0, NOSTAR steers beside the star.
  bool star = !getenv("NOSTAR");
  Game g(v, seed, how != Steer::Accelerometer);
  for (int i = 0; i < 16 * 60 && !g.h.Outcome(); ++i) {
    int next = g.NextRing();
    float target = next >= 0 ? g.GapAngle(next) : 0;
    if (i % 6 == 0) printf("t=%.2f cat=%.2f next=%d R=%.2f gap=%.2f miss=%.2f tilt=%.1f\n", i / 60.0, g.cat->_timeCounter, next,
           next >= 0 ? g.Radius(next) : 0, target, Delta(g.cat->_timeCounter, target), g.tilt_.value_or(0));
    // 1/60 s makes Dodge play exactly one frame, keeping i / 60 in step with the game.
    g.Dodge(how, 1.0f / 60, star);
  }
  printf("outcome %d at %.2f\n", g.h.Outcome().value_or(-1), engine::Time::TimeSinceLevelLoad());
}
