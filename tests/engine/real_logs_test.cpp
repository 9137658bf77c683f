// Whole runs over real logs written by other programs (kept outside the project; skipped when
// they are absent). The expected lists were worked out by tests/fixtures/expected_awards.py, a
// separate reading of the logs with a proper ADIF field parser.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/conversion_run.h"
#include "engine/errors.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Exists;
using testing_support::FakeHost;
using testing_support::ReadFile;
using testing_support::TempDir;

class RealLogs : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(SHARED_ADIF_DIR)) GTEST_SKIP() << "no shared logs at " << SHARED_ADIF_DIR;
  }

  // Runs the whole conversion of `log` for `countryLine`; the error message if one stopped it.
  std::string Run(const fs::path& log, const std::string& countryLine) {
    host = FakeHost();
    host.source = log.string();
    host.output = dir.File("out.txt");
    fs::remove(host.output);
    host.country = countryLine;
    try {
      engine::RunConversion(host, state, list);
    } catch (const engine::AppError& e) {
      return e.what();
    }
    return {};
  }

  TempDir dir;
  FakeHost host;
  engine::ConversionState state;
  engine::AwardList list;
};

TEST_F(RealLogs, CountyListsOfTheUnitedStates) {
  state.user2On = state.user3On = false;
  const fs::path expected = fs::path(FIXTURES_DIR) / "expected";
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(expected)) {
    const std::string name = entry.path().stem().stem().string();  // NAME.291.txt
    fs::path log = fs::path(SHARED_ADIF_DIR) / (name + ".adi");
    ASSERT_TRUE(fs::exists(log)) << log;
    EXPECT_EQ(Run(log, "  291 UNITED STATES OF AMERICA"), "") << name;
    EXPECT_EQ(ReadFile(host.output), ReadFile(entry.path().string())) << name;
    ++compared;
  }
  EXPECT_GE(compared, 5);
}

TEST_F(RealLogs, EveryLogEndsWithASummaryOrAMessage) {
  for (const auto& entry : fs::directory_iterator(SHARED_ADIF_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".adi" && ext != ".adif") continue;
    for (const char* country : {"  291 UNITED STATES OF AMERICA", "    1 CANADA", ""}) {
      const std::string error = Run(entry.path(), country);
      const size_t messages = host.infos.size() + host.errors.size() + (error.empty() ? 0 : 1);
      EXPECT_EQ(messages, 1u) << entry.path() << " " << country;
      if (!host.infos.empty() && list.Count() == 0) {
        EXPECT_FALSE(Exists(host.output));
      }
    }
  }
}

TEST_F(RealLogs, LogsWithoutAHeaderEndAreRefused) {
  for (const char* name : {"magicbug__Cloudlog_uploads_log.adi"}) {
    EXPECT_EQ(Run(fs::path(SHARED_ADIF_DIR) / name, "  291 X"), "") << name;
    EXPECT_EQ(host.errors, std::vector<std::string>{"<EOH> not found - no valid ADIF file!"});
  }
}

}  // namespace
