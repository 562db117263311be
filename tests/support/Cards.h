#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Readable card notation for tests: "As Kh 9d 5c 3s", "10h" or "Th" for tens.
// Suits: s Spade, c Clubs, d Diamonds, h Hearts.
namespace testcards {

// Card index of one token such as "Qd"; aborts the test binary on a typo.
int Index(const std::string& token);
// Mask of a space-separated list of cards.
std::uint64_t Mask(const std::string& cards);
// Card indexes of a space-separated list, in the order written.
std::vector<int> Indexes(const std::string& cards);
// Tokens of a mask in ascending card index, e.g. "3s 3h Kd".
std::string Describe(std::uint64_t mask);
// Tokens of a list of card indexes in list order.
std::string DescribeList(const std::vector<int>& indexes);

}  // namespace testcards
