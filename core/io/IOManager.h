#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/PreferencesStore.h"
#include "core/io/IOPlayer.h"
#include "core/io/IORobot.h"

namespace NUX::CORE {

// The game's only way to its persistent values.
//
// Sits on the platform's preferences store and adds a cache per value type,
// writes that reach the store only through SaveAll, and scrambled key names:
// callers pass plain names, the caches and the store only ever see scrambled
// ones. The process-wide instance sits on the preferences store that the
// running program installed (Installed<PreferencesStore>: the runtimes of
// engine/desktop and the engine's Harness own one), and on a memory-only
// store while none is installed.
class IOManager {
  public:
    // The process-wide instance, created on first use. Whenever the installed
    // store changes it starts over on the new one, as a new launch would.
    static IOManager& Instance();

    // A store on store, scrambling names with applicationId; reads the player's
    // and the robots' records at once.
    explicit IOManager(PreferencesStore& store, std::string applicationId = DefaultApplicationId());
    IOManager(const IOManager&) = delete;
    IOManager& operator=(const IOManager&) = delete;

    // Starts over on another store: empties every cache and reads the records
    // again, as a new launch would. The store must outlive its use here.
    void SetStore(PreferencesStore& store);
    // Same, also changing the identifier that scrambles names.
    void SetStore(PreferencesStore& store, std::string applicationId);

    // Each Set puts the value into its type's cache; with save it then runs
    // SaveAll. True, unless the save it ran failed.
    bool Set(const std::string& keyInput, int val, bool save);
    bool Set(const std::string& key, bool val, bool save);  // 1 or 0 in the integer cache
    bool Set(const std::string& keyInput, float val, bool save);
    bool Set(const std::string& keyInput, const std::string& val, bool save);
    bool Set(const std::string& keyInput, const char* val, bool save);

    // One value of a group that is stored together.
    struct Value {
        std::string key;
        std::variant<int, std::string> value;
    };
    // Puts every value into its cache and writes them with one save, made at
    // once even inside a batch: all of them or none, in memory as on disk.
    // Should anything throw on the way, the caches are as they were before
    // and the exception goes on (the store replaces its file whole, so that
    // holds the old state or the new). True, unless the save failed.
    bool SetTogether(const std::vector<Value>& values);

    // Cached value, else the store's, else defaultValue; the result is cached,
    // so from then on HasKey reports the name and SaveAll writes it.
    int GetInt(const std::string& keyInput, int defaultValue);
    bool GetBool(const std::string& key, bool defaultValue);
    std::string GetString(const std::string& keyInput, const std::string& defaultValue);

    // In any cache, or else in the store.
    bool HasKey(const std::string& keyInput);
    // Removes the name from every cache and from the store (without flushing).
    // True if it was anywhere.
    bool Delete(const std::string& keyInput);
    // Writes every cached entry (integers, then floats, then strings, so a
    // string wins over an integer under the same name) and flushes the store.
    // False when the flush failed. While a SaveBatch is open (a frame) the
    // process-wide instance only notes the wish and saves once at its end.
    bool SaveAll();

    // How the saves went: the number that failed so far, and whether the
    // last one made failed (its reason and whether the disk was full are the
    // store's). A later save tries again with everything.
    std::uint64_t FailedSaves() const { return failedSaves_; }
    bool LastSaveFailed() const { return lastSaveFailed_; }
    std::string LastSaveError() const { return store_->LastSaveError(); }
    bool LastSaveFoundDiskFull() const { return store_->LastSaveFoundDiskFull(); }

    // The scrambled form of a plain name, computed once per name.
    std::string ParseKey(const std::string& keyInput);
    // The scrambling step: data's characters XOR-ed with key's, in hex.
    static std::string EncryptKey(std::string_view key, std::string_view data);

    // The store the values go to (what it kept aside of damaged data, say).
    PreferencesStore& Store() { return *store_; }

    // The build's package identifier.
    static std::string DefaultApplicationId();
    const std::string& ApplicationId() const { return applicationId_; }

    IOPlayer _PLAYER;
    IORobot _ROBOT01;
    IORobot _ROBOT02;
    IORobot _ROBOT03;
    IORobot _ROBOT04;
    IORobot _ROBOT05;
    IORobot _ROBOT06;
    IORobot _ROBOT07;
    IORobot _ROBOT08;

  private:
    // SaveAll's write, made at once whether or not a batch is open.
    bool WriteAll();
    // Builds the player's and the robots' records, reading their keys.
    void Initialize();

    PreferencesStore* store_;
    std::string applicationId_;
    std::uint64_t failedSaves_ = 0;
    bool lastSaveFailed_ = false;
    std::map<std::string, int> _dicInt;
    std::map<std::string, float> _dicFloat;
    std::map<std::string, std::string> _dicString;
    std::map<std::string, std::string> _parseKeys;
};

}  // namespace NUX::CORE
