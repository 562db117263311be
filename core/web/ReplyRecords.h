#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/Picture.h"

namespace NUX::CORE {

// Replies of the web service. Member names in the JSON equal the field names;
// a missing member keeps its default, a member of the wrong type makes the
// whole reply unreadable.

struct JSONWrapper {
    int Result = 0;
    int Code = 0;
    std::string Token;
    std::string GameName;
    std::string DevName;
};

struct JSONAppInfoData {};

struct JSONAppInfo : JSONWrapper {
    std::optional<JSONAppInfoData> Data;  // empty when the reply had none
};

struct JSONPromoteItem {
    std::string GameName;
    std::string LinkImage;    // picture URL
    std::string LinkAndroid;  // store link
    PicturePtr ImageData;     // filled locally once the picture is here
};

struct JSONPromoteListData {
    std::vector<JSONPromoteItem> Items;
};

struct JSONPromoteList : JSONWrapper {
    std::optional<JSONPromoteListData> Data;
};

// Deepest nesting of arrays and objects in a reply; the promotion list nests
// four (reply, Data, Items, item).
inline constexpr int kMaxReplyDepth = 8;

// The reply as a record; nothing when the text is not a JSON object of this
// shape or nests deeper than kMaxReplyDepth.
std::optional<JSONAppInfo> ParseAppInfo(std::string_view text);
std::optional<JSONPromoteList> ParsePromoteList(std::string_view text);

}  // namespace NUX::CORE
