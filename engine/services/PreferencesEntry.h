#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/MemoryPreferences.h"

namespace engine {

// One entry of the preferences file's list (an object of key, type and
// value, PreferencesFormat.h) into `values`; "" when it was taken, else what
// is wrong with it ("entry <index> ..."). For the strict reader and the
// salvage alike.
std::string DecodePreferenceEntry(const nlohmann::json& entry, std::size_t index,
                                  PreferenceMap* values);

}  // namespace engine
