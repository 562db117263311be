#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/web/ReplyRecords.h"

namespace NUX::CORE {

// The promotion list: items keyed by GameName in insertion order. Setting an
// existing name replaces that entry where it stands.
class PromoteDictionary {
  public:
    using Entry = std::pair<std::string, JSONPromoteItem>;

    void Set(const std::string& name, JSONPromoteItem item) {
        if (JSONPromoteItem* existing = Find(name)) {
            *existing = std::move(item);
        } else {
            entries_.emplace_back(name, std::move(item));
        }
    }
    JSONPromoteItem* Find(const std::string& name) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.first == name; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const JSONPromoteItem* Find(const std::string& name) const {
        return const_cast<PromoteDictionary*>(this)->Find(name);
    }
    bool ContainsKey(const std::string& name) const { return Find(name) != nullptr; }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // Names in order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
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
};

}  // namespace NUX::CORE
