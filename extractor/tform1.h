#pragma once

#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <string>

#include "data/country_list.h"
#include "data/program_files.h"
#include "data/settings.h"
#include "engine/award_list.h"
#include "engine/conversion_state.h"
#include "engine/run_host.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// The program's one window: the two paths, the entity, the three award field switches, the
// confirmations that count, the band and mode of the contacts that count, and Start.
// It is the conversion run's window (progress bar, message boxes, pending events) and the
// country list's drop-down.
namespace extractor {
class FilterRow;
class QuitWatch;
}  // namespace extractor

class TForm1 : public QWidget, public engine::RunHost, public data::CountryListView {
 public:
  // Builds the window and runs its creation step with the program folder `folder` (ending with
  // a path separator): the country list and the settings are read from there.
  explicit TForm1(const std::string& folder, QWidget* parent = nullptr);
  // The same with the country list and the settings in folders of their own (an installed
  // program).
  explicit TForm1(const data::ProgramFiles& files, QWidget* parent = nullptr);
  ~TForm1() override;

  // Puts a log given from outside (on the command line) in the source box, in place of the
  // stored one; an empty path changes nothing. Nothing is read before Start.
  void OpenLog(const QString& path);

  // Whether the creation step asked the program to end (the country list is missing).
  bool endRequested() const { return endRequested_; }
  // Whether a conversion run is in progress.
  bool running() const { return running_; }

  // engine::RunHost
  std::string SourcePath() override;
  std::string OutputPath() override;
  std::string SelectedCountryLine() override;
  void SetProgressMaximum(std::int64_t maximum) override;
  void ShowProgress() override;
  void SetProgressPosition(std::int64_t position) override;
  void HideProgress() override;
  bool ProcessPendingEvents() override;
  std::chrono::nanoseconds EventInterval() override { return eventInterval_; }
  void ShowError(const std::string& text) override;
  void ShowInformation(const std::string& text) override;

  // data::CountryListView
  void ClearCountries() override;
  void AddCountry(const std::string& line) override;
  void SelectCountry(int index) override;
  int CountryCount() const override;
  void ShowPlainMessage(const std::string& caption, const std::string& text) override;
  void RequestEnd() override { endRequested_ = true; }

  // For tests that act at a given record of a run: serve pending events after every record
  // (zero) or at another interval. The program itself keeps engine::kEventInterval.
  void setEventIntervalForTesting(std::chrono::nanoseconds interval) { eventInterval_ = interval; }

  // The conversion state: the switches and labels as the next record will read them.
  const engine::ConversionState& state() const { return state_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button4Click();
  void CheckBoxMouseUp(int index);
  void FormMouseUp();
  // Shows the file dialog with `filters` (pairs of description and pattern); the confirmed full
  // path, or an empty text when the dialog was cancelled.
  QString Browse(const QStringList& filters);

  // The bar's value for a position in the log (bytes gone through).
  int ProgressValue(std::int64_t position) const;
  data::Settings CollectSettings() const;
  // Asks whether to close without the settings that could not be saved; true for Yes.
  bool AskCloseWithoutSaving();
  void ApplySettings(const data::Settings& settings);

  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QLabel* Label2;
  QLineEdit* Edit2;
  QPushButton* Button2;
  QLabel* Label3;
  QComboBox* ComboBox1;
  QPushButton* Button4;
  QGroupBox* GroupBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QLabel* Label4;
  QCheckBox* CheckBox4;  // the confirmations that count: QSL card, LoTW, eQSL
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox6;
  extractor::FilterRow* filters_;  // Label5, ComboBox2 (band), Label6, ComboBox3 (mode)
  QProgressBar* ProgressBar1;
  QListWidget* ListBox1;

  std::string folder_;
  engine::ConversionState state_;
  engine::AwardList awards_;
  data::SettingsFile settings_;
  QString lastConfirmed_;  // the file name confirmed last in either Browse
  QString startFolder_;    // where the file dialog opens before a name is confirmed
  bool endRequested_ = false;
  bool shownOnce_ = false;
  bool running_ = false;
  bool stopRequested_ = false;
  bool closeAfterRun_ = false;
  int failedSaves_ = 0;  // closes whose settings could not be written
  extractor::QuitWatch* quitWatch_ = nullptr;
  std::chrono::nanoseconds eventInterval_ = engine::kEventInterval;
  // The progress bar is set only when the fill it shows changes.
  std::int64_t progressDivisor_ = 1;
  std::int64_t progressPosition_ = 0;
  int progressFill_ = -1;
};
