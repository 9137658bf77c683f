#pragma once

#include "data/settings.h"
#include "engine/awards/conversion_state.h"

namespace Ui {
class Form1;
}

namespace extractor {

class AwardChoosers;
class CountryBox;
class FilterRow;

// The controls whose state the settings keep beside the form's own.
struct SettingsControls {
  FilterRow& filters;
  CountryBox& countries;
  AwardChoosers& awards;
};

// The settings as the window shows them: the paths, the switches with their captions, the
// entity, the confirmations, the band and mode, and the two status labels.
data::Settings CollectSettings(const Ui::Form1& ui, const SettingsControls& controls,
                               const engine::ConversionState& state);

// Shows `settings` in the window and in the conversion state it keeps.
void ApplySettings(const data::Settings& settings, Ui::Form1& ui, const SettingsControls& controls,
                   engine::ConversionState& state);

}  // namespace extractor
