/*
 * Picks the first rating flag whose conditions hold, in a fixed order, and maps a flag to its
 * save-data key.
 */
#include "game/menu/RatingPrompt.h"

#include "game/state/ZANConfig.h"

namespace NUX::TARVIO {

std::optional<RatingFlag> RatingPromptFlag(double secondsSinceAnswer, int openings,
                                           const RatingFlags& flags) {
    if (openings >= 2 && flags.exitButton) {
        return RatingFlag::ExitButton;
    }
    // Both limits are inclusive; a failed test falls through, so 2 openings with remindMeLater set
    // can still yield NoThanks or RateNow.
    if (secondsSinceAnswer >= kRemindLaterSeconds && openings >= 3 && flags.remindMeLater) {
        return RatingFlag::RemindMeLater;
    }
    if (secondsSinceAnswer >= kNoThanksSeconds && flags.noThanks) {
        return RatingFlag::NoThanks;
    }
    if (flags.rateNow) {
        return RatingFlag::RateNow;
    }
    return std::nullopt;
}

const char* RatingFlagKey(RatingFlag flag) {
    using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
    switch (flag) {
        case RatingFlag::ExitButton:
            return Keys::KEY_ZAN_EXIT_BUTTON;
        case RatingFlag::RemindMeLater:
            return Keys::KEY_ZAN_REMIND_ME_LATER;
        case RatingFlag::NoThanks:
            return Keys::KEY_ZAN_NO_THANKS;
        case RatingFlag::RateNow:
            return Keys::KEY_ZAN_RATE_NOW;
    }
    // Reached only for a value no case lists, since each case returns.
    return Keys::KEY_ZAN_EXIT_BUTTON;
}

}  // namespace NUX::TARVIO
