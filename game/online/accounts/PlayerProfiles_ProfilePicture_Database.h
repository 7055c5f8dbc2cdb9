/*
 * Reflected value type that takes its address and bytes by move and compares them by content.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// The profile picture file: its address and encoded bytes.
struct PlayerProfiles_ProfilePicture_Database {
  std::string ActiveAccountPictureURL;
  std::vector<uint8_t> AccountPictureBytes;
  // Brought back because the constructor below suppresses the implicit one.
  PlayerProfiles_ProfilePicture_Database() = default;
  PlayerProfiles_ProfilePicture_Database(std::string pictureURL, std::vector<uint8_t> pictureBytes)
      : ActiveAccountPictureURL(std::move(pictureURL)), AccountPictureBytes(std::move(pictureBytes)) {}
  // Members are compared in order, so the bytes are looked at only when the addresses match.
  bool operator==(const PlayerProfiles_ProfilePicture_Database&) const = default;
  VELMORA_FIELDS(PlayerProfiles_ProfilePicture_Database, ActiveAccountPictureURL, AccountPictureBytes)
};

}  // namespace velmora
