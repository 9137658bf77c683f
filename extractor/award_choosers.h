#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <string>

#include "engine/awards/award_table.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace extractor {

// The award each switch counts, chosen below it (`ComboBox4` to `ComboBox6`): the awards of the
// table by name, or any other field typed by its name. A switch shows its award's name unless
// the user renamed it (its old default caption when it counts its default); the group reads
// " Award's fields in Logger32 " while every switch counts its default, " Award's fields "
// otherwise.
class AwardChoosers : public QObject {
 public:
  AwardChoosers(const std::array<QComboBox*, 3>& choosers,
                const std::array<QCheckBox*, 3>& switches, QGroupBox* group);

  const engine::AwardChoice& choice(int box) const { return choices_[box]; }
  // Chooses for `box` the award or field `text` names (as the settings keep it); an empty text
  // or one that names neither chooses the box's default.
  void Choose(int box, const std::string& text);
  // Called whenever a box's award changes.
  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  // Takes what the chooser of `box` holds: an award's name or id, or a field's name; anything
  // else puts the box's award back.
  void Take(int box);
  void Set(int box, const engine::AwardChoice& choice);

  std::array<QComboBox*, 3> choosers_;
  std::array<QCheckBox*, 3> switches_;
  QGroupBox* group_;
  std::array<engine::AwardChoice, 3> choices_;
  std::function<void()> changed_;
};

}  // namespace extractor
