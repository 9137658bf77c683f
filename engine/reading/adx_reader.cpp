// ADIF's XML form, read with Qt Core's streaming XML parser (QXmlStreamReader), which the
// program ships already.
#include "engine/reading/adx_reader.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <string>

#include "engine/base/errors.h"
#include "engine/base/text.h"

namespace engine {
namespace {

bool Named(QStringView name, const char* wanted) {
  return name.compare(QLatin1StringView(wanted), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void Invalid(const QString& what, qint64 line) {
  QString text = what.trimmed();
  if (text.endsWith('.')) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  throw AppError("Not a valid ADX file: " + text.toStdString() + " at line " +
                 std::to_string(line));
}

// Where the parser is in the document.
class AdxState {
 public:
  explicit AdxState(const AdxHooks& hooks) : hooks_(hooks) {}

  // Takes one token; false when a serving stopped the reading.
  bool Take(QXmlStreamReader& xml, size_t& bytesSince, std::int64_t position) {
    switch (xml.tokenType()) {
      case QXmlStreamReader::StartElement:
        Start(xml);
        break;
      case QXmlStreamReader::Characters:
        if (inField_) value_ += xml.text();
        break;
      case QXmlStreamReader::EndElement:
        return End(bytesSince, position);
      default:
        break;
    }
    return true;
  }
  bool sawRecords() const { return sawRecords_; }
  bool served() const { return served_; }
  bool Serve(std::int64_t position) {
    served_ = true;
    return hooks_.serve(position);
  }

 private:
  void Start(QXmlStreamReader& xml) {
    ++depth_;
    const QStringView name = xml.name();
    if (depth_ == 2 && Named(name, "RECORDS")) {
      sawRecords_ = true;
      recordsDepth_ = depth_;
    } else if (recordsDepth_ > 0 && depth_ == recordsDepth_ + 1 && Named(name, "RECORD")) {
      inRecord_ = true;
      text_.clear();
    } else if (inRecord_ && depth_ == recordsDepth_ + 2) {
      inField_ = true;
      value_.clear();
      const QXmlStreamAttributes attributes = xml.attributes();
      auto attribute = [&](const char* wanted) {
        for (const QXmlStreamAttribute& a : attributes) {
          if (Named(a.name(), wanted)) return a.value().toString();
        }
        return QString();
      };
      if (Named(name, "APP")) {
        field_ = "APP_" + attribute("PROGRAMID") + "_" + attribute("FIELDNAME");
      } else if (Named(name, "USERDEF")) {
        field_ = attribute("FIELDNAME");
      } else {
        field_ = name.toString();
      }
    }
  }

  bool End(size_t& bytesSince, std::int64_t position) {
    bool goOn = true;
    if (inField_ && depth_ == recordsDepth_ + 2) {
      inField_ = false;
      const QByteArray name = field_.toUtf8(), value = value_.toUtf8();
      text_ += " <";
      text_.append(name.constData(), static_cast<size_t>(name.size()));
      text_ += ':' + std::to_string(value.size()) + '>';
      text_.append(value.constData(), static_cast<size_t>(value.size()));
    } else if (inRecord_ && depth_ == recordsDepth_ + 1) {
      inRecord_ = false;
      hooks_.onRecord(text_);
      if (hooks_.due(bytesSince)) goOn = Serve(position);
      bytesSince = 0;
    } else if (depth_ == recordsDepth_) {
      recordsDepth_ = 0;
    }
    --depth_;
    return goOn;
  }

  const AdxHooks& hooks_;
  int depth_ = 0;
  int recordsDepth_ = 0;  // the depth of <RECORDS> while inside it
  bool sawRecords_ = false;
  bool inRecord_ = false;
  bool inField_ = false;
  bool served_ = false;
  QString field_, value_;
  std::string text_;
};

}  // namespace

bool LooksLikeAdx(std::string_view start) {
  if (start.starts_with(kByteOrderMark)) start.remove_prefix(kByteOrderMark.size());
  const size_t first = start.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  start.remove_prefix(first);
  if (start.starts_with("<?xml")) return true;
  if (start.size() < 5) return false;
  const std::string_view tag = start.substr(0, 4);
  const bool adx = (tag[1] | 0x20) == 'a' && (tag[2] | 0x20) == 'd' && (tag[3] | 0x20) == 'x';
  return tag[0] == '<' && adx &&
         (start[4] == '>' || start[4] == ' ' || start[4] == '\t' || start[4] == '\r' ||
          start[4] == '\n' || start[4] == '/');
}

std::optional<std::int64_t> ReadAdxRecords(LineReader& reader, const AdxHooks& hooks,
                                           size_t blockSize) {
  QXmlStreamReader xml;
  AdxState state(hooks);
  const auto block = std::make_unique<char[]>(std::max<size_t>(blockSize, 1));
  bool atEnd = false;
  size_t bytesSince = 0;
  for (;;) {
    xml.readNext();
    if (xml.hasError()) {
      if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        Invalid(xml.errorString(), xml.lineNumber());
      }
      if (atEnd) Invalid(xml.errorString(), xml.lineNumber());
      const size_t n = reader.ReadRaw(block.get(), blockSize);
      if (n == 0) {
        atEnd = true;
        xml.addData(QByteArray());
      } else {
        xml.addData(QByteArray(block.get(), static_cast<qsizetype>(n)));
        bytesSince += n;
      }
      continue;
    }
    if (xml.tokenType() == QXmlStreamReader::StartDocument) continue;
    if (!state.served() && xml.tokenType() == QXmlStreamReader::StartElement &&
        !state.Serve(reader.Position())) {
      return std::nullopt;  // before the first record
    }
    if (!state.Take(xml, bytesSince, reader.Position())) return std::nullopt;
    if (xml.tokenType() == QXmlStreamReader::EndDocument) break;
  }
  if (!state.sawRecords()) Invalid("no RECORDS element", xml.lineNumber());
  return reader.Position();
}

}  // namespace engine
