#pragma once

#include <filesystem>

namespace engine {

// An exclusive advisory lock on a folder, held through a file in it for as
// long as the object lives. The system drops it when the process ends,
// however it ends, so a crash never leaves a stale lock behind. Two programs
// that take it on one folder (the game started twice) exclude each other, as
// do two in one process.
class FolderLock {
  public:
    enum class Outcome {
        Held,         // ours until the object goes
        Busy,         // another holder has it; nothing in the folder was touched
        Unavailable,  // the lock file cannot be opened (no folder, no rights): not held
    };

    // Takes the lock on `folder` through its file `fileName`, making the
    // folder when it is missing. Never waits.
    FolderLock(const std::filesystem::path& folder, const char* fileName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return outcome_; }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace engine
