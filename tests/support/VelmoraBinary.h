#pragma once

namespace velmora::test {

// The game program built beside the tests, for tests that run it as a player would.
const char* VelmoraBinary();

}  // namespace velmora::test
