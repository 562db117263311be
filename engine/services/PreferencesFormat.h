#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/services/MemoryPreferences.h"
#include "engine/services/Result.h"

namespace engine {

// The text form of the preferences file, a JSON document:
//
//   {"format": "tarvio-preferences", "version": 1,
//    "entries": [{"key": "KEY_A", "type": "int", "value": 3},
//                {"key": "KEY_B", "type": "float", "value": 0.5},
//                {"key": "KEY_C", "type": "string", "value": "text"}]}
//
// Entries are sorted by key. A key or string that is not valid UTF-8 is kept
// byte for byte as lower-case hex under "key_hex" / "value_hex" instead.
// Floats that JSON cannot hold are the strings "nan", "inf" and "-inf".
std::string EncodePreferences(const PreferenceMap& values);

// Limits of a preferences text, checked before it is parsed. The game's own
// values take a few KiB; the statistics list grows by ~100 bytes a match, so
// the size is some 300,000 matches. The document nests three deep (document,
// entry list, entry) and holds about five values an entry.
inline constexpr std::size_t kMaxPreferencesBytes = 32u << 20;
inline constexpr int kMaxPreferencesDepth = 8;
inline constexpr std::size_t kMaxPreferencesValues = 200000;

// Parses the text form; an error names what is wrong with it (including a
// text beyond the limits above).
Result<PreferenceMap> DecodePreferences(std::string_view text);

}  // namespace engine
