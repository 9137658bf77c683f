// The engine's texts for the user: English as the sentences say, byte for byte, and any
// translation filled in with the same arguments.
#include "engine/base/user_text.h"

#include <gtest/gtest.h>

namespace {

using engine::Text;

TEST(UserText, ReadsInEnglishAsTheSentencesSay) {
  struct Case {
    Text text;
    const char* english;
  };
  const Case cases[] = {
      {Text("as it stands: %1 %n"), "as it stands: %1 %n"},
      {Text::Of("Cannot open file %1", {"C:\\logs\\a.adi"}), "Cannot open file C:\\logs\\a.adi"},
      // Filled at once: an argument holding a placeholder stays as it is.
      {Text::Of("%1 and %2", {"%2", "b"}), "%2 and b"},
      {Text::Of("%2 before %1", {"one", "two"}), "two before one"},
      {Text::Counted("%n records are saved.", 1), "1 records are saved."},
      {Text::Counted("None of the %n read, %1.", 72, {"x"}), "None of the 72 read, x."},
      {Text::Of("100% of %1", {"it"}), "100% of it"},
      {Text::Joined({"a", Text::Of("%1!", {"b"}), "c"}, "\n"), "a\nb!\nc"},
      {Text::Joined({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, ","),
       "1,2,3,4,5,6,7,8,9,10,11"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::English(c.text), c.english);
    EXPECT_EQ(c.text, c.english);
  }
}

TEST(UserText, TranslatesEachSentenceInItsContextAndKeepsWhatStands) {
  std::vector<std::string> asked;
  const engine::Translation upper = [&](const char* context, const std::string& source,
                                        std::optional<std::int64_t> count) {
    asked.push_back(std::string(context) + "/" + source +
                    (count ? "/" + std::to_string(*count) : ""));
    return "X-" + source;
  };
  const Text text =
      Text::Joined({Text::Of("Cannot open file %1", {"path %1"}), Text::Counted("%n saved.", 3),
                    Text::In("data", "Unable to write to %1", {"ini"})},
                   "\n");
  EXPECT_EQ(engine::Rendered(text, upper),
            "X-Cannot open file path %1\nX-3 saved.\nX-Unable to write to ini");
  EXPECT_EQ(asked, (std::vector<std::string>{"engine/Cannot open file %1", "engine/%n saved./3",
                                             "data/Unable to write to %1"}));
}

}  // namespace
