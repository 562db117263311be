#pragma once

#include <cstdint>
#include <string>

namespace NUX::TARVIO {

// Text forms of chip amounts. Pure functions: the menu balance, the balances
// and stakes of the tables, and the signed results of a match.
class ZANScoreHelper {
  public:
    // Short form of a balance or stake: 1.234, 12M345K, 1B ...; "0" for
    // anything not positive, "999.99B" from 10^12 up.
    static std::string MoneyFormat(std::int64_t money);

    // Short form of a signed match result. Like MoneyFormat for amounts from 0
    // up; a negative amount keeps its sign and its letters stay untidied.
    static std::string FormatScore(std::int64_t money);

    // All digits in groups of three, separated by "." (1.234.567).
    static std::string FormatMoneyMenu(std::int64_t money);
};

}  // namespace NUX::TARVIO
