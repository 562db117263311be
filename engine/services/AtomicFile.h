#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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
// Returns false and fills `error` when any step failed (the old file is kept).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string* error, const AtomicWriteHook& hook = {});

// Like WriteFileAtomically but never replaces an existing file: returns false
// with an empty error when `path` already exists (another process won).
bool CreateFileAtomically(const std::filesystem::path& path, std::string_view contents,
                          std::string* error);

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

}  // namespace engine
