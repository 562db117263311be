/*
 * Keeps preferences in two maps, one for the values set so far and one for what the last
 * successful Save copied. Setters, getters and DeleteKey work on the first map only, so a change
 * that was not saved is missing from the store Restarted returns.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "base/PreferencesStore.h"

namespace NUX::CORE::testing {

// A preferences store in memory that tells what was flushed from what was only
// set: Restarted() gives the store a next launch would find.
class FakePreferencesStore : public PreferencesStore {
  public:
    using Value = std::variant<int, float, std::string>;

    bool HasKey(const std::string& key) const override { return live_.count(key) > 0; }
    void DeleteKey(const std::string& key) override { live_.erase(key); }
    // A key holds one value of one type, so setting it again as another type replaces both.
    void SetInt(const std::string& key, int value) override { live_[key] = value; }
    int GetInt(const std::string& key, int defaultValue) const override {
        return Typed<int>(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override { live_[key] = value; }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return Typed<float>(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override {
        live_[key] = value;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return Typed<std::string>(key, defaultValue);
    }
    bool Save() override {
        // Attempts are counted before the failure check, so a failed Save counts too and leaves
        // the flushed content as it was.
        ++saves;
        if (failSave) {
            return false;
        }
        flushed_ = live_;
        return true;
    }

    // The content a new process would read: what the last successful Save wrote.
    FakePreferencesStore Restarted() const {
        // The new store starts with no saves counted and failSave off, whatever this one has.
        FakePreferencesStore next;
        next.live_ = flushed_;
        next.flushed_ = flushed_;
        return next;
    }

    const std::map<std::string, Value>& Live() const { return live_; }
    const std::map<std::string, Value>& Flushed() const { return flushed_; }

    int saves = 0;
    bool failSave = false;

  private:
    template <typename T>
    T Typed(const std::string& key, const T& defaultValue) const {
        const auto it = live_.find(key);
        // No conversion takes place: after SetInt(key, 3), GetFloat returns its default and not
        // 3.0.
        if (it == live_.end() || !std::holds_alternative<T>(it->second)) {
            return defaultValue;
        }
        return std::get<T>(it->second);
    }

    std::map<std::string, Value> live_;
    std::map<std::string, Value> flushed_;
};

}  // namespace NUX::CORE::testing
