#pragma once
// A running engine, the tween manager driven directly, and a log of what callbacks did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace tween_test {

class TweenTest : public ::testing::Test {
 public:
  void SetUp() override {
    sink_ = engine::AddLogSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) warnings.push_back(line);
    });
  }
  void TearDown() override { engine::RemoveLogSink(sink_); }

  engine::TweenManager& Tweens() { return *engine::TweenManager::Get(); }
  // One frame of the manager alone, the same step on both clocks.
  void Step(double dt) { Tweens().Advance(static_cast<float>(dt), static_cast<float>(dt)); }
  // Whole engine frames (behaviours, routines, tweens, end of frame).
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }
  bool Warned(const std::string& part) const {
    for (auto& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }
  // A float tween on a plain value; linear unless asked, so expectations are simple numbers.
  engine::Tween Value(float& v, float to, float duration, engine::Ease ease = engine::Ease::Linear) {
    return engine::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(ease);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  engine::Engine engine;
  std::vector<std::string> log;
  std::vector<std::string> warnings;

 private:
  int sink_ = 0;
};

}  // namespace tween_test
