#pragma once

#include <map>
#include <string>
#include <variant>

#include "base/PreferencesStore.h"

namespace engine {

// One stored value with its type; a key holds exactly one of them.
using PreferenceValue = std::variant<int, float, std::string>;
// All stored values, ordered by key so that saved files are stable.
using PreferenceMap = std::map<std::string, PreferenceValue>;

// A preferences store that lives only in memory: the store of headless tests,
// and the base of the file-backed store. Setting a key replaces its value and
// its type; a typed read of a key of another type gives the default.
class MemoryPreferences : public NUX::CORE::PreferencesStore {
  public:
    MemoryPreferences() = default;
    explicit MemoryPreferences(PreferenceMap values) : values_(std::move(values)) {}

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;

    // Nothing to make durable; always succeeds.
    bool Save() override { return true; }

    // Everything currently stored.
    const PreferenceMap& Values() const { return values_; }

  protected:
    PreferenceMap values_;
};

}  // namespace engine
