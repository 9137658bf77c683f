#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A band of the ADIF standard's Band enumeration: its name and its edges in MHz.
struct Band {
  std::string_view name;
  double lowerMHz, upperMHz;
};

// The bands, in frequency order.
std::span<const Band> Bands();
// The band named `name` (case-blind), or nothing.
const Band* FindBand(std::string_view name);
// The index in Bands() of a contact's band, as the band filter reads it: its BAND (when not
// blank) names it, else its FREQ (MHz) lies within its edges; -1 for none.
int BandIndexOf(std::optional<std::string_view> band, std::optional<std::string_view> freq);

// The award groups of modes.
enum class ModeGroup { kCw, kPhone, kDigital };

// The names offered for the mode filter: "CW", "Phone", "Digital", then the modes of the ADIF
// Mode enumeration and the submodes people pick by name, alphabetically.
const std::vector<std::string>& ModeChoices();

// The group of a contact's mode, the submode deciding where it is known; a mode not in the table
// counts as Digital.
ModeGroup GroupOf(std::string_view mode, std::string_view submode);

// A band and a mode chosen beside the entity: a contact passes when it was made there. An empty
// or unknown choice lets every contact pass.
class ContactFilter {
 public:
  ContactFilter() = default;
  ContactFilter(std::string_view band, std::string_view mode);

  bool filtersBand() const { return band_ != nullptr; }
  bool filtersMode() const { return !mode_.empty(); }

  // Whether a contact with these fields (nothing: the field is absent) passes the band filter:
  // its BAND names the band; without a BAND, its FREQ (MHz) lies within the band's edges.
  bool BandPasses(std::optional<std::string_view> band, std::optional<std::string_view> freq) const;
  // Whether a contact passes the mode filter: its MODE or SUBMODE names the mode chosen, or its
  // mode belongs to the group chosen. A contact without MODE does not pass.
  bool ModePasses(std::optional<std::string_view> mode,
                  std::optional<std::string_view> submode) const;

 private:
  const Band* band_ = nullptr;
  std::string mode_;                // the mode chosen, or empty for all
  std::optional<ModeGroup> group_;  // when a group was chosen
};

}  // namespace engine
