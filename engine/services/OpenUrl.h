#pragma once

#include <string>
#include <string_view>

namespace engine {

// True for an absolute http:// or https:// address with a host and no spaces
// or control characters; anything else (other schemes, option-like text
// starting with '-', empty) is refused.
bool IsOpenableUrl(std::string_view url);

// What opens an address OpenUrl accepted, when one is installed
// (NUX::CORE::Installed<UrlOpener>) in place of the desktop's browser.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the address could not be opened.
    virtual bool Open(std::string_view url) = 0;
};

// Opens nothing and says so: one line "would open URL" in the log (channel
// "links"). A script run installs it, so that a click never starts a program.
class LoggedUrlOpener : public UrlOpener {
  public:
    bool Open(std::string_view url) override;
};

// Opens the address in the desktop's browser: runs xdg-open with the address
// as its only argument (no shell sees it) and returns without waiting for it;
// or hands it to the installed UrlOpener. False when the address is refused
// or the program could not be started.
bool OpenUrl(std::string_view url);

// Runs `program` instead of xdg-open (tests); empty restores xdg-open.
void SetUrlOpenerForTest(std::string program);

}  // namespace engine
