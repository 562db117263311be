#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Steps of an atomic file replacement, reported to a hook so that tests can
// stop the process between them.
enum class AtomicWriteStep {
    TempWritten,  // the temporary file is complete and synced; the old file is untouched
    Renamed,      // the temporary file has replaced the old one
};

using AtomicWriteHook = std::function<void(AtomicWriteStep)>;

// Replaces `path` with `contents` so that a crash at any moment leaves either
// the old or the new file, never a torn one: write a temporary file in the
// same folder, fsync it, rename it over the old file, fsync the folder.
// Returns false and fills `error` (and `errorCode` with the errno of the
// step that failed) when any step failed; the old file is kept.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string* error, const AtomicWriteHook& hook = {},
                         int* errorCode = nullptr);

// Writes `bytes` bytes to a temporary named after `path`, syncs it and
// removes it again: whether the folder takes a file that large now. False
// with the reason (and errno) when it does not.
bool TryWriteTemporary(const std::filesystem::path& path, std::size_t bytes, std::string* error,
                       int* errorCode = nullptr);

// Like WriteFileAtomically but never replaces an existing file: returns false
// with an empty error when `path` already exists (another process won).
bool CreateFileAtomically(const std::filesystem::path& path, std::string_view contents,
                          std::string* error);

// The file a path names once every symbolic link along it is followed (the
// path itself when it is none); nullopt for a loop or a chain too long. A
// link whose target does not exist yet leads to that target.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path);

// Default cap of ReadWholeFile: far above any file the game writes.
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

// Reads a whole regular file of at most maxBytes (NUX::CORE::ReadRegularFile):
// false, with the reason in error when given, when it is missing, not a
// regular file (folder, FIFO, device), larger, or cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string* contents,
                   std::size_t maxBytes = kMaxReadBytes, std::string* error = nullptr);

// Removes the temporaries that interrupted replacements of `path` left in its
// folder: files named "<name>.tmp-<pid>-<n>" whose writing process is gone.
// Nothing else is touched. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& path);
// The same for the temporaries of every file in `folder` (not below it).
int RemoveStaleTemporariesIn(const std::filesystem::path& folder);

}  // namespace engine
