#pragma once

#include <filesystem>
#include <string>

#include "engine/services/AtomicFile.h"
#include "engine/services/MemoryPreferences.h"

namespace engine {

// The desktop preferences store: one file (see PreferencesFormat.h), read when
// the store is made and replaced atomically by Save(), so a crash leaves the
// old or the new content. A file that cannot be parsed is moved aside as
// "<name>.corrupt-<UTC time>" with a warning in the log, and the store
// starts empty; nothing here throws or aborts.
class FilePreferences : public MemoryPreferences {
  public:
    explicit FilePreferences(std::filesystem::path file);

    // "prefs.json" in the persistent data folder.
    static std::filesystem::path DefaultFile();
    // The store kept in DefaultFile().
    static FilePreferences InDataFolder();

    // Writes every value; false (and LastError()) when the file was not replaced.
    bool Save() override;

    const std::filesystem::path& File() const { return file_; }
    // Why the last Save() failed; empty after a success.
    const std::string& LastError() const { return lastError_; }
    // Where a corrupt file found at construction was moved; empty otherwise.
    const std::filesystem::path& MovedAside() const { return movedAside_; }

    // Lets a test stop the process between the steps of Save().
    void SetSaveHookForTest(AtomicWriteHook hook) { hook_ = std::move(hook); }

  private:
    void Load();
    void MoveAside(const std::string& reason);

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    std::string lastError_;
    AtomicWriteHook hook_;
};

}  // namespace engine
