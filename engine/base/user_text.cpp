/*
 * Builds texts as trees of templates and arguments, and turns them into strings. A context marks a
 * sentence for translation; Joined sets none, so only its parts are translated. Rendered works
 * from the innermost arguments outwards: it renders them, translates the template, then has Filled
 * put them in. English takes the same path with a translation that returns each template
 * unchanged.
 */
#include "engine/base/user_text.h"

namespace engine {
namespace {

constexpr const char* kEngineContext = "engine";

// `pattern` with %n as `count` and %1 to %9 as the arguments, in one pass; a % followed by
// anything else, or by a number without an argument, stays as it is.
std::string Filled(const std::string& pattern, const std::optional<std::int64_t>& count,
                   const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A % that ends the pattern gets '\0' here, matches neither case below and is copied.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c == '%' && next == 'n' && count) {
      out += std::to_string(*count);
      ++i;
    } else if (c == '%' && next >= '1' && next <= '9' &&
               static_cast<size_t>(next - '1') < arguments.size()) {
      // One digit is read, so "%12" gives the first argument followed by "2".
      out += arguments[next - '1'];
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

Text Text::Of(const char* sentence, std::vector<Text> arguments) {
  return In(kEngineContext, sentence, std::move(arguments));
}

Text Text::Counted(const char* sentence, std::int64_t count, std::vector<Text> arguments) {
  Text text = In(kEngineContext, sentence, std::move(arguments));
  text.count_ = count;
  return text;
}

Text Text::In(const char* context, const char* sentence, std::vector<Text> arguments) {
  Text text(sentence);
  text.context_ = context;
  text.arguments_ = std::move(arguments);
  return text;
}

Text Text::Joined(std::vector<Text> parts, const std::string& separator) {
  Text text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text.source_ += separator;
    // Nine at most in one pattern: a longer list nests.
    if (i == 8 && parts.size() > 9) {
      // With eleven parts, %1 to %8 take the first eight and %9 a nested text of the last three.
      // The separator before %9 is already added, so the nested text starts without one.
      text.source_ += "%9";
      text.arguments_.push_back(
          Joined(std::vector<Text>(parts.begin() + 8, parts.end()), separator));
      break;
    }
    text.source_ += "%" + std::to_string(i + 1);
    text.arguments_.push_back(std::move(parts[i]));
  }
  return text;
}

std::string Rendered(const Text& text, const Translation& translation) {
  if (!text.translated() && text.arguments().empty()) return text.source();
  std::vector<std::string> arguments;
  arguments.reserve(text.arguments().size());
  for (const Text& argument : text.arguments())
    arguments.push_back(Rendered(argument, translation));
  // The count goes to the translation too, as the wording may depend on it.
  const std::string pattern =
      text.translated() ? translation(text.context(), text.source(), text.count()) : text.source();
  return Filled(pattern, text.count(), arguments);
}

std::string English(const Text& text) {
  return Rendered(text, [](const char*, const std::string& source, std::optional<std::int64_t>) {
    return source;
  });
}

}  // namespace engine
