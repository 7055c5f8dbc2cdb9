/*
 * Keeps one player profile alive across scenes and passes its wallet in and out through
 * WalletFields.
 */
#include "game/shell/saves/PlayerDataProfile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/shell/saves/WalletFields.h"

namespace velmora {

VELMORA_COMPONENT(PlayerDataProfile);

void PlayerDataProfile::Awake() {
  if (instance) {
    // A second profile goes before it can replace the one holding pending changes.
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

PlayerData_Database PlayerDataProfile::Wallet() const { return WalletFields::Of(*this); }

void PlayerDataProfile::SetWallet(const PlayerData_Database& wallet) { WalletFields::Set(*this, wallet); }

}  // namespace velmora
