#pragma once
// Collects the log lines that contain a needle, for tests that check diagnostics.
#include "game/Testing/LogCapture.h"

namespace testsupport {

using LogWatch = game::testkit::LogCapture;

}  // namespace testsupport
