#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/KeyedHash.h"
#include "core/web/ReplyRecords.h"

namespace NUX::CORE {

// The promotion list: items keyed by GameName in insertion order. Setting an
// existing name replaces that entry where it stands. An index from name to
// position sits beside the ordered entries, so building a list of n items
// takes time in proportion to n, whatever a reply holds.
class PromoteDictionary {
  public:
    // The name is const: it is the index's key.
    using Entry = std::pair<const std::string, JSONPromoteItem>;

    void Set(const std::string& name, JSONPromoteItem item) {
        auto [at, added] = index_.try_emplace(name, entries_.size());
        if (added) {
            entries_.emplace_back(name, std::move(item));
        } else {
            entries_[at->second].second = std::move(item);
        }
    }
    JSONPromoteItem* Find(const std::string& name) {
        auto at = index_.find(name);
        return at == index_.end() ? nullptr : &entries_[at->second].second;
    }
    const JSONPromoteItem* Find(const std::string& name) const {
        return const_cast<PromoteDictionary*>(this)->Find(name);
    }
    bool ContainsKey(const std::string& name) const { return index_.count(name) != 0; }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // Names in order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (const Entry& e : entries_) {
            keys.push_back(e.first);
        }
        return keys;
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyedStringHash, std::equal_to<>> index_;
};

}  // namespace NUX::CORE
