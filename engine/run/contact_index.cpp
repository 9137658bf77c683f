/*
 * Finds a row's contacts and unpacks their texts on demand as views into the index, so they must
 * not outlive it.
 */
#include "engine/run/contact_index.h"

#include <string_view>
#include <unordered_set>

#include "engine/run/display_text.h"

namespace engine {

namespace {

std::string_view TakeText(std::string_view& texts) {
  // Unsigned, so that a length above 127 does not turn negative where char is signed: byte 0xC8 is
  // 200, not -56.
  const auto size = static_cast<unsigned char>(texts.front());
  const std::string_view text = texts.substr(1, size);
  texts.remove_prefix(1 + size);
  return text;
}

}  // namespace

std::span<const IndexedContact> ContactIndex::Of(size_t tab, size_t row) const {
  if (tab >= rows_.size() || row >= rows_[tab].size()) return {};
  return rows_[tab][row];
}

ContactTexts ContactIndex::TextsOf(const IndexedContact& contact) const {
  std::string_view at = std::string_view(texts_).substr(contact.textAt);
  ContactTexts texts;
  texts.callCut = at.front() != 0;
  at.remove_prefix(1);
  // These calls must keep the packing order: each text's start is known only from the length of
  // the one before.
  texts.call = TakeText(at);
  texts.mode = TakeText(at);
  texts.qslSent = TakeText(at);
  texts.qslReceived = TakeText(at);
  return texts;
}

std::vector<std::string_view> ContactIndex::Calls(size_t tab, size_t row) const {
  std::vector<std::string_view> calls;
  std::unordered_set<std::string_view> seen;
  for (const IndexedContact& contact : Of(tab, row)) {
    const std::string_view call = TextsOf(contact).call;
    // Calls "A", "", "B", "A" give "A", "B": the set spots repeats, the vector keeps first-seen
    // order.
    if (!call.empty() && seen.insert(call).second) calls.push_back(call);
  }
  return calls;
}

std::string ChaseCell(const std::vector<std::string_view>& calls) {
  std::string cell;
  for (size_t i = 0; i < calls.size() && i < kChaseShown; ++i) {
    if (i > 0) cell += ", ";
    cell += DisplayText(calls[i]);
  }
  // 50 calls end without it, 51 with it.
  if (calls.size() > kChaseShown) cell += ", \xE2\x80\xA6";  // …
  return cell;
}

}  // namespace engine
