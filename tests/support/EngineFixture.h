#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

// A headless engine with its own empty data folder, removed afterwards.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/velmora-test-XXXXXX";
    dataDir = mkdtemp(tmpl);
    velmora::Application::SetPersistentDataPath(dataDir);
    velmora::Log::SetQuiet(true);
    engine = std::make_unique<velmora::Engine>(options);
  }
  void TearDown() override {
    engine.reset();
    velmora::Log::SetQuiet(false);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  // Frames of 1/60 s until the given game seconds have passed.
  void Run(float seconds) { engine->RunFor(seconds); }
  // Frames of 1/60 s until the condition holds; false when the limit of game time passed first.
  bool RunUntil(const std::function<bool()>& done, float limit) {
    const float end = velmora::Time::time() + limit;
    while (velmora::Time::time() < end) {
      engine->Step(1.0f / 60.0f);
      if (done()) return true;
    }
    return false;
  }

  velmora::EngineOptions options;  // set before SetUp to open a window instead
  std::string dataDir;
  std::unique_ptr<velmora::Engine> engine;
};
