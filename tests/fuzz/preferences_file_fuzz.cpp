// The preferences file as the store opens it: a file that reads whole is
// salvaged to the very same values, and whatever the salvage takes out of
// damaged text writes back as a whole file holding exactly that.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/services/PreferencesFormat.h"
#include "engine/services/PreferencesSalvage.h"

namespace {

// Equal values; a float by its bits, so that NaN equals itself.
bool Same(const engine::PreferenceMap& a, const engine::PreferenceMap& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) {
            return false;
        }
        const float* x = std::get_if<float>(&i->second);
        const float* y = std::get_if<float>(&j->second);
        if (x != nullptr ? std::memcmp(x, y, sizeof *x) != 0 : i->second != j->second) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Salvage salvage = engine::SalvagePreferences(text);
    const auto decoded = engine::DecodePreferences(text);
    if (decoded && !Same(decoded.value(), salvage.values)) {
        std::abort();
    }
    const auto again = engine::DecodePreferences(engine::EncodePreferences(salvage.values));
    if (!again || !Same(again.value(), salvage.values)) {
        std::abort();
    }
    return 0;
}
