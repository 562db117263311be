#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Copies of damaged data kept for a person to look at, beside the file they
// came from: "<file>.<kind>-<UTC time>" ("prefs.json.corrupt-20250101T120000Z"),
// "-<n>" added when that name is taken. Only the newest kKeptPerKind of each
// kind stay, so damage that repeats at every start cannot fill the disk.
inline constexpr std::size_t kKeptPerKind = 5;

// A name for a new copy of `kind` beside `file` that no file has yet.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view kind);

// Removes all but the newest `keep` copies of `kind` beside `file` (newest
// by the time in their names, then by their number). Returns how many went.
int TrimKeptAside(const std::filesystem::path& file, std::string_view kind,
                  std::size_t keep = kKeptPerKind);

// Writes `bytes` as a new copy of `kind` beside `file` (whole or not at all)
// and trims that kind; the copy's path, or empty with the reason in `error`.
std::filesystem::path WriteAside(const std::filesystem::path& file, std::string_view kind,
                                 std::string_view bytes, std::string* error);

}  // namespace engine
