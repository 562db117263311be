/*
 * Computes SipHash-2-4: the key is mixed into a four-word state, the input is absorbed eight bytes
 * at a time, and the state is folded into 64 bits. KeyedStringHash supplies a random key drawn on
 * its first call, so its values must not be stored or compared between runs.
 */
#include "core/KeyedHash.h"

#include <random>

namespace NUX::CORE {
namespace {

// bits must be 1 to 63; 0 would shift right by 64, which is undefined.
constexpr std::uint64_t Rotate(std::uint64_t v, int bits) {
    return (v << bits) | (v >> (64 - bits));
}

struct State {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = Rotate(v1, 13);
        v1 ^= v0;
        v0 = Rotate(v0, 32);
        v2 += v3;
        v3 = Rotate(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = Rotate(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = Rotate(v1, 17);
        v1 ^= v2;
        v2 = Rotate(v2, 32);
    }
    void Absorb(std::uint64_t m) {
        v3 ^= m;
        Round();
        Round();
        v0 ^= m;
    }
};

// Little-endian word of up to 8 bytes.
std::uint64_t Word(std::string_view bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Going through unsigned char keeps a byte such as 0x80 from sign-extending over the
        // higher bytes.
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return word;
}

// One key for the process's life, from the system's entropy.
struct ProcessKey {
    std::uint64_t k0, k1;
    ProcessKey() {
        std::random_device device;
        k0 = (std::uint64_t{device()} << 32) ^ device();
        k1 = (std::uint64_t{device()} << 32) ^ device();
    }
};

}  // namespace

std::uint64_t SipHash24(std::string_view bytes, std::uint64_t k0, std::uint64_t k1) {
    State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
            k1 ^ 0x7465646279746573ULL};
    const std::size_t whole = bytes.size() & ~std::size_t{7};
    for (std::size_t i = 0; i < whole; i += 8) {
        s.Absorb(Word(bytes.substr(i, 8)));
    }
    // This word is absorbed even when no bytes are left over. It carries the 0 to 7 remaining
    // bytes and, in the top byte, the length modulo 256: 13 bytes leave 5 here and a length byte
    // of 13.
    s.Absorb(Word(bytes.substr(whole)) | (std::uint64_t{bytes.size() & 0xFF} << 56));
    s.v2 ^= 0xFF;
    for (int i = 0; i < 4; ++i) {
        s.Round();
    }
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

std::size_t KeyedStringHash::operator()(std::string_view text) const {
    static const ProcessKey key;
    return static_cast<std::size_t>(SipHash24(text, key.k0, key.k1));
}

}  // namespace NUX::CORE
