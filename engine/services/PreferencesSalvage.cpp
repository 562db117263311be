#include "engine/services/PreferencesSalvage.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/services/PreferencesEntry.h"
#include "engine/services/PreferencesFormat.h"

namespace engine {
namespace {

using nlohmann::json;

// Depth 1 is the document, 2 its entry list, 3 an entry. An entry's plain
// members are gathered into a small object and read as the strict reader
// reads one; anything nested inside an entry spoils that member.
class Salvager : public nlohmann::json_sax<json> {
  public:
    Salvage out;

    bool null() override { return Scalar(json(nullptr)); }
    bool boolean(bool v) override { return Scalar(json(v)); }
    bool number_integer(number_integer_t v) override { return Scalar(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Scalar(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Scalar(json(v)); }
    bool string(string_t& v) override { return Scalar(json(std::move(v))); }
    bool binary(binary_t&) override { return Scalar(json()); }

    bool start_object(std::size_t) override {
        if (!Enter()) {
            return false;
        }
        if (depth_ == 3 && inList_) {
            entry_ = json::object();
            inEntry_ = true;
        } else if (depth_ == 4 && inEntry_) {
            entry_.erase(member_);  // a member that is an object reads as missing
            spoiled_ = member_;
        }
        return true;
    }
    bool end_object() override {
        if (depth_ == 3 && inEntry_) {
            inEntry_ = false;
            const std::size_t index = seen_++;
            if (!DecodePreferenceEntry(entry_, index, &out.values).empty()) {
                ++out.dropped;
            }
        }
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (!Enter()) {
            return false;
        }
        if (depth_ == 2 && listNext_) {
            inList_ = true;
            listNext_ = false;
        } else if (depth_ == 3 && inList_) {
            ++out.dropped;  // an entry that is a list: nothing in it is read
        } else if (depth_ == 4 && inEntry_) {
            entry_.erase(member_);
            spoiled_ = member_;
        }
        return true;
    }
    bool end_array() override {
        if (depth_ == 2) {
            inList_ = false;
        }
        --depth_;
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ == 1) {
            listNext_ = name == "entries";
        } else if (depth_ == 3 && inList_) {
            member_ = name;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        if (inEntry_) {
            ++out.dropped;  // the entry the text was cut in
        }
        return false;
    }

  private:
    bool Scalar(json value) {
        if (++values_ > kMaxPreferencesValues) {
            return false;
        }
        if (depth_ == 3 && inEntry_ && member_ != spoiled_) {
            entry_[member_] = std::move(value);
        } else if (depth_ == 2 && inList_) {
            ++out.dropped;  // an entry that is not an object
        }
        return true;
    }

    bool Enter() {
        if (++values_ > kMaxPreferencesValues || ++depth_ > kMaxPreferencesDepth) {
            return false;
        }
        if (depth_ == 3) {
            spoiled_.clear();
        }
        return true;
    }

    std::size_t values_ = 0;
    std::size_t seen_ = 0;
    int depth_ = 0;
    bool listNext_ = false;
    bool inList_ = false;
    bool inEntry_ = false;  // inside an entry that is an object
    std::string member_;
    std::string spoiled_;
    json entry_;
};

}  // namespace

Salvage SalvagePreferences(std::string_view text) {
    Salvager salvager;
    json::sax_parse(text.begin(), text.end(), &salvager, json::input_format_t::json,
                    /*strict=*/false);
    return std::move(salvager.out);
}

}  // namespace engine
