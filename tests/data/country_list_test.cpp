/*
 * Checks how the country list file becomes the items, selection and messages of a view. The
 * fixture loads small files from a temporary folder into a recording view, and a separate test
 * loads the real list and checks its layout and codes. The view keeps its state between loads, so
 * a test that loads more than once sees what all its loads left behind.
 */
#include "data/country_list.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/awards/entity_tag.h"
#include "engine/files/io_error.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;
using testing_support::TempDir;
using testing_support::WriteFile;

class FakeCountryView : public data::CountryListView {
 public:
  void ClearCountries() override { items.clear(); }
  void AddCountry(const std::string& line) override { items.push_back(line); }
  void SelectCountry(int index) override {
    // An index outside the items is recorded as -1, so a list too short for the wanted line reads
    // back as having no selection.
    selected = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
  }
  int CountryCount() const override { return static_cast<int>(items.size()); }
  void ShowPlainMessage(const std::string& caption, const std::string& text) override {
    messages.push_back(caption + "|" + text);
  }
  void RequestEnd() override { endRequested = true; }

  std::vector<std::string> items;
  int selected = -1;
  std::vector<std::string> messages;
  bool endRequested = false;
};

class CountryListTest : public testing::Test {
 protected:
  void Load() { data::LoadCountryList(dir.path() + "/", view); }
  std::string ListPath() const { return dir.File("adifDXCC.txt"); }

  TempDir dir;
  FakeCountryView view;
};

TEST_F(CountryListTest, MissingListAsksToEnd) {
  Load();
  std::filesystem::create_directory(ListPath());  // a folder of that name is no file either
  Load();
  const std::string message =
      "Open Error|ADIFDXCC.txt file not found!\nApplication will be terminated.";
  // Two equal messages, one from each load: the view never empties this vector itself.
  EXPECT_EQ(view.messages, (std::vector<std::string>{message, message}));
  EXPECT_TRUE(view.endRequested);
  EXPECT_TRUE(view.items.empty());
}

// Index 264 is the 265th line counted from zero, so 265 lines are just enough and 264 are one too
// few. The three long lists end their lines in CR LF, LF and a lone CR, and their item counts show
// that each of these counts as one line break.
TEST_F(CountryListTest, SelectsThe265thLine) {
  struct Case {
    std::string bytes;
    size_t items;
    int selected;
  };
  std::string lines300, lines265, lines264;
  for (int i = 0; i < 300; ++i)
    lines300 += std::to_string(i) + " LAND\r\n";
  for (int i = 0; i < 265; ++i)
    lines265 += std::to_string(i) + " LAND\n";
  for (int i = 0; i < 264; ++i)
    lines264 += std::to_string(i) + " LAND\r";
  const Case cases[] = {
      {lines300, 300, 264},
      {lines265, 265, 264},
      {lines264, 264, -1},
      {"", 1, -1},  // an empty file gives one empty item
      {"  1 CANADA\r\n\r\n  2 X", 3, -1},
  };
  for (const Case& c : cases) {
    WriteFile(ListPath(), c.bytes);
    Load();
    EXPECT_EQ(view.items.size(), c.items);
    EXPECT_EQ(view.selected, c.selected);
  }
  // The view still holds the last case, whose blank middle line must stay an item of its own;
  // dropping it would shift the index of the lines after it.
  EXPECT_EQ(view.items[1], "");
  EXPECT_TRUE(view.messages.empty());
  EXPECT_FALSE(view.endRequested);
}

TEST_F(CountryListTest, ItemsAreWholeLinesUpToAZeroByte) {
  // The s suffix keeps the bytes after the zero in the string; a plain literal would end there and
  // the file would lack the rest of the line. The second line shows that 5000 characters are not
  // cut.
  WriteFile(ListPath(), "  291 UNITED\0 STATES\r\n"s + std::string(5000, 'L') + "\r\n");
  Load();
  EXPECT_EQ(view.items, (std::vector<std::string>{"  291 UNITED", std::string(5000, 'L')}));
}

#ifndef _WIN32  // resource limits, signals and links of POSIX systems
TEST_F(CountryListTest, UnreadableListThrowsAfterClearing) {
  // The process's own memory file exists but can't be read from its start.
  ASSERT_EQ(symlink("/proc/self/mem", ListPath().c_str()), 0);
  // An item from before the load shows that the view is cleared even though reading then fails.
  view.items = {"stale"};
  try {
    Load();
    FAIL();
  } catch (const engine::IoError& e) {
    EXPECT_EQ(std::string(e.what()), "I/O error " + std::to_string(e.code()));
  }
  EXPECT_TRUE(view.items.empty());
  EXPECT_EQ(view.selected, -1);
  EXPECT_TRUE(view.messages.empty());
}
#endif

TEST(ShippedCountryList, HoldsEveryEntity) {
  FakeCountryView view;
  data::LoadCountryList(std::string(COUNTRY_LIST_DIR) + "/", view);
  ASSERT_EQ(view.items.size(), 403u);
  EXPECT_EQ(view.selected, 264);
  EXPECT_EQ(view.items[0].substr(0, 6), "    0 ");
  int deleted = 0;
  int previous = -1;
  for (const std::string& line : view.items) {
    // The code stands right-aligned in the first five columns with a space after it, as in "  291
    // ", which is why the number is cut from columns 0 to 4.
    ASSERT_EQ(line[5], ' ') << line;
    const int code = std::stoi(line.substr(0, 5));
    // Strictly rising codes also rule out duplicates.
    EXPECT_GT(code, previous);
    previous = code;
    if (line.ends_with(" (deleted)")) ++deleted;
  }
  EXPECT_EQ(previous, 522);
  EXPECT_EQ(deleted, 62);
  // Every entity of the ADIF enumeration, where the enumeration is at hand.
  std::ifstream tsv(SHARED_DXCC_TSV);
  if (tsv) {
    std::string row;
    std::getline(tsv, row);  // the column names
    size_t i = 0;
    while (std::getline(tsv, row)) {
      std::istringstream fields(row);
      std::string code, name, deleted;
      std::getline(fields, code, '\t');
      std::getline(fields, name, '\t');
      // This string is the row's own field and hides the counter of the same name above.
      std::getline(fields, deleted, '\t');
      ASSERT_LT(i, view.items.size());
      char expected[16];
      std::snprintf(expected, sizeof expected, "%5d ", std::stoi(code));
      EXPECT_EQ(view.items[i++], expected + name + (deleted == "1" ? " (deleted)" : ""));
    }
    // With the bound check in the loop, this makes rows and items match one to one, in the same
    // order.
    EXPECT_EQ(i, 403u);
  }
  const auto us = std::find(view.items.begin(), view.items.end(), "  291 UNITED STATES OF AMERICA");
  ASSERT_NE(us, view.items.end());
  // The 3 in the tag is the length of its data, "291".
  EXPECT_EQ(engine::BuildEntityTag(*us), "<DXCC:3>291");
}

}  // namespace
