#pragma once

#include <cstddef>
#include <string_view>

#include "engine/services/MemoryPreferences.h"

namespace engine {

// What a damaged preferences text still holds: every entry of its list that
// reads whole (the balance, the settings, the saved match...), whatever is
// wrong around it: a bad entry, a repeated key, a text cut short, bytes
// past the end. Read in one pass without a JSON tree; arrays and objects
// nested deeper than the format's limit, or more values than its limit,
// end the reading there.
struct Salvage {
    PreferenceMap values;
    std::size_t dropped = 0;  // entries that were there but did not read
};
Salvage SalvagePreferences(std::string_view text);

}  // namespace engine
