/*
 * Fills the fields that player and robot records share.
 */
#include "core/io/IOUser.h"

#include <utility>

#include "core/io/IOManager.h"

namespace NUX::CORE {

IOUser::IOUser(IOManager& io, std::string keyName, std::string keyChip, std::string keyAvatar)
    : _KEY_NAME(std::move(keyName)),
      _KEY_CHIP(std::move(keyChip)),
      _KEY_AVATAR(std::move(keyAvatar)) {
    // Uses the members, since the parameters are already moved from.
    _CHIP = io.GetString(_KEY_CHIP, "");
    _AVATAR_INDEX = io.GetInt(_KEY_AVATAR, 0);
}

}  // namespace NUX::CORE
