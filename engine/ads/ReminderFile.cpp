/*
 * Turns pending reminders into JSON text and back. Encoding writes every field; decoding checks
 * size limits and structure before it reads values, and reports the first problem through the
 * error string. Title, message and due time are required, while icon and colour fall back to
 * defaults. The two icon-name functions must stay in step, as one writes what the other reads.
 */
#include "engine/ads/ReminderFile.h"

#include <nlohmann/json.hpp>

#include "base/JsonLimits.h"

namespace engine {
namespace {

// Decoding accepts exactly this number, so raising it makes existing files unreadable.
constexpr int kVersion = 1;

// Clamps to 0..1 and gives 1 for whatever is missing or not a number: the array [2, -1] reads as
// 1, 0, 1, 1.
float Channel(const nlohmann::json& array, std::size_t i) {
    if (!array.is_array() || i >= array.size() || !array[i].is_number()) {
        return 1;
    }
    const float v = array[i].get<float>();
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace

const char* SmallIconName(SmallIcon icon) {
    switch (icon) {
        case SmallIcon::Star:
            return "star";
        case SmallIcon::Chips:
            return "chips";
        case SmallIcon::Bell:
            break;
    }
    // Reached for Bell and for a value outside the enum, so there is always a name to write.
    return "bell";
}

SmallIcon SmallIconFromName(std::string_view name) {
    if (name == "star") {
        return SmallIcon::Star;
    }
    if (name == "chips") {
        return SmallIcon::Chips;
    }
    return SmallIcon::Bell;
}

std::string EncodeReminders(const std::vector<PendingReminder>& reminders) {
    // The ordered type keeps keys in the order they are added; the plain json type would sort
    // them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PendingReminder& r : reminders) {
        const Color& c = r.notification.smallIconColor;
        list.push_back({{"title", r.notification.title},
                        {"message", r.notification.message},
                        {"due", r.dueTicks},
                        {"smallIcon", SmallIconName(r.notification.smallIcon)},
                        {"smallIconColor", {c.r, c.g, c.b, c.a}}});
    }
    nlohmann::ordered_json file = {{"version", kVersion}, {"reminders", std::move(list)}};
    // Replace invalid UTF-8 rather than throw: a bad byte in a message must
    // not lose the reminder.
    return file.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool DecodeReminders(std::string_view text, std::vector<PendingReminder>* reminders,
                     std::string* error) {
    // On failure the vector may hold the entries read before the bad one, so callers should use it
    // only when the result is true.
    reminders->clear();
    // The file nests three deep (file, list, colour); the stored files' depth bound.
    if (!NUX::CORE::FitsJsonLimits(text, {.maxDepth = 8})) {
        *error = "nested too deeply";
        return false;
    }
    // The false turns exceptions off: bad syntax gives a discarded value, tested next.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        *error = "not a JSON object";
        return false;
    }
    const auto version = file.find("version");
    // The type is tested before the value, so 1.0 and "1" are both refused.
    if (version == file.end() || !version->is_number_integer() || *version != kVersion) {
        *error = "unknown version";
        return false;
    }
    const auto list = file.find("reminders");
    if (list == file.end() || !list->is_array()) {
        *error = "no reminder list";
        return false;
    }
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) {
            *error = "a reminder is not an object";
            return false;
        }
        const auto title = entry.find("title");
        const auto message = entry.find("message");
        const auto due = entry.find("due");
        // Types are checked here because get would throw on a mismatch. One bad entry rejects the
        // whole file.
        if (title == entry.end() || !title->is_string() || message == entry.end() ||
            !message->is_string() || due == entry.end() || !due->is_number_integer()) {
            *error = "a reminder lacks its title, message or due time";
            return false;
        }
        PendingReminder r;
        r.notification.title = title->get<std::string>();
        r.notification.message = message->get<std::string>();
        r.dueTicks = due->get<std::int64_t>();
        const auto icon = entry.find("smallIcon");
        if (icon != entry.end() && icon->is_string()) {
            r.notification.smallIcon = SmallIconFromName(icon->get<std::string>());
        }
        const auto colour = entry.find("smallIconColor");
        // Stands in for an absent colour; being null and not an array, it makes Channel answer 1
        // four times.
        const nlohmann::json none;
        const nlohmann::json& c = colour != entry.end() ? *colour : none;
        r.notification.smallIconColor = {Channel(c, 0), Channel(c, 1), Channel(c, 2),
                                         Channel(c, 3)};
        reminders->push_back(std::move(r));
    }
    return true;
}

}  // namespace engine
