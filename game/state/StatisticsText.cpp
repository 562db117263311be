/*
 * Turns the results list into text and back. Read hands the text to the JSON library's event
 * parser, which calls Reader for each token; Reader tracks the nesting depth and whether it stands
 * inside the list, fills one scratch entry from the numbers it meets, and adds it to the result
 * when its object closes. Faults inside the list clear a flag and reading goes on, while a syntax
 * error or an exceeded limit stops the parse. Write produces the same shape directly, sharing the
 * table of member names with the reader.
 */
#include "game/state/StatisticsText.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace NUX::TARVIO::StatisticsText {
namespace {

using nlohmann::json;

// The members of a result, in their stored order; every one but the last
// (added later: an earlier entry has none) must be there.
constexpr std::array<const char*, 6> kMembers = {"win",      "lose",     "chipWin",
                                                 "chipLose", "tickTime", "strongRobots"};
// Bits 0 to 4, one for each of the first five names, so the value is 31. Bit 5 belongs to
// strongRobots and is not asked for. A new optional name goes at the end of the table, with its
// own case in Number and its own line in Write.
constexpr std::uint32_t kRequired = (1u << 5) - 1;

// Walks the text once: depth 1 is the list object, depth 2 the list, depth 3
// an entry; anything deeper is passed over.
class Reader : public nlohmann::json_sax<json> {
  public:
    Reader(int maxDepth, std::size_t maxValues) : maxDepth_(maxDepth), maxValues_(maxValues) {}

    std::vector<Entry> entries;
    // Cleared by a fault and never set again, so one bad entry marks the whole text even when the
    // entries after it are good.
    bool whole = true;
    bool sawList = false;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t v) override { return Number(v); }
    bool number_unsigned(number_unsigned_t v) override { return Number(v); }
    // Fractions and exponents are not converted: 5.0 in a member counts as a value of the wrong
    // kind. The library also reports integers too big for 64 bits here, so they are refused rather
    // than rounded.
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }

    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override {
        if (depth_ == 3 && inList_) {
            // An entry is kept when its five required bits are set and bit 31 is clear. Seen bits
            // 0b011111 and 0b111111 both pass; 0b101111 lacks tickTime and fails.
            if ((seen_ & kRequired) == kRequired && (seen_ >> 31) == 0) {
                entries.push_back(entry_);
            } else {
                whole = false;
            }
        }
        return Close();
    }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override {
        if (depth_ == 2) {
            inList_ = false;
        }
        return Close();
    }
    bool key(string_t& name) override {
        if (depth_ == 1) {
            // Only the first list under this name is read; a second one is passed over like an
            // unknown key.
            listNext_ = name == "statistics" && !sawList;
        } else if (depth_ == 3 && inList_) {
            // Unknown names leave -1, which makes their values, nested ones included, pass without
            // touching the entry.
            member_ = -1;
            for (std::size_t m = 0; m < kMembers.size(); ++m) {
                if (name == kMembers[m]) {
                    member_ = static_cast<int>(m);
                }
            }
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        whole = false;
        return false;
    }

  private:
    // A plain value: an entry that is not an object, or a member of an
    // entry that is not a number, makes the list damaged.
    bool Value() {
        if (!Count()) {
            return false;
        }
        if (depth_ == 2 && inList_) {
            whole = false;
        } else if (depth_ == 3 && inList_ && member_ >= 0) {
            whole = false;
            seen_ |= 1u << 31;  // never a whole entry
        } else if (depth_ == 1 && listNext_) {
            listNext_ = false;
            whole = false;
        }
        return true;
    }

    // Takes a number into the current entry, or leaves it to Value when it stands elsewhere. Value
    // does its own counting, so the count is taken here only after that branch and each number is
    // counted once.
    template <class T>
    bool Number(T v) {
        if (!(depth_ == 3 && inList_ && member_ >= 0)) {
            return Value();
        }
        if (!Count()) {
            return false;
        }
        bool fits = false;
        switch (member_) {
            case 0:
                fits = Store(v, entry_.win);
                break;
            case 1:
                fits = Store(v, entry_.lose);
                break;
            case 2:
                fits = Store(v, entry_.chipWin);
                break;
            case 3:
                fits = Store(v, entry_.chipLose);
                break;
            case 4:
                fits = Store(v, entry_.tickTime);
                break;
            default:
                fits = Store(v, entry_.strongRobots);
                break;
        }
        // A number outside the field's range spoils the entry. A repeated name overwrites the
        // earlier number, but a bad repeat still spoils the entry because bit 31 stays set.
        seen_ |= fits ? 1u << member_ : 1u << 31;
        return true;
    }

    template <class From, class To>
    static bool Store(From v, To& out) {
        // Compares by value across signed and unsigned types, so a negative number is refused for
        // an unsigned field instead of turning into a large one.
        if (!std::in_range<To>(v)) {
            return false;
        }
        out = static_cast<To>(v);
        return true;
    }

    // Enters an object or array; the depth is raised first, so the tests below see the depth of
    // the container being opened. A list with entries needs maxDepth of at least 3.
    bool Open(bool object) {
        if (!Count() || ++depth_ > maxDepth_) {
            whole = false;
            return false;
        }
        if (depth_ == 1 && !object) {
            whole = false;  // a list object, not a bare list
        } else if (depth_ == 2 && listNext_) {
            listNext_ = false;
            if (object) {
                whole = false;
            } else {
                inList_ = sawList = true;
            }
        } else if (depth_ == 2 && inList_) {
            whole = false;
        } else if (depth_ == 3 && inList_) {
            if (object) {
                // Starts from defaults so that an entry without strongRobots does not inherit the
                // value of the one before it.
                entry_ = Entry{};
                seen_ = 0;
                member_ = -1;
            } else {
                whole = false;  // an array in place of an entry
            }
        } else if (depth_ == 4 && inList_ && member_ >= 0) {
            seen_ |= 1u << 31;  // a member that is not a number
        }
        return true;
    }

    bool Close() {
        --depth_;
        return true;
    }

    bool Count() {
        // Containers count as values too, names do not. Exactly maxValues_ values pass; the next
        // one ends the parse.
        if (++values_ > maxValues_) {
            whole = false;
            return false;
        }
        return true;
    }

    int maxDepth_;
    std::size_t maxValues_;
    std::size_t values_ = 0;
    int depth_ = 0;
    bool listNext_ = false;
    bool inList_ = false;
    int member_ = -1;
    std::uint32_t seen_ = 0;
    Entry entry_;
};

