/*
 * Checks a web address and passes it on to be opened. OpenUrl first applies IsOpenableUrl, then
 * prefers an installed UrlOpener, and otherwise starts the opener program as a detached process.
 * The program's name is shared state guarded by openerMutex.
 */
#include "engine/services/OpenUrl.h"

#include <mutex>

#include "base/Installed.h"
#include "engine/log/Log.h"
#include "engine/log/Quoted.h"
#include "engine/services/StartDetached.h"

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

std::mutex openerMutex;
std::string opener = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) {
        return false;
    }
    for (char c : url) {
        // As a signed char, a byte from 0x80 up would be negative and be refused as a control
        // character.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    std::string_view rest = url.substr(schemeLength);
    std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    return !authority.empty() && authority.front() != '@' && authority.front() != ':';
}

bool LoggedUrlOpener::Open(std::string_view url) {
    Log::Info("links", "would open ", Quoted(url, kMaxUrlLength));
    return true;
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        return false;
    }
    if (UrlOpener* installed = NUX::CORE::Installed<UrlOpener>::Current()) {
        return installed->Open(url);
    }
    std::string program;
    {
        // Copied under the lock, so that the lock is not held while the program starts.
        std::lock_guard<std::mutex> lock(openerMutex);
        program = opener;
    }
    return StartDetached(program, {std::string(url)});
}

void SetUrlOpenerForTest(std::string program) {
    std::lock_guard<std::mutex> lock(openerMutex);
    opener = program.empty() ? std::string("xdg-open") : std::move(program);
}

}  // namespace engine
