/*
 * Builds the player's record: IOUser reads chip and avatar, then the name follows.
 */
#include "core/io/IOPlayer.h"

#include "core/io/IOManager.h"

namespace NUX::CORE {

IOPlayer::IOPlayer(IOManager& io)
    : IOUser(io, "KEY_PLAYER_NAME", "KEY_PLAYER_CHIP", "KEY_PLAYER_AVARTAR_INDEX") {
    _NAME = io.GetString("KEY_PLAYER_NAME", "");
}

}  // namespace NUX::CORE