void AppendMember(std::string& out, const char* name, auto value, bool first = false) {
    if (!first) {
        out += ',';
    }
    out += '"';
    out += name;
    out += "\":";
    out += std::to_string(value);
}

}  // namespace

std::vector<Entry> Read(std::string_view text, int maxDepth, std::size_t maxValues, bool* whole) {
    Reader reader(maxDepth, maxValues);
    const bool parsed = json::sax_parse(text.begin(), text.end(), &reader,
                                        json::input_format_t::json, /*strict=*/true);
    // All three are needed: {} parses without a fault but has no list, so it is not whole, while
    // an empty list is.
    if (whole != nullptr) {
        *whole = parsed && reader.whole && reader.sawList;
    }
    // A member of a local object is not moved by a plain return, so without the move the list
    // would be copied.
    return std::move(reader.entries);
}

std::string Write(const std::vector<Entry>& entries) {
    std::string out;
    // Only an estimate to spare regrowth; longer entries still fit because the string grows.
    out.reserve(16 + entries.size() * 96);
    out += "{\"statistics\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        out += i == 0 ? "{" : ",{";
        AppendMember(out, kMembers[0], e.win, true);
        AppendMember(out, kMembers[1], e.lose);
        AppendMember(out, kMembers[2], e.chipWin);
        AppendMember(out, kMembers[3], e.chipLose);
        AppendMember(out, kMembers[4], e.tickTime);
        AppendMember(out, kMembers[5], e.strongRobots);
        out += '}';
    }
    out += "]}";
    return out;
}

}  // namespace NUX::TARVIO::StatisticsText
