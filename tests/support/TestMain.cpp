/*
 * Runs every registered test, after GoogleTest has taken its own flags from argv.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
