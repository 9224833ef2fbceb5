// Spot the difference's winner: once the "?" has faded enough to see the fruit, compares the
// four views and taps the one unlike the others.
#include "level37_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level37", [] {
  return pilots::Pilot([tapped = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level37Controller>();
    if (!level || tapped || level->IsPause()) return;
    // Still hidden behind the "?" (or its shade).
    if (level->QuestionMark && level->QuestionMark->GetColor().a > 0.6f) return;
    std::optional<int> odd = l37::OddViewSeen(*level);
    if (!odd) return;
    engine::Camera* view = l37::Views(*level)[static_cast<size_t>(*odd)];
    app.Tap(l37::ViewCentre(app, *view));
    tapped = true;
  });
});

}  // namespace
