#include "engine/awards/band_mode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/base/text.h"

namespace engine {
namespace {

// The Band enumeration of the ADIF standard, version 3.1.4: each band's name and its lower and
// upper edges in MHz, in frequency order.
constexpr Band kBands[] = {
    {"2190m", 0.1357, 0.1378},   {"630m", 0.472, 0.479},      {"560m", 0.501, 0.504},
    {"160m", 1.8, 2.0},          {"80m", 3.5, 4.0},           {"60m", 5.06, 5.45},
    {"40m", 7.0, 7.3},           {"30m", 10.1, 10.15},        {"20m", 14.0, 14.35},
    {"17m", 18.068, 18.168},     {"15m", 21.0, 21.45},        {"12m", 24.89, 24.99},
    {"10m", 28.0, 29.7},         {"8m", 40.0, 45.0},          {"6m", 50.0, 54.0},
    {"5m", 54.000001, 69.9},     {"4m", 70.0, 71.0},          {"2m", 144.0, 148.0},
    {"1.25m", 222.0, 225.0},     {"70cm", 420.0, 450.0},      {"33cm", 902.0, 928.0},
    {"23cm", 1240.0, 1300.0},    {"13cm", 2300.0, 2450.0},    {"9cm", 3300.0, 3500.0},
    {"6cm", 5650.0, 5925.0},     {"3cm", 10000.0, 10500.0},   {"1.25cm", 24000.0, 24250.0},
    {"6mm", 47000.0, 47200.0},   {"4mm", 75500.0, 81000.0},   {"2.5mm", 119980.0, 123000.0},
    {"2mm", 134000.0, 149000.0}, {"1mm", 241000.0, 250000.0}, {"submm", 300000.0, 7500000.0},
};

struct ModeEntry {
  std::string_view name;
  ModeGroup group;
};

// The modes of the ADIF standard's Mode enumeration (version 3.1.4) and the submodes that people
// pick by name, each in the award group where the ARRL's DXCC rules put it: CW is CW; Phone is
// radiotelephone, digital voice (DIGITALVOICE and its submodes) included, and the image modes
// (SSTV, FAX, ATV), which DXCC credits as Phone (Logbook of The World's IMAGE group); Digital is
// every other machine-read mode. A mode not in the table counts as Digital.
constexpr ModeEntry kModes[] = {
    // CW
    {"CW", ModeGroup::kCw},
    {"PCW", ModeGroup::kCw},
    // Phone: voice, digital voice and image
    {"AM", ModeGroup::kPhone},
    {"FM", ModeGroup::kPhone},
    {"SSB", ModeGroup::kPhone},
    {"USB", ModeGroup::kPhone},
    {"LSB", ModeGroup::kPhone},
    {"DIGITALVOICE", ModeGroup::kPhone},
    {"C4FM", ModeGroup::kPhone},
    {"DMR", ModeGroup::kPhone},
    {"DSTAR", ModeGroup::kPhone},
    {"FREEDV", ModeGroup::kPhone},
    {"M17", ModeGroup::kPhone},
    {"SSTV", ModeGroup::kPhone},
    {"FAX", ModeGroup::kPhone},
    {"ATV", ModeGroup::kPhone},
    // Digital: the modes of the enumeration
    {"ARDOP", ModeGroup::kDigital},
    {"CHIP", ModeGroup::kDigital},
    {"CLO", ModeGroup::kDigital},
    {"CONTESTI", ModeGroup::kDigital},
    {"DOMINO", ModeGroup::kDigital},
    {"DYNAMIC", ModeGroup::kDigital},
    {"FSK441", ModeGroup::kDigital},
    {"FT8", ModeGroup::kDigital},
    {"HELL", ModeGroup::kDigital},
    {"ISCAT", ModeGroup::kDigital},
    {"JT4", ModeGroup::kDigital},
    {"JT6M", ModeGroup::kDigital},
    {"JT9", ModeGroup::kDigital},
    {"JT44", ModeGroup::kDigital},
    {"JT65", ModeGroup::kDigital},
    {"MFSK", ModeGroup::kDigital},
    {"MSK144", ModeGroup::kDigital},
    {"MT63", ModeGroup::kDigital},
    {"OLIVIA", ModeGroup::kDigital},
    {"OPERA", ModeGroup::kDigital},
    {"PAC", ModeGroup::kDigital},
    {"PAX", ModeGroup::kDigital},
    {"PKT", ModeGroup::kDigital},
    {"PSK", ModeGroup::kDigital},
    {"PSK2K", ModeGroup::kDigital},
    {"Q15", ModeGroup::kDigital},
    {"QRA64", ModeGroup::kDigital},
    {"ROS", ModeGroup::kDigital},
    {"RTTY", ModeGroup::kDigital},
    {"RTTYM", ModeGroup::kDigital},
    {"T10", ModeGroup::kDigital},
    {"THOR", ModeGroup::kDigital},
    {"THRB", ModeGroup::kDigital},
    {"TOR", ModeGroup::kDigital},
    {"V4", ModeGroup::kDigital},
    {"VOI", ModeGroup::kDigital},
    {"WINMOR", ModeGroup::kDigital},
    {"WSPR", ModeGroup::kDigital},
    // Digital: submodes picked by name
    {"FT4", ModeGroup::kDigital},
    {"FST4", ModeGroup::kDigital},
    {"FST4W", ModeGroup::kDigital},
    {"JS8", ModeGroup::kDigital},
    {"Q65", ModeGroup::kDigital},
    {"PSK31", ModeGroup::kDigital},
    {"PSK63", ModeGroup::kDigital},
    {"PSK125", ModeGroup::kDigital},
    {"QPSK31", ModeGroup::kDigital},
    {"VARA HF", ModeGroup::kDigital},
};

constexpr std::string_view kGroupNames[] = {"CW", "Phone", "Digital"};

const ModeEntry* FindMode(std::string_view name) {
  for (const ModeEntry& mode : kModes) {
    if (EqualsNoCase(mode.name, name)) return &mode;
  }
  return nullptr;
}

// The value without the blanks around it.
std::string_view Trimmed(std::string_view value) {
  size_t first = 0, end = value.size();
  while (first < end && (value[first] == ' ' || value[first] == '\t'))
    ++first;
  while (end > first && (value[end - 1] == ' ' || value[end - 1] == '\t'))
    --end;
  return value.substr(first, end - first);
}

// A frequency in MHz written as a decimal number ("14.074"); nothing when it is not one.
std::optional<double> Megahertz(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  // Digits with at most one point, and nothing else.
  if (std::count(text.begin(), text.end(), '.') > 1 ||
      !std::all_of(text.begin(), text.end(),
                   [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
    return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::span<const Band> Bands() {
  return kBands;
}

const Band* FindBand(std::string_view name) {
  for (const Band& band : kBands) {
    if (EqualsNoCase(band.name, name)) return &band;
  }
  return nullptr;
}

const std::vector<std::string>& ModeChoices() {
  static const std::vector<std::string> choices = [] {
    std::vector<std::string> names;
    for (const ModeEntry& mode : kModes) {
      if (mode.name != "CW") names.emplace_back(mode.name);  // CW stands among the groups
    }
    std::sort(names.begin(), names.end());
    names.insert(names.begin(), kGroupNames, kGroupNames + std::size(kGroupNames));
    return names;
  }();
  return choices;
}

ModeGroup GroupOf(std::string_view mode, std::string_view submode) {
  if (const ModeEntry* known = FindMode(Trimmed(submode))) return known->group;
  if (const ModeEntry* known = FindMode(Trimmed(mode))) return known->group;
  return ModeGroup::kDigital;
}

// A band's name of at most eight bytes in lower case, as one word; 0 for a longer one.
std::uint64_t BandKey(std::string_view name) {
  if (name.size() > 8 || name.empty()) return 0;
  std::uint64_t word = 0;
  std::memcpy(&word, name.data(), name.size());
  // A to Z to lower case, all bytes at once (as the award list folds its keys).
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  const std::uint64_t low = word & ~kHigh;
  const std::uint64_t fromA = low + (0x80 - 'A') * kOnes, beyondZ = low + (0x80 - 'Z' - 1) * kOnes;
  return word | ((fromA & ~beyondZ & ~word & kHigh) >> 2);
}

int BandIndexOf(std::optional<std::string_view> band, std::optional<std::string_view> freq) {
  if (band && !Trimmed(*band).empty()) {
    // The bands by their keys in a table of 128 places, each band at the place its key's hash
    // gives or after it.
    struct Place {
      std::uint64_t key = 0;
      int band = -1;
    };
    constexpr auto hash = [](std::uint64_t key) {
      return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 57);
    };
    static const auto table = [&] {
      std::array<Place, 128> t{};
      for (size_t i = 0; i < std::size(kBands); ++i) {
        const std::uint64_t key = BandKey(kBands[i].name);
        size_t at = hash(key);
        while (t[at].band >= 0)
          at = (at + 1) % t.size();
        t[at] = {key, static_cast<int>(i)};
      }
      return t;
    }();
    const std::uint64_t key = BandKey(Trimmed(*band));
    if (key == 0) return -1;
    for (size_t at = hash(key);; at = (at + 1) % table.size()) {
      if (table[at].band < 0) return -1;
      if (table[at].key == key) return table[at].band;
    }
  }
  if (!freq) return -1;
  const std::optional<double> mhz = Megahertz(*freq);
  if (!mhz) return -1;
  for (size_t i = 0; i < std::size(kBands); ++i) {
    if (*mhz >= kBands[i].lowerMHz && *mhz <= kBands[i].upperMHz) return static_cast<int>(i);
  }
  return -1;
}

ContactFilter::ContactFilter(std::string_view band, std::string_view mode) : band_(FindBand(band)) {
  for (size_t i = 0; i < std::size(kGroupNames); ++i) {
    if (EqualsNoCase(mode, kGroupNames[i])) group_ = static_cast<ModeGroup>(i);
  }
  if (group_ || FindMode(mode)) mode_ = mode;
}

bool ContactFilter::BandPasses(std::optional<std::string_view> band,
                               std::optional<std::string_view> freq) const {
  if (!band_) return true;
  // The bands' edges never overlap: the band a contact is on is the one chosen, or it is not.
  return BandIndexOf(band, freq) == static_cast<int>(band_ - kBands);
}

bool ContactFilter::ModePasses(std::optional<std::string_view> mode,
                               std::optional<std::string_view> submode) const {
  if (mode_.empty()) return true;
  if (!mode || Trimmed(*mode).empty()) return false;
  if (group_) return GroupOf(*mode, submode.value_or("")) == *group_;
  return EqualsNoCase(Trimmed(*mode), mode_) || (submode && EqualsNoCase(Trimmed(*submode), mode_));
}

}  // namespace engine
