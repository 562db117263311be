/*
 * Turns reply text into typed records in two stages: ParseObject yields a JSON object or nothing,
 * then small readers copy the members that are wanted. The readers report a wrong type by
 * returning false, and that false travels up until the public parser returns nothing, so a caller
 * never gets a half-filled record. Both parsers share the wrapper fields and differ in what they
 * take from Data.
 */
#include "core/web/ReplyRecords.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "base/JsonLimits.h"

namespace NUX::CORE {

namespace {

using nlohmann::json;

// Each reader leaves the field alone when the member is absent or null and
// answers false when it holds a value of another type.
bool ReadInt(const json& object, const char* name, int& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return true;
    }
    // A number written as 1.0 is a floating-point value to the library and is refused here.
    if (!it->is_number_integer()) {
        return false;
    }
    const auto value = it->get<long long>();
    // Compared while still wide: 3000000000 fits long long but not int, and narrowing first would
    // hide that.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return false;
    }
    field = static_cast<int>(value);
    return true;
}

bool ReadString(const json& object, const char* name, std::string& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return true;
    }
    if (!it->is_string()) {
        return false;
    }
    field = it->get<std::string>();
    return true;
}

// Stops at the first bad member with the earlier fields already written, so a caller must drop the
// record on false.
bool ReadWrapper(const json& object, JSONWrapper& out) {
    return ReadInt(object, "Result", out.Result) && ReadInt(object, "Code", out.Code) &&
           ReadString(object, "Token", out.Token) && ReadString(object, "GameName", out.GameName) &&
           ReadString(object, "DevName", out.DevName);
}

// The object test is needed because find() on a number or string just reports nothing found, which
// would pass as an item with empty fields.
bool ReadItem(const json& object, JSONPromoteItem& out) {
    return object.is_object() && ReadString(object, "GameName", out.GameName) &&
           ReadString(object, "LinkImage", out.LinkImage) &&
           ReadString(object, "LinkAndroid", out.LinkAndroid);
}

// The member "Data" when it is an object; nullptr when absent or null;
// false through `ok` when it is anything else.
const json* FindData(const json& object, bool& ok) {
    // The returned pointer refers into the caller's object and is valid only while that lives.
    // When the member is absent or null, ok is not touched, so callers set it to true beforehand.
    auto it = object.find("Data");
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    ok = it->is_object();
    return ok ? &*it : nullptr;
}

std::optional<json> ParseObject(std::string_view text) {
    if (!FitsJsonLimits(text, {.maxDepth = kMaxReplyDepth})) {
        return std::nullopt;
    }
    // With exceptions off, malformed text comes back as a discarded value, tested next.
    json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::optional<JSONAppInfo> ParseAppInfo(std::string_view text) {
    auto object = ParseObject(text);
    JSONAppInfo reply;
    if (!object || !ReadWrapper(*object, reply)) {
        return std::nullopt;
    }
    bool ok = true;
    // Only the presence of Data counts here; its members are not read.
    if (FindData(*object, ok)) {
        reply.Data = JSONAppInfoData{};
    }
    if (!ok) {
        return std::nullopt;
    }
    return reply;
}

std::optional<JSONPromoteList> ParsePromoteList(std::string_view text) {
    auto object = ParseObject(text);
    JSONPromoteList reply;
    if (!object || !ReadWrapper(*object, reply)) {
        return std::nullopt;
    }
    bool ok = true;
    const json* data = FindData(*object, ok);
    if (!ok) {
        return std::nullopt;
    }
    if (data) {
        // Data without Items gives an empty list, which callers can tell from a reply with no Data
        // at all.
        JSONPromoteListData list;
        auto items = data->find("Items");
        if (items != data->end() && !items->is_null()) {
            if (!items->is_array()) {
                return std::nullopt;
            }
            for (const json& entry : *items) {
                JSONPromoteItem item;
                if (!ReadItem(entry, item)) {
                    return std::nullopt;
                }
                list.Items.push_back(std::move(item));
            }
        }
        reply.Data = std::move(list);
    }
    return reply;
}

}  // namespace NUX::CORE
