#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/AtomicFile.h"
#include "engine/services/MemoryPreferences.h"

namespace engine {

// The desktop preferences store: one file (see PreferencesFormat.h), read when
// the store is made and replaced atomically by Save(), so a crash leaves the
// old or the new content. Opening also removes the temporaries that killed
// saves left beside the file. When the file is a symbolic link the link
// stays: saving replaces the file it leads to, atomically in that file's
// folder.
//
// A file that cannot be read (permissions, an I/O error) or parsed, or is
// larger than kMaxPreferencesBytes, is moved aside whole as
// "<name>.corrupt-<UTC time>" (the newest five such are kept) with a warning
// in the log, and the store starts from every value the file still holds
// (PreferencesSalvage.h: the balance, the settings, the saved match),
// empty when it holds none. When it can be neither used nor moved, it is
// never saved over: Save() refuses (SavingBlocked()) so the player's chips
// and records stay in it, and the message says so, once. Damaged records
// inside a good file are kept beside it by KeepAside(). Nothing here throws
// or aborts.
class FilePreferences : public MemoryPreferences {
  public:
    // Reads the whole file; false with a reason when it cannot.
    using FileReader =
        std::function<bool(const std::filesystem::path&, std::string* text, std::string* error)>;

    explicit FilePreferences(std::filesystem::path file);
    // The same with another reader, for tests that fake a failing disk.
    FilePreferences(std::filesystem::path file, const FileReader& read);

    // "prefs.json" in the persistent data folder.
    static std::filesystem::path DefaultFile();
    // The store kept in DefaultFile().
    static FilePreferences InDataFolder();

    // Writes every value; false (and LastError()) when the file was not replaced.
    bool Save() override;

    const std::filesystem::path& File() const { return file_; }
    // Why the last Save() failed; empty after a success.
    const std::string& LastError() const { return lastError_; }
    std::string LastSaveError() const override { return lastError_; }
    // The last Save() failed for want of space (the disk or the quota is full).
    bool LastSaveFoundDiskFull() const override;
    // Where a corrupt file found at construction was moved; empty otherwise.
    const std::filesystem::path& MovedAside() const { return movedAside_; }
    std::string KeptAsideOnOpening() const override { return movedAside_.filename().string(); }
    // How many values were read back out of that file.
    std::size_t SalvagedValues() const { return salvaged_; }
    // As "<name>.damaged-<kind>-<UTC time>" beside the file (the link's target).
    std::string KeepAside(const std::string& kind, const std::string& text) override;
    // True when the file found at construction could be neither used nor
    // moved aside: Save() then leaves it alone and answers false.
    bool SavingBlocked() const { return savingBlocked_; }

    // Lets a test stop the process between the steps of Save().
    void SetSaveHookForTest(AtomicWriteHook hook) { hook_ = std::move(hook); }
    // Asked as each Save() begins: an errno to fail that save with, as the
    // disk would (the old file is kept), or 0 to go on.
    void SetSaveFaultForTest(std::function<int()> fault) { fault_ = std::move(fault); }

  private:
    void Load(const FileReader& read);
    // Starts from what a damaged text still holds.
    void Salvage(std::string_view text);
    void MoveAside(const std::string& reason);

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    std::size_t salvaged_ = 0;
    bool savingBlocked_ = false;
    std::string lastError_;
    int lastErrno_ = 0;
    AtomicWriteHook hook_;
    std::function<int()> fault_;
};

}  // namespace engine
