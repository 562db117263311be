#pragma once

#include <cstdint>
#include <optional>

namespace NUX::TARVIO {

// When the menu offers the rating prompt by itself. Each answer to the prompt
// arms one flag; the prompt comes back when its flag's condition holds:
//   closed without an answer: from the second opening on;
//   remind me later: 216000 s (2.5 days) and three openings after the answer;
//   no thanks: 846720 s (9.8 days) after the answer;
//   rate now: at once (the answer clears every flag, so it never comes back).
struct RatingFlags {
    bool exitButton = false;     // KEY_ZAN_EXIT_BUTTON
    bool remindMeLater = false;  // KEY_ZAN_REMIND_ME_LATER
    bool noThanks = false;       // KEY_ZAN_NO_THANKS
    bool rateNow = false;        // KEY_ZAN_RATE_NOW
};

enum class RatingFlag { ExitButton, RemindMeLater, NoThanks, RateNow };

inline constexpr double kRemindLaterSeconds = 216000;
inline constexpr double kNoThanksSeconds = 846720;

// The flag whose condition holds first (in the order above), or none: the
// prompt is not shown. `secondsSinceAnswer` counts from the stored answer
// time; `openings` is the stored opening count.
std::optional<RatingFlag> RatingPromptFlag(double secondsSinceAnswer, int openings,
                                           const RatingFlags& flags);

// The stored key of a flag.
const char* RatingFlagKey(RatingFlag flag);

}  // namespace NUX::TARVIO
