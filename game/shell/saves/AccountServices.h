#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/saves/PlayerData_Database.h"

namespace velmora {

// What the save layer and the start-up need of the account services. The account services
// build on the save layer, so they register here instead of being included by it.
class AccountServices {
 public:
  // The registered account services while their component lives; none otherwise.
  static AccountServices* current() { return dynamic_cast<AccountServices*>(registered_.get()); }

  // The device holds no account list yet.
  virtual bool NoAccountData() const = 0;
  // The active account was logged out and waits to be re-activated.
  virtual bool LoggedOut() const = 0;
  // The account's wallet as the account screens show it.
  virtual void ShowWallet(const PlayerData_Database& wallet) = 0;

 protected:
  ~AccountServices() = default;
  static void Register(Component* services) { registered_ = services; }

 private:
  static inline Ref<Component> registered_;
};

}  // namespace velmora
