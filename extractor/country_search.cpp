#include "extractor/country_search.h"

#include <algorithm>

namespace extractor {
namespace {

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// A line split into its code and its name, both without the blanks around them.
struct CountryLine {
  QString code, name;
  explicit CountryLine(const QString& line) {
    const QString trimmed = line.trimmed();
    const qsizetype space = trimmed.indexOf(' ');
    code = space < 0 ? trimmed : trimmed.left(space);
    name = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
  }
};

}  // namespace

int FindCountry(const QStringList& lines, const QString& typed) {
  if (typed.isEmpty()) return -1;
  const bool byCode = AllDigits(typed);
  for (int i = 0; i < lines.size(); ++i) {
    const CountryLine line(lines[i]);
    if (byCode ? line.code.startsWith(typed) : line.name.startsWith(typed, Qt::CaseInsensitive)) {
      return i;
    }
  }
  return -1;
}

}  // namespace extractor
