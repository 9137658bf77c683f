#include "engine/awards/analyze_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "engine/awards/award_values.h"
#include "engine/awards/band_mode.h"
#include "engine/awards/field_value.h"
#include "engine/awards/tag_matcher.h"
#include "engine/base/byte_scan.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::string_view kLoggerCntyTag = "<APP_LOGGER32_CNTY:";
constexpr std::string_view kCntyTag = "<CNTY:";
constexpr std::string_view kUser2Tag = "<APP_LOGGER32_USER_2:";
constexpr std::string_view kUser3Tag = "<APP_LOGGER32_USER_3:";
constexpr std::string_view kQslRcvdTag = "<QSL_RCVD:";
constexpr std::string_view kLotwRcvdTag = "<LOTW_QSL_RCVD:";
constexpr std::string_view kEqslRcvdTag = "<EQSL_QSL_RCVD:";
constexpr std::string_view kBandTag = "<BAND:";
constexpr std::string_view kFreqTag = "<FREQ:";
constexpr std::string_view kModeTag = "<MODE:";
constexpr std::string_view kSubmodeTag = "<SUBMODE:";
constexpr size_t kNotFound = std::string_view::npos;

const TagMatcher kMatchers[] = {
    TagMatcher(kLoggerCntyTag), TagMatcher(kCntyTag),    TagMatcher(kUser2Tag),
    TagMatcher(kUser3Tag),      TagMatcher(kQslRcvdTag), TagMatcher(kLotwRcvdTag),
    TagMatcher(kEqslRcvdTag),   TagMatcher(kBandTag),    TagMatcher(kFreqTag),
    TagMatcher(kModeTag),       TagMatcher(kSubmodeTag)};

// The matcher of the entity tag, made again only when the tag changes.
const TagMatcher& EntityMatcher(const std::string& tag) {
  thread_local std::string matched;
  thread_local std::optional<TagMatcher> matcher;
  if (!matcher || matched != tag) {
    matched = tag;
    matcher.emplace(matched);
  }
  return *matcher;
}

// The first position of each tag the analysis needs, found in one pass over the record: every
// tag begins with "<", and only the tags that the byte after a "<" can begin the rest of are
// compared there.
struct TagPositions {
  enum Tag {
    kLoggerCnty,
    kCnty,
    kUser2,
    kUser3,
    kQslRcvd,
    kLotwRcvd,
    kEqslRcvd,
    kBand,
    kFreq,
    kMode,
    kSubmode,
    kEntity,
    kCount,
    kMost = kCount + kMostAwardTags  // the awards' own tags follow
  };
  size_t at[kMost];

  // `logger`: whether the Logger32 county and user fields are read; `awards`: the matchers of
  // the awards' own tags, found at kCount and after.
  TagPositions(std::string_view record, const TagMatcher& entity, const ConversionState& state,
               const ContactFilter& filter, const bool (&logger)[3],
               const std::vector<const TagMatcher*>& awards) {
    std::fill(std::begin(at), std::end(at), kNotFound);
    const bool bands = filter.filtersBand(), modes = filter.filtersMode();
    const bool needed[kCount] = {logger[0],
                                 logger[0],
                                 logger[1],
                                 logger[2],
                                 state.confirmByCard,
                                 state.confirmByLotw,
                                 state.confirmByEqsl,
                                 bands,
                                 bands,
                                 modes,
                                 modes,
                                 !state.allEntities};
    const TagMatcher* matchers[kMost];
    // The tags looked for, a bit each, by the slot of their second byte.
    std::uint32_t bySlot[64] = {};
    unsigned wanted = 0, found = 0;
    const int count = kCount + static_cast<int>(awards.size());
    for (int t = 0; t < count; ++t) {
      matchers[t] = t == kEntity ? &entity : t < kCount ? &kMatchers[t] : awards[t - kCount];
      if (t < kCount && !needed[t]) continue;
      wanted |= 1u << t;
      const int slot = matchers[t]->SecondSlot();
      for (int s = slot < 0 ? 0 : slot; s < (slot < 0 ? 64 : slot + 1); ++s)
        bySlot[s] |= 1u << t;
    }
    const char* data = record.data();
    const size_t size = record.size();
    ForEachByte(data, size, '<', [&](size_t pos) {
      const char second = pos + 1 < size ? data[pos + 1] : '\0';
      for (unsigned tags = bySlot[TagMatcher::Slot(second)] & ~found; tags != 0; tags &= tags - 1) {
        const int t = std::countr_zero(tags);
        if (matchers[t]->At(data + pos, size - pos)) {
          at[t] = pos;
          found |= 1u << t;
        }
      }
      return found != wanted;
    });
  }
};

