/*
 * Keeps preferences in one ordered map of typed values. The setters overwrite a key's slot, type
 * included, while the typed getters share Lookup, so a missing key and a key of another type both
 * end in the caller's default.
 */
#include "engine/services/MemoryPreferences.h"

namespace engine {
namespace {

template <typename T>
T Lookup(const PreferenceMap& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) {
        return defaultValue;
    }
    // Types are not converted: after SetInt("KEY_A", 3), GetFloat("KEY_A", 0.5f) finds an int,
    // gets null here and returns 0.5.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

bool MemoryPreferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void MemoryPreferences::DeleteKey(const std::string& key) {
    // Erasing an absent key does nothing.
    values_.erase(key);
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

void MemoryPreferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
}

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

std::string MemoryPreferences::GetString(const std::string& key,
                                         const std::string& defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

}  // namespace engine
