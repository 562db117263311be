#pragma once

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

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string* contents);

}  // namespace engine
