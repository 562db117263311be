/*
 * Turns a preference map into its JSON text and back. EncodePreferences builds the text by hand,
 * entry by entry, switching to hex or to named floats where JSON cannot carry a value.
 * DecodePreferences checks size and nesting before parsing, then the document's header fields, and
 * feeds each list element to DecodePreferenceEntry, stopping at the first problem. Writer and
 * reader must change together: AppendText pairs with GetText, FloatToJson with FloatFromJson.
 */
#include "engine/services/PreferencesFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/JsonLimits.h"
#include "engine/services/PreferencesEntry.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kFormatName = "tarvio-preferences";
constexpr int kFormatVersion = 1;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // The lead byte gives the sequence length and the first payload bits; a stray continuation
        // byte (0x80 to 0xBF) matches no pattern and is refused. For C3 A9 the length is 2 and the
        // code starts as 3, then becomes (3 << 6) | 0x29 = 0xE9.
        auto byte = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false;
        }
        // Must precede the loop below, which would otherwise read past the end of a cut-off
        // sequence.
        if (i + length > text.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest code that really needs that many bytes. C0 80 decodes to
        // 0, below 0x80, and is refused as overlong; F4 90 80 80 decodes to 0x110000 and is above
        // the range.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// Takes only the lower-case digits that ToHex writes; -1 marks anything else, capitals included.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Needs an even number of digits. On a bad digit `bytes` is left partly filled, so its content
// counts only when this returns true.
bool FromHex(std::string_view hex, std::string* bytes) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    bytes->clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]);
        int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        *bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

// Appends text as a JSON string. Only '"', '\\' and control bytes need
// escaping (valid UTF-8 is written as it is), so whole runs between them are
// copied at once: the saved records are long and this is every save's cost.
void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '"';
    // Start of the text not yet copied. For a"b the quote at index 1 flushes "a", sets run to 2
    // and writes \", and the append after the loop adds "b".
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            continue;
        }
        out.append(text.data() + run, i - run);
        run = i + 1;
        out.push_back('\\');
        switch (byte) {
            case '"':
            case '\\':
                out.push_back(static_cast<char>(byte));
                break;
            case '\n':
                out.push_back('n');
                break;
            case '\r':
                out.push_back('r');
                break;
            case '\t':
                out.push_back('t');
                break;
            default:
                out.append("u00", 3);
                out.push_back(kDigits[byte >> 4]);
                out.push_back(kDigits[byte & 0x0F]);
                break;
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

// Appends `"field": text`, or `"field_hex": hex` when JSON cannot hold it.
void AppendText(std::string& out, std::string_view field, std::string_view text) {
    out += '"';
    out += field;
    // The field's opening quote is already written; each branch closes it, the hex one after
    // adding the suffix to the name.
    if (IsValidUtf8(text)) {
        out += "\": ";
        AppendQuoted(out, text);
    } else {
        out += "_hex\": \"";
        out += ToHex(text);
        out += '"';
    }
}

// Reads what PutText wrote; false when neither form is present and well formed.
bool GetText(const json& object, const std::string& field, std::string* text) {
    auto plain = object.find(field);
    // The plain form wins when both are present; a plain field that is not a string still lets the
    // hex form be tried.
    if (plain != object.end() && plain->is_string()) {
        *text = plain->get<std::string>();
        return true;
    }
    auto hex = object.find(field + "_hex");
    return hex != object.end() && hex->is_string() && FromHex(hex->get<std::string>(), text);
}

json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // Each float is exactly representable as a double, so the cast back in FloatFromJson restores
    // the same value.
    return static_cast<double>(value);
}

bool FloatFromJson(const json& value, float* out) {
    if (value.is_number()) {
        double number = value.get<double>();
        // Converting a double beyond the float range is undefined, so 1e39 is refused here rather
        // than cast.
        if (std::fabs(number) > std::numeric_limits<float>::max()) {
            return false;
        }
        *out = static_cast<float>(number);
        return true;
    }
    if (value == "nan") {
        *out = std::numeric_limits<float>::quiet_NaN();
    } else if (value == "inf") {
        *out = std::numeric_limits<float>::infinity();
    } else if (value == "-inf") {
        *out = -std::numeric_limits<float>::infinity();
    } else {
        return false;
    }
    return true;
}

bool FitsInt(const json& value) {
    // Unsigned numbers go first because is_number_integer is true for them as well:
    // 18446744073709551615 read as int64 would come out as -1 and seem to fit. A number written
    // with a fraction, such as 3.0, is neither kind and is refused.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        std::int64_t number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max();
    }
    return false;
}

using Decoded = Result<PreferenceMap>;

}  // namespace

