#pragma once

#include <cstddef>
#include <cstdint>

// Sizes and limits of the bundle file, shared by the reader and the writer
// (the layout itself is written down in BUNDLE_FORMAT.md).
namespace engine::bundle_layout {

inline constexpr char kMagic[8] = {'T', 'V', 'B', 'U', 'N', 'D', 'L', 'E'};
inline constexpr std::uint32_t kVersion = 1;

inline constexpr std::size_t kHeaderSize = 32;
// kind, three reserved bytes, name length, payload offset, payload size.
inline constexpr std::size_t kEntryFixedSize = 1 + 3 + 4 + 8 + 8;
// path length.
inline constexpr std::size_t kSceneFixedSize = 4;

inline constexpr std::size_t kMaxNameLength = 1024;
inline constexpr std::size_t kMaxScenePathLength = 4096;

}  // namespace engine::bundle_layout
