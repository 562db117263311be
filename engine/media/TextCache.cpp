/*
 * A list ordered by use holds the rendered texts and a hash index finds their nodes. Find and
 * Insert move a node to the front, so eviction takes the back. Splicing keeps iterators and
 * returned pointers valid.
 */
#include "engine/media/TextCache.h"

#include <functional>

namespace engine {

std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t h = std::hash<std::string_view>{}(key.utf8);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(key.font);
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(static_cast<std::size_t>(key.wrapPixels));
    mix(static_cast<std::size_t>(key.align));
    return h;
}

const TextCache::Entry* TextCache::Find(const TextKey& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    nodes_.splice(nodes_.begin(), nodes_, found->second);
    return &found->second->entry;
}

const TextCache::Entry* TextCache::Insert(const TextKey& key, Entry entry) {
    if (const auto found = index_.find(key); found != index_.end()) {
        found->second->entry = std::move(entry);
        nodes_.splice(nodes_.begin(), nodes_, found->second);
        return &found->second->entry;
    }
    while (nodes_.size() >= capacity_) {
        // Erased first: the key views the string inside the node that pop_back destroys.
        index_.erase(nodes_.back().key);
        nodes_.pop_back();
    }
    nodes_.push_front(Node{std::string(key.utf8), key, std::move(entry)});
    Node& node = nodes_.front();
    // Only now does the string have its final address; the caller's view may not outlive the call.
    node.key.utf8 = node.text;
    index_.emplace(node.key, nodes_.begin());
    return &node.entry;
}

void TextCache::Clear() {
    index_.clear();
    nodes_.clear();
}

}  // namespace engine
