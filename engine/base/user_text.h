#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Marks an English sentence of the engine that the window translates in `context` ("engine" for
// Text::Of and Text::Counted); expands to the sentence itself. tools/update-translations tells
// lupdate to read it as QT_TRANSLATE_NOOP, and ENGINE_TEXT_N as QT_TRANSLATE_N_NOOP (a sentence
// with %n for its count).
#define ENGINE_TEXT(context, sentence) sentence
#define ENGINE_TEXT_N(context, sentence) sentence

namespace engine {

// A text that the user reads, as the engine hands it to the window: either a sentence to
// translate (an English template with %1 to %9, and %n for its count when it has one) with its
// arguments, each a text of its own; or a text shown as it stands (a path, a caption, the
// system's message), which is what a plain string makes. The engine knows no translation: the
// window translates each template and fills it in (Rendered); tests and runs without a window
// read it in English, byte for byte what the sentences say.
class Text {
 public:
  Text() = default;
  // A text shown as it stands.
  Text(std::string text) : source_(std::move(text)) {}
  Text(const char* text) : source_(text) {}

  // `sentence` (marked with ENGINE_TEXT in "engine") with `arguments` for its %1, %2...
  static Text Of(const char* sentence, std::vector<Text> arguments = {});
  // `sentence` (marked with ENGINE_TEXT_N in "engine") for `count`, which fills its %n.
  static Text Counted(const char* sentence, std::int64_t count, std::vector<Text> arguments = {});
  // The same in a context of its own.
  static Text In(const char* context, const char* sentence, std::vector<Text> arguments = {});
  // `parts` one after the other, `separator` between them; nothing to translate of its own.
  static Text Joined(std::vector<Text> parts, const std::string& separator);

  bool translated() const { return context_ != nullptr; }
  const char* context() const { return context_; }
  // The English template (or the text itself when nothing is translated).
  const std::string& source() const { return source_; }
  const std::optional<std::int64_t>& count() const { return count_; }
  const std::vector<Text>& arguments() const { return arguments_; }
  bool empty() const { return source_.empty() && arguments_.empty(); }

 private:
  const char* context_ = nullptr;  // nullptr: shown as it stands
  std::string source_;
  std::optional<std::int64_t> count_;
  std::vector<Text> arguments_;
};

// What a translation gives for a template: the text of `source` in the context, for the count
// (empty: none), as UTF-8; %n may be filled in already.
using Translation = std::function<std::string(const char* context, const std::string& source,
                                              std::optional<std::int64_t> count)>;

// `text` with every template translated by `translation`, then filled in at once: %n with the
// count, %1 to %9 with the arguments (so that an argument holding "%2" stays as it is).
std::string Rendered(const Text& text, const Translation& translation);
// `text` in English: the templates as they are.
std::string English(const Text& text);

// Texts are equal when they read the same in English (a sentence and the same words given as a
// plain string too).
inline bool operator==(const Text& a, const Text& b) {
  return English(a) == English(b);
}
inline std::ostream& operator<<(std::ostream& out, const Text& text) {
  return out << English(text);
}

}  // namespace engine
