#pragma once

#include <string>
#include <string_view>

namespace engine {

// True for an absolute http:// or https:// address with a host and no spaces
// or control characters; anything else (other schemes, option-like text
// starting with '-', empty) is refused.
bool IsOpenableUrl(std::string_view url);

// Opens the address in the desktop's browser: runs xdg-open with the address
// as its only argument (no shell sees it) and returns without waiting for it.
// False when the address is refused or the program could not be started.
bool OpenUrl(std::string_view url);

// Runs `program` instead of xdg-open (tests); empty restores xdg-open.
void SetUrlOpenerForTest(std::string program);

}  // namespace engine
