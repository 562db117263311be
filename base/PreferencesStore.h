#pragma once

#include <string>

namespace NUX::CORE {

// The platform's persistent key-value store, as the card library sees it.
// The engine implements it (a file in the data folder, or memory for tests).
// Values set are visible at once; Save() makes them survive the process.
class PreferencesStore {
  public:
    virtual ~PreferencesStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    // defaultValue when the key is absent or holds another type.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue = "") const = 0;

    // Writes everything to durable storage; false when that failed.
    virtual bool Save() = 0;
    // Why the last Save() failed ("" after a success or when not told), and
    // whether it was for want of space on the disk.
    virtual std::string LastSaveError() const { return {}; }
    virtual bool LastSaveFoundDiskFull() const { return false; }

    // The name of the copy this store kept of a damaged file it found on
    // opening ("" when it found none, or keeps no files).
    virtual std::string KeptAsideOnOpening() const { return {}; }
    // Keeps `text`, a damaged record of kind `kind` ("history"), in a file of
    // its own beside the store's; that file's name, or "" when it could not
    // be written (or the store keeps no files).
    virtual std::string KeepAside(const std::string& /*kind*/, const std::string& /*text*/) {
        return {};
    }
};

}  // namespace NUX::CORE
