#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/run/contact_index.h"
#include "engine/run/run_result.h"

namespace window {

// Reads the contacts of every value of a result from the log again, on a thread of its own, as
// soon as it is made: the window stays served and a close stops it at once. One for a result
// window, shared by its tabs.
class ContactsLoader : public QObject {
  Q_OBJECT

 public:
  enum class State { kReading, kReady, kChanged, kUnreadable };

  explicit ContactsLoader(std::shared_ptr<const engine::RunResult> result,
                          QObject* parent = nullptr);
  ~ContactsLoader() override;

  State state() const { return state_; }
  // The contacts once ready; null before.
  const engine::ContactIndex* index() const { return index_.get(); }
  // Why the log could not be read (kUnreadable).
  const engine::Text& error() const { return error_; }
  // The calls to chase of tab `tab`'s rows once ready (engine::ChaseCell; empty for a row that is
  // not worked only); empty before.
  std::vector<std::string> TakeChaseCells(int tab);

 signals:
  // The reading ended (state() says how).
  void finished();

 private:
  struct Reading {
    engine::ContactReading contacts;
    std::vector<std::vector<std::string>> chase;  // by tab, by row
  };
  void Finish(Reading reading);

  std::shared_ptr<const engine::RunResult> result_;
  State state_ = State::kReading;
  std::unique_ptr<engine::ContactIndex> index_;
  engine::Text error_;
  std::vector<std::vector<std::string>> chase_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace window
