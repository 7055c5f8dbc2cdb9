/*
 * Builds an engine without a fixture and runs one frame.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(EngineCore, Builds) { velmora::Engine e; e.Step(0.016f); }
