#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/DrawList.h"
#include "engine/media/SdlHandles.h"

namespace engine {

// What makes two rendered texts the same picture. Colour is not part of it:
// texts are rendered white and tinted when drawn.
struct TextKey {
    FontId font = 0;
    int pixelSize = 0;
    int wrapPixels = 0;  // 0 = one line
    int align = 0;       // alignment of wrapped lines
    std::string_view utf8;

    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

// Rendered text textures, least recently used dropped first once the cache
// holds `capacity` entries. Steady frames only hit, and a hit moves a list
// node without allocating.
class TextCache {
  public:
    struct Entry {
        TexturePtr texture;           // a text of its own (too big for a text page)
        SDL_Texture* page = nullptr;  // or the text page it was packed into
        SDL_FRect uv{0, 0, 1, 1};     // its part of the page
        int width = 0;                // pixels
        int height = 0;               // pixels
        SDL_Texture* Drawn() const { return page ? page : texture.get(); }
    };

    explicit TextCache(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    // The entry for this key, now the most recently used; nullptr when absent.
    const Entry* Find(const TextKey& key);
    // Stores a rendered text (replacing one of the same key) and returns it.
    const Entry* Insert(const TextKey& key, Entry entry);
    std::size_t Size() const { return nodes_.size(); }
    void Clear();

  private:
    struct Node {
        std::string text;  // the key's string lives here; the index views it
        TextKey key;
        Entry entry;
    };

    std::size_t capacity_;
    std::list<Node> nodes_;  // front = most recently used
    std::unordered_map<TextKey, std::list<Node>::iterator, TextKeyHash> index_;
};

}  // namespace engine