// Drops every hyphen and space.
void Clean(std::string& value) {
  std::erase_if(value, [](char c) { return c == '-' || c == ' '; });
}

// The cleaned value of the field whose tag starts at `at`; empty when the tag is absent.
std::string FieldValue(std::string_view record, std::string_view tag, size_t at) {
  if (at == kNotFound) return {};
  std::string value = ExtractFieldValue(record, tag, at);
  Clean(value);
  return value;
}

// The value of the field whose tag starts at `at`, as it stands; nothing when the tag is absent
// or its length is no number (a field of the filters never stops a run).
std::optional<std::string_view> PlainValue(std::string_view record, std::string_view tag,
                                           size_t at) {
  if (at == kNotFound) return std::nullopt;
  const FieldLength length = ReadFieldLength(record, at, tag.size());
  if (!length.size) return std::nullopt;
  if (*length.size <= 0 || length.valueStart >= record.size()) return std::string_view();
  return record.substr(length.valueStart, static_cast<size_t>(*length.size));
}

// Whether the contact was made on the band and in the mode chosen.
bool PassesFilter(std::string_view record, const TagPositions& tags, const ContactFilter& filter) {
  using T = TagPositions;
  if (filter.filtersBand() && !filter.BandPasses(PlainValue(record, kBandTag, tags.at[T::kBand]),
                                                 PlainValue(record, kFreqTag, tags.at[T::kFreq])))
    return false;
  return !filter.filtersMode() ||
         filter.ModePasses(PlainValue(record, kModeTag, tags.at[T::kMode]),
                           PlainValue(record, kSubmodeTag, tags.at[T::kSubmode]));
}

// The filter of the band and mode chosen, made again only when they change.
const ContactFilter& Filter(const ConversionState& state) {
  thread_local std::string band, mode;
  thread_local ContactFilter filter;
  if (band != state.band || mode != state.mode) {
    band = state.band;
    mode = state.mode;
    filter = ContactFilter(band, mode);
  }
  return filter;
}

// Whether the status field whose tag starts at `at` says received ("Y") or verified ("V").
bool SaysReceived(std::string_view record, std::string_view tag, size_t at) {
  if (at == kNotFound) return false;
  const FieldLength length = ReadFieldLength(record, at, tag.size());
  size_t first = at + tag.size() + 2;  // the value of a one-digit length
  if (length.size) {
    if (*length.size <= 0) return false;
    first = length.valueStart;
  }
  if (first >= record.size()) return false;
  const char status = AsciiUpper(record[first]);
  return status == 'Y' || status == 'V';
}

bool IsConfirmed(std::string_view record, const TagPositions& tags, const ConversionState& state) {
  return (state.confirmByCard &&
          SaysReceived(record, kQslRcvdTag, tags.at[TagPositions::kQslRcvd])) ||
         (state.confirmByLotw &&
          SaysReceived(record, kLotwRcvdTag, tags.at[TagPositions::kLotwRcvd])) ||
         (state.confirmByEqsl &&
          SaysReceived(record, kEqslRcvdTag, tags.at[TagPositions::kEqslRcvd]));
}

// The matchers of the tags that the boxes' awards read beyond the fixed ones, made again only
// when the awards change.
struct AwardTags {
  std::array<AwardChoice, 3> awards;
  bool on[3] = {false, false, false};
  bool made = false;
  std::vector<std::unique_ptr<TagMatcher>> owned;
  std::vector<std::string> texts;
  std::vector<const TagMatcher*> matchers;
  int first[3] = {0, 0, 0};  // where each box's tags begin among them

