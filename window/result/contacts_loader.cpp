#include "window/result/contacts_loader.h"

#include <QMetaObject>
#include <utility>

namespace window {

ContactsLoader::ContactsLoader(std::shared_ptr<const engine::RunResult> result, QObject* parent)
    : QObject(parent), result_(std::move(result)) {
  // A result made without a log (by hand) has no contacts to read.
  if (!result_->readBack) {
    state_ = State::kUnreadable;
    return;
  }
  thread_ = std::thread([this] {
    const auto going = [this] { return !stop_.load(); };
    auto reading = std::make_shared<Reading>();
    reading->contacts = engine::ReadContacts(*result_, going);
    if (reading->contacts.outcome == engine::ContactReading::kReady) {
      // The worked-only values' calls to chase, made here rather than on the window's thread.
      const engine::ContactIndex& index = *reading->contacts.index;
      reading->chase.resize(result_->tabs.size());
      for (size_t tab = 0; tab < result_->tabs.size(); ++tab) {
        const std::vector<engine::ResultRow>& rows = result_->tabs[tab].rows;
        std::vector<std::string>& cells = reading->chase[tab];
        cells.resize(rows.size());
        for (size_t row = 0; row < rows.size(); ++row) {
          if ((row & 1023) == 0 && !going()) return;
          if (rows[row].status == engine::ResultStatus::kWorked)
            cells[row] = engine::ChaseCell(index.Calls(tab, row));
        }
      }
    }
    if (stop_.load()) return;
    // Handed to the window's thread; dropped there when the loader is gone by then.
    QMetaObject::invokeMethod(
        this, [this, reading] { Finish(std::move(*reading)); }, Qt::QueuedConnection);
  });
}

ContactsLoader::~ContactsLoader() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

std::vector<std::string> ContactsLoader::TakeChaseCells(int tab) {
  if (tab < 0 || static_cast<size_t>(tab) >= chase_.size()) return {};
  return std::move(chase_[static_cast<size_t>(tab)]);
}

void ContactsLoader::Finish(Reading reading) {
  switch (reading.contacts.outcome) {
    case engine::ContactReading::kReady:
      index_ = std::move(reading.contacts.index);
      chase_ = std::move(reading.chase);
      state_ = State::kReady;
      break;
    case engine::ContactReading::kChanged:
      state_ = State::kChanged;
      break;
    case engine::ContactReading::kUnreadable:
      error_ = reading.contacts.error;
      state_ = State::kUnreadable;
      break;
    case engine::ContactReading::kStopped:
      return;
  }
  emit finished();
}

}  // namespace window
