#pragma once
// The check every play test makes of an ending: the outcome, the world run's latest result, and
// exactly one "finished with ..." event.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "game/Testing/MiniGameHarness.h"

inline void ExpectOneEndInTheRun(game::MiniGameHarness& h, bool won, std::optional<int> count = std::nullopt) {
  EXPECT_EQ(h.Outcome(), won);
  if (count) { EXPECT_EQ(h.FinalCount(), *count); }
  ASSERT_NE(h.Run(), nullptr);
  EXPECT_EQ(h.Run()->LatestResult, won);
  EXPECT_EQ(std::count_if(h.Events().begin(), h.Events().end(),
                          [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }),
            1);
}
