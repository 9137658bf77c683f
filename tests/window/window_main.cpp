#include <gtest/gtest.h>

#include <csignal>

#include "extractor/program.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  // Qt's file dialog keeps its own state in the user's configuration folder: give it a
  // temporary one, so that the tests leave the user's files alone and see none of them.
  testing_support::TempDir config;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
  // An offscreen desktop of a common size (Qt's own default is 800 by 800).
  const std::string screens = config.File("screens.json");
  testing_support::WriteFile(screens,
                             R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280,)"
                             R"( "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96,)"
                             R"( "dpr": 1}]})");
  qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString("offscreen:configfile=" + screens));
  std::signal(SIGXFSZ, SIG_IGN);
  extractor::Application::PrepareEventLoop();
  extractor::Application app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