  void Prepare(const std::array<AwardChoice, 3>& wanted, const bool (&boxOn)[3]) {
    if (made && awards == wanted && std::equal(boxOn, boxOn + 3, on)) return;
    made = true;
    awards = wanted;
    std::copy(boxOn, boxOn + 3, on);
    owned.clear();
    matchers.clear();
    texts.clear();
    texts.reserve(kMostAwardTags);
    for (int box = 0; box < 3; ++box) {
      first[box] = static_cast<int>(matchers.size());
      if (!on[box] || awards[box].rule() <= AwardRule::kLoggerUser3) continue;
      for (const std::string& tag : AwardTagsOf(awards[box])) {
        texts.push_back(tag);
        owned.push_back(std::make_unique<TagMatcher>(texts.back()));
        matchers.push_back(owned.back().get());
      }
    }
  }
};

}  // namespace

std::string_view EntityTagTail(std::string_view entityTag) {
  size_t i = entityTag.size();
  while (i > 0 && AsciiUpper(entityTag[i - 1]) == AsciiLower(entityTag[i - 1]))
    --i;  // not a letter
  return entityTag.substr(i);
}

bool AnalyzeRecord(const ConversionState& state, AwardList& list, std::string_view text,
                   bool tailFound) {
  const std::string_view record = TrimmedControls(text);
  // Most records of other entities are passed over by this one quick search (which the block
  // reading has made already); the tag itself is looked for below.
  if (!state.allEntities && !tailFound && !ContainsExact(record, EntityTagTail(state.entityTag))) {
    return false;
  }
  const bool on[3] = {state.cntyOn, state.user2On, state.user3On};
  // The Logger32 fields that a box on reads, by the rules of old.
  bool logger[3] = {false, false, false};
  for (int box = 0; box < 3; ++box) {
    const AwardRule rule = state.awards[box].rule();
    if (on[box] && rule <= AwardRule::kLoggerUser3) logger[static_cast<int>(rule)] = true;
  }
  // The tags of the other awards of the boxes on, with where each box's begin.
  thread_local AwardTags awardTags;
  awardTags.Prepare(state.awards, on);
  const ContactFilter& filter = Filter(state);
  const TagPositions tags(record, EntityMatcher(state.entityTag), state, filter, logger,
                          awardTags.matchers);
  if (!state.allEntities && tags.at[TagPositions::kEntity] == kNotFound) return false;
  // Only the contacts made on the band and in the mode chosen count, worked or confirmed.
  if (!PassesFilter(record, tags, filter)) return false;

  thread_local std::vector<std::string> values[3];
  for (int box = 0; box < 3; ++box) {
    values[box].clear();
    if (!on[box]) continue;
    std::string value;
    switch (state.awards[box].rule()) {
      case AwardRule::kLoggerCnty: {
        const size_t county = tags.at[TagPositions::kLoggerCnty];
        value = county != kNotFound ? FieldValue(record, kLoggerCntyTag, county)
                                    : FieldValue(record, kCntyTag, tags.at[TagPositions::kCnty]);
        break;
      }
      case AwardRule::kLoggerUser2:
        value = FieldValue(record, kUser2Tag, tags.at[TagPositions::kUser2]);
        break;
      case AwardRule::kLoggerUser3:
        value = FieldValue(record, kUser3Tag, tags.at[TagPositions::kUser3]);
        break;
      default:
        AwardValues(state.awards[box], record,
                    tags.at + TagPositions::kCount + awardTags.first[box], values[box]);
        continue;
    }
    if (!value.empty()) values[box].push_back(std::move(value));
  }
  const bool confirmed = IsConfirmed(record, tags, state);

  // While every box counts its default, one list as of old; otherwise each box's lines begin
  // with its number, so that its list stays apart from the others.
  const bool oneList = state.DefaultAwards();
  thread_local std::string line;
  for (int box = 0; box < 3; ++box) {
    for (const std::string& value : values[box]) {
      if (oneList) {
        list.Insert(value, confirmed);
      } else {
        line.assign(1, static_cast<char>(kFirstListMark + box)).append(value);
        list.Insert(line, confirmed);
      }
    }
  }
  return true;
}

}  // namespace engine
