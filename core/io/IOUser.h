#pragma once

#include <string>

namespace NUX::CORE {

class IOManager;

// Stored identity of one participant: the plain names of its entries and the
// values read from them when the record was built. Building a record reads its
// keys, which is what puts them into the store's caches.
class IOUser {
  public:
    std::string _KEY_NAME;
    std::string _KEY_CHIP;
    std::string _KEY_AVATAR;
    std::string _CHIP = "0";
    int _AVATAR_INDEX = 0;

    IOUser() = default;
    // Keeps the names, then reads the chip text and the avatar index through io.
    IOUser(IOManager& io, std::string keyName, std::string keyChip, std::string keyAvatar);
};

}  // namespace NUX::CORE
