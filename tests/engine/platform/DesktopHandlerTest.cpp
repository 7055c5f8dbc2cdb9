#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/Files.h"
#include "engine/platform/DesktopHandler.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// A stand-in for the desktop's handler that writes each argument it got on a line of its own.
class DesktopHandlerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    saved = DesktopHandler::command();
    const std::string script = dataDir + "/handler.sh";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << dataDir
                          << "/args.tmp\"\nmv \"" << dataDir << "/args.tmp\" \"" << dataDir << "/args\"\n";
    chmod(script.c_str(), 0755);
    DesktopHandler::SetCommand({script});
  }
  void TearDown() override {
    DesktopHandler::SetCommand(saved);
    EngineFixture::TearDown();
  }
  // What the handler was given, once it has run (it runs on its own).
  std::string Received() {
    const std::string path = dataDir + "/args";
    for (int i = 0; i < 500 && !Files::Exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto text = Files::ReadText(path);
    std::filesystem::remove(path);
    return text.value_or("");
  }
  std::vector<std::string> saved;
};

}  // namespace

// The target reaches the handler as one argument, whatever shell syntax it holds.
TEST_F(DesktopHandlerTest, AWebAddressReachesTheHandlerAsOneArgumentUnread) {
  const std::string link = "https://example.org/a?q=1;touch${IFS}" + dataDir + "/pwned&x=`id`|$(id)";
  ASSERT_TRUE(DesktopHandler::Open(link));
  EXPECT_EQ(Received(), link + "\n");
  EXPECT_FALSE(Files::Exists(dataDir + "/pwned"));

  const std::string file = dataDir + "/shot.png";
  ASSERT_TRUE(Files::WriteAtomic(file, "png"));
  ASSERT_TRUE(DesktopHandler::Open(file));
  EXPECT_EQ(Received(), file + "\n");
}

TEST_F(DesktopHandlerTest, AnythingButAWebAddressOrAnExistingFileIsRefused) {
  for (const std::string& target :
       {std::string(), std::string("javascript:alert(1)"), std::string("file:///etc/passwd"),
        std::string("https://a b"), std::string("https://a\nb"), std::string("https://"), std::string("--help"),
        std::string("relative.png"), dataDir + "/missing.png", dataDir})
    EXPECT_FALSE(DesktopHandler::Open(target)) << target;
  EXPECT_FALSE(Files::Exists(dataDir + "/args"));
}
