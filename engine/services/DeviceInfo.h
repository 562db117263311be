#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/BuildInfo.h"

namespace engine {

// Package identifier of the game, e.g. "com.tarvio.chinesepoker".
inline constexpr std::string_view kPackageIdentifier = build::kPackageIdentifier;
// Version of the game, from the project version, e.g. "0.1.0".
inline constexpr std::string_view kAppVersion = build::kAppVersion;

// The machine's model: the firmware's product name when readable, else the
// processor architecture (uname), e.g. "x86_64".
std::string DeviceModel();

// The operating system: uname's system name, release and version on one line.
std::string OperatingSystemDescription();

// A random identifier (32 lower-case hex digits) made on first run and kept in
// "device-id" inside `dataFolder`; the same on every later call and run. Not
// derived from any hardware. When the file cannot be written the id is still
// returned but changes on the next run (a warning in the log).
std::string DeviceIdentifier(const std::filesystem::path& dataFolder);
// The same for the persistent data folder.
std::string DeviceIdentifier();

}  // namespace engine