// One entry of the list into `values`; an error text when it is malformed.
std::string DecodePreferenceEntry(const json& entry, std::size_t index, PreferenceMap* values) {
    std::string where = "entry " + std::to_string(index);
    if (!entry.is_object()) {
        return where + " is not an object";
    }
    std::string key;
    if (!GetText(entry, "key", &key)) {
        return where + " has no key";
    }
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        return where + " has no type";
    }
    PreferenceValue value;
    if (*type == "string") {
        std::string text;
        if (!GetText(entry, "value", &text)) {
            return where + " has no string value";
        }
        value = std::move(text);
    } else {
        auto stored = entry.find("value");
        if (stored == entry.end()) {
            return where + " has no value";
        }
        if (*type == "int") {
            if (!FitsInt(*stored)) {
                return where + " has no 32-bit integer value";
            }
            // The narrowing loses nothing, since FitsInt has checked the range.
            value = static_cast<int>(stored->get<std::int64_t>());
        } else if (*type == "float") {
            float number = 0;
            if (!FloatFromJson(*stored, &number)) {
                return where + " has no float value";
            }
            value = number;
        } else {
            return where + " has an unknown type";
        }
    }
    // The map is touched only here, after every check, so a malformed entry leaves it unchanged.
    // emplace does not overwrite: for a repeated key the first value stays and the second is
    // reported.
    if (!values->emplace(std::move(key), std::move(value)).second) {
        return where + " repeats a key";
    }
    return {};
}

std::string EncodePreferences(const PreferenceMap& values) {
    // An estimate to avoid regrowing the buffer, not a limit. An int under a 5-byte key counts 5 +
    // 16 + 64 = 85 bytes; strings get an extra eighth for escapes.
    std::size_t size = 128;
    for (const auto& [key, value] : values) {
        const std::string* text = std::get_if<std::string>(&value);
        size += key.size() + (text ? text->size() + text->size() / 8 : 16) + 64;
    }
    std::string out;
    out.reserve(size);
    out += "{\n \"entries\": [";
    bool first = true;
    for (const auto& [key, value] : values) {
        // The comma goes before each entry but the first, so none trails the last one, which JSON
        // would not allow.
        out += first ? "\n  {\n   " : ",\n  {\n   ";
        first = false;
        AppendText(out, "key", key);
        if (const int* number = std::get_if<int>(&value)) {
            out += ",\n   \"type\": \"int\",\n   \"value\": ";
            out += std::to_string(*number);
        } else if (const float* real = std::get_if<float>(&value)) {
            out += ",\n   \"type\": \"float\",\n   \"value\": ";
            out += FloatToJson(*real).dump();
        } else {
            out += ",\n   \"type\": \"string\",\n   ";
            AppendText(out, "value", std::get<std::string>(value));
        }
        out += "\n  }";
    }
    out += values.empty() ? "]" : "\n ]";
    out += ",\n \"format\": \"";
    out += kFormatName;
    out += "\",\n \"version\": ";
    out += std::to_string(kFormatVersion);
    out += "\n}\n";
    return out;
}

Result<PreferenceMap> DecodePreferences(std::string_view text) try {
    if (text.size() > kMaxPreferencesBytes) {
        return Decoded::Failure("larger than " + std::to_string(kMaxPreferencesBytes) + " bytes");
    }
    // Runs on the raw text, so that an oversized document is turned away before the parser builds
    // a tree of it.
    if (!NUX::CORE::FitsJsonLimits(
            text, {.maxDepth = kMaxPreferencesDepth, .maxValues = kMaxPreferencesValues})) {
        return Decoded::Failure("nested too deeply or too many values");
    }
    // The last argument turns parse exceptions off; bad syntax gives a discarded value instead.
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        return Decoded::Failure("not valid JSON");
    }
    // is_object must come first, because value() throws on anything else. An absent field yields
    // null, which does not equal the expected name.
    if (!document.is_object() || document.value("format", json()) != kFormatName) {
        return Decoded::Failure("not a preferences document");
    }
    if (document.value("version", json()) != kFormatVersion) {
        return Decoded::Failure("unsupported version");
    }
    auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array()) {
        return Decoded::Failure("no entry list");
    }
    PreferenceMap values;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        // One bad entry fails the whole document; the values gathered so far are dropped with the
        // local map.
        std::string problem = DecodePreferenceEntry((*entries)[i], i, &values);
        if (!problem.empty()) {
            return Decoded::Failure(problem);
        }
    }
    return values;
} catch (const json::exception& error) {
    // Every field is type-checked first; this only keeps a missed case from crashing.
    return Decoded::Failure(error.what());
}

}  // namespace engine
