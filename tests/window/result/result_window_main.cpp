#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "support/temp_dir.h"

int main(int argc, char** argv) {
  // Qt's file dialog keeps its state in the user's configuration folder: a temporary one here.
  testing_support::TempDir config;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
  // An offscreen desktop of a common size, named from the working folder (see window_main.cpp).
  testing_support::WriteFile(config.File("screens.json"),
                             R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280,)"
                             R"( "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96,)"
                             R"( "dpr": 1}]})");
  const std::filesystem::path startFolder = std::filesystem::current_path();
  std::filesystem::current_path(config.path());
  const QByteArray platform = qgetenv("WINDOW_TESTS_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? "offscreen:configfile=screens.json" : platform);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::filesystem::current_path(startFolder);  // so that the folder can go
  return result;
}
