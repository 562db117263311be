#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace NUX::CORE {

// The one reader of the game's own files (bundles, preferences, the device
// id, reminders, cached pictures). It reads only a regular file (a symlink
// to one is followed) of at most maxBytes: a folder, a FIFO, a device or a
// larger file is refused without blocking and without reading it. The type
// is checked on the opened file, so it cannot change between check and read.
//
// False when the file is missing, of another type, too large or unreadable;
// error (when given) then says which, naming the file, and is cleared on
// success. contents is left alone on failure.
bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string* contents,
                     std::string* error = nullptr);
bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>* contents, std::string* error = nullptr);

// The same for the file `name` of the open folder `folder` (a descriptor),
// found in that folder alone: a link there is never followed, so nothing
// outside the folder is read through it.
bool ReadRegularFileAt(int folder, const std::string& name, std::size_t maxBytes,
                       std::vector<std::uint8_t>* contents, std::string* error = nullptr);

}  // namespace NUX::CORE
