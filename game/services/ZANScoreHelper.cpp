#include "game/services/ZANScoreHelper.h"

#include <string_view>

namespace NUX::TARVIO {
namespace {

// One short pattern: the first `lead` digits, a separator, then `rest` more
// digits and a closing letter (both optional). Digits beyond are dropped.
struct Pattern {
    int lead;
    const char* separator;
    int rest;
    const char* closing;
};

// Patterns by the number of digits of the amount (1 to 12).
constexpr Pattern kByDigits[] = {
    {1, "", 0, ""},   {2, "", 0, ""},   {3, "", 0, ""},   // 1 .. 999
    {1, ".", 3, ""},  {2, ".", 3, ""},                    // 1.234, 12.345
    {3, "K", 0, ""},                                      // 123K
    {1, "M", 3, "K"}, {2, "M", 3, "K"}, {3, "M", 0, ""},  // 1M234K .. 123M
    {1, "B", 3, "M"}, {2, "B", 3, "M"}, {3, "B", 0, ""},  // 1B234M .. 123B
};

bool IsLetter(char c) {
    return c == 'K' || c == 'M' || c == 'B';
}

// digits: the decimal digits alone; sign: "" or "-", kept in front.
std::string Shorten(std::string_view sign, std::string_view digits) {
    const std::size_t count = digits.size();
    if (count > 12) {
        // Beyond the table: whole billions, so no digit of the magnitude is lost.
        return std::string(sign) + std::string(digits.substr(0, count - 9)) + "B";
    }
    const Pattern& p = kByDigits[count - 1];
    std::string out(sign);
    out += digits.substr(0, p.lead);
    out += p.separator;
    out += digits.substr(p.lead, p.rest);
    out += p.closing;
    return out;
}

// Drops the zeros after the first letter up to the next digit that is not a
// zero, then a last letter left without digits of its own (1M000K -> 1M).
std::string Tidy(std::string text) {
    std::string out;
    bool seenLetter = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsLetter(c)) {
            seenLetter = true;
        } else if (seenLetter && c != '0') {
            break;
        }
        if (!(seenLetter && c == '0')) {
            out += c;
        }
    }
    out += text.substr(i);
    const std::size_t n = out.size();
    if (n > 2) {
        const std::string_view tail = std::string_view(out).substr(n - 2);
        if (tail == "BM" || tail == "MK") {
            out.pop_back();
        }
    }
    return out;
}

std::string Digits(std::int64_t money) {
    std::string text = std::to_string(money);
    if (!text.empty() && text[0] == '-') {
        text.erase(0, 1);
    }
    return text;
}

}  // namespace

std::string ZANScoreHelper::MoneyFormat(std::int64_t money) {
    if (money <= 0) {
        return "0";
    }
    if (money >= 1'000'000'000'000) {
        return "999.99B";
    }
    const std::string text = Shorten("", Digits(money));
    return money >= 100'000 ? Tidy(text) : text;
}

std::string ZANScoreHelper::FormatScore(std::int64_t money) {
    if (money < 0) {
        return Shorten("-", Digits(money));
    }
    const std::string text = Shorten("", Digits(money));
    return money >= 100'000 ? Tidy(text) : text;
}

std::string ZANScoreHelper::FormatMoneyMenu(std::int64_t money) {
    const std::string digits = Digits(money);
    std::string out = money < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += '.';
        }
        out += digits[i];
    }
    return out;
}

}  // namespace NUX::TARVIO
