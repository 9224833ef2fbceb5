// The game's one-shot effects. Each returns raw mono samples; the catalogue
// cleans them up (DC, fades) and normalises the level.
#pragma once

#include <vector>

namespace sfx::effects {

std::vector<float> click1();
std::vector<float> click2();
std::vector<float> hit();
std::vector<float> explosion();
std::vector<float> jump();
std::vector<float> throw1();
std::vector<float> throw2();
std::vector<float> coin();
std::vector<float> coin2();
std::vector<float> objectHit1();
std::vector<float> objectHit3();
std::vector<float> victory();
std::vector<float> defeat();
std::vector<float> tractorBeam();
std::vector<float> flap();
std::vector<float> planeEngine();
std::vector<float> carEngine();

} // namespace sfx::effects
