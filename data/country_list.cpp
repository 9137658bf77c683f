#include "data/country_list.h"

#include "engine/files/file_system.h"
#include "engine/reading/line_reader.h"

namespace data {

void LoadCountryList(const std::string& folder, CountryListView& view) {
  const std::string path = folder + kCountryListFileName;
  if (!engine::files::IsFile(path)) {
    view.ShowPlainMessage(kCountryListMissingCaption, kCountryListMissingText);
    view.RequestEnd();
    return;
  }
  view.ClearCountries();
  engine::LineReader reader(path);
  do {
    const std::string_view line = reader.ReadLine();
    view.AddCountry(std::string(line.substr(0, line.find('\0'))));  // a zero byte ends an item
  } while (!reader.AtEnd());
  view.SelectCountry(kDefaultCountryIndex);
}

}  // namespace data
