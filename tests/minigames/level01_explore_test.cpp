/*
 * Prints the cat's path in each variant, first four seconds without tilt, then hopping for the
 * star; it asserts nothing.
 */
#include "level01_fixture.h"
using namespace l01;
TEST(Level01Explore, Trace) {
  for (const char* v : kVariants) {
    Game g(v, 3);
    for (int f = 0; f < 240; ++f) {
      g.h.Step();
      if (f % 10 == 0 && g.Cat()) printf("%s f%d cat %.2f %.2f jumps %d grounded %d\n", v, f, g.CatAt().x, g.CatAt().y, g.Cat()->Jumps(), g.Cat()->IsGrounded());
    }
    // Printed before the steered play, since a win takes the star and leaves StarAt empty.
    printf("star %.1f %.1f\n", g.StarAt()->x, g.StarAt()->y);
    bool ended = g.GoForTheStar(20);
    printf("ended %d outcome %d cat %.2f %.2f\n", ended, g.h.Outcome().value_or(-1), g.CatAt().x, g.CatAt().y);
  }
}
