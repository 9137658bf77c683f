#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/run/run_host.h"

namespace testing_support {

// A window stand-in that records what a run shows.
class FakeHost : public engine::RunHost {
 public:
  std::string source, output, country;
  // The country list's lines (the DXCC entities award's names).
  std::vector<std::string> countryLines;
  std::int64_t progressMaximum = -1;
  std::int64_t progressPosition = 0;
  bool progressVisible = false;
  std::vector<std::string> errors, infos;
  std::int64_t eventRounds = 0;
  // How often the run serves events; zero (after every record) unless a test sets it.
  std::chrono::nanoseconds interval{0};
  // Called with the bar's position whenever pending events are served; returns false to stop
  // the run.
  std::function<bool(std::int64_t)> onEvents;
  // Called when the progress maximum is set (once the header search has read the log).
  std::function<void()> onMaximum;

  std::string SourcePath() override { return source; }
  std::string OutputPath() override { return output; }
  std::string SelectedCountryLine() override { return country; }
  std::vector<std::string> CountryLines() override { return countryLines; }
  void SetProgressMaximum(std::int64_t maximum) override;
  void ShowProgress() override { progressVisible = true; }
  void SetProgressPosition(std::int64_t position) override { progressPosition = position; }
  void HideProgress() override { progressVisible = false; }
  bool ProcessPendingEvents() override;
  std::chrono::nanoseconds EventInterval() override { return interval; }
  void ShowError(const engine::Text& text) override { errors.push_back(engine::English(text)); }
  void ShowInformation(const engine::Text& text) override {
    infos.push_back(engine::English(text));
  }
  // The summary goes where the information boxes go; the result is kept.
  void ShowResult(const engine::Text& text,
                  std::shared_ptr<const engine::RunResult> runResult) override {
    infos.push_back(engine::English(text));
    result = std::move(runResult);
  }
  std::shared_ptr<const engine::RunResult> result;
};

}  // namespace testing_support
