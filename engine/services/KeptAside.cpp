/*
 * Names, writes and prunes copies kept beside a file, called "<name>.<kind>-<UTC stamp>" with
 * "-<number>" added when that second is already taken. The names are the only record: Copies()
 * lists the folder and ReadAge() turns each matching name back into a stamp and a number.
 * FreeAsideName() uses these to pick the next name and TrimKeptAside() to find the oldest.
 * WriteAside() joins the two, creating the copy before it trims.
 */
#include "engine/services/KeptAside.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/services/AtomicFile.h"

namespace engine {
namespace {

constexpr std::size_t kStampSize = 16;  // 20250101T120000Z

std::string UtcStamp() {
    // UTC with fixed-width fields, so comparing two stamps as text orders them by time, whatever
    // the local zone.
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

std::string Prefix(const std::filesystem::path& file, std::string_view kind) {
    // For prefs.json and "corrupt" this gives "prefs.json.corrupt-".
    return file.filename().string() + "." + std::string(kind) + "-";
}

// A copy's place in time: its stamp, then its number (none is 0).
struct Age {
    std::string stamp;
    unsigned long number = 0;
    std::filesystem::path path;
};

// The stamp and number of a copy's name after its prefix; false for any
// other file that merely starts alike.
bool ReadAge(std::string_view rest, Age* age) {
    // The length is tested first, which makes the two index reads valid. Only the length and the T
    // and Z marks are checked, not the digits.
    if (rest.size() < kStampSize || rest[kStampSize - 1] != 'Z' || rest[8] != 'T') {
        return false;
    }
    age->stamp = std::string(rest.substr(0, kStampSize));
    rest.remove_prefix(kStampSize);
    if (rest.empty()) {
        return true;
    }
    if (rest.front() != '-' || rest.size() == 1) {
        return false;
    }
    const char* end = rest.data() + rest.size();
    // The number must fill the rest of the name: "-2" gives 2, while "-2x" or a number too large
    // for the type is refused.
    const auto [at, error] = std::from_chars(rest.data() + 1, end, age->number);
    return error == std::errc{} && at == end;
}

// The copies of `kind` beside `file`, in no order.
std::vector<Age> Copies(const std::filesystem::path& file, std::string_view kind) {
    const std::string prefix = Prefix(file, kind);
    std::vector<Age> copies;
    std::error_code ec;
    // A bare file name has no parent path, and its copies are then in the current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        Age age;
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            ReadAge(std::string_view(name).substr(prefix.size()), &age)) {
            age.path = it->path();
            copies.push_back(std::move(age));
        }
    }
    return copies;
}

}  // namespace

std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view kind) {
    const std::string stamp = UtcStamp();
    const std::string base = (file.parent_path() / Prefix(file, kind)).string() + stamp;
    // Within one second the numbers go up, so the newest is always the last.
    bool taken = false;
    // The highest number wins even when lower ones are gone. With only the plain stamp present the
    // next name ends in "-1"; with "-1" and "-4" present it ends in "-5".
    unsigned long last = 0;
    for (const Age& copy : Copies(file, kind)) {
        if (copy.stamp == stamp) {
            taken = true;
            last = std::max(last, copy.number);
        }
    }
    return taken ? base + "-" + std::to_string(last + 1) : base;
}

int TrimKeptAside(const std::filesystem::path& file, std::string_view kind, std::size_t keep) {
    std::vector<Age> copies = Copies(file, kind);
    // symlink_status() does not follow links, so links and folders with a matching name are
    // neither counted nor removed.
    std::erase_if(copies, [](const Age& copy) {
        std::error_code ec;
        return !std::filesystem::is_regular_file(std::filesystem::symlink_status(copy.path, ec));
    });
    if (copies.size() <= keep) {
        return 0;
    }
    std::sort(copies.begin(), copies.end(), [](const Age& a, const Age& b) {
        // Newest first. Numbers compare as integers, so within one second "-10" is newer than
        // "-9", which text order would reverse.
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.number > b.number;
    });
    int removed = 0;
    for (std::size_t i = keep; i < copies.size(); ++i) {
        std::error_code removeError;
        // A copy that cannot be removed is left out of the count and does not stop the others.
        removed += std::filesystem::remove(copies[i].path, removeError) ? 1 : 0;
    }
    return removed;
}

std::filesystem::path WriteAside(const std::filesystem::path& file, std::string_view kind,
                                 std::string_view bytes, std::string* error) {
    const std::filesystem::path aside = FreeAsideName(file, kind);
    if (!CreateFileAtomically(aside, bytes, error)) {
        // Failure with no error text means the name was taken after FreeAsideName() looked. The
        // caller must pass a valid error pointer, as it is read here.
        if (error->empty()) {
            *error = aside.string() + " appeared while it was being written";
        }
        return {};
    }
    // Trimming last means a failed write costs no older copy.
    TrimKeptAside(file, kind);
    return aside;
}

}  // namespace engine
