#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/io/SaveJournal.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/WalletDelta.h"

namespace velmora {

// The running scene's owner of the player data file, as the wallet reaches it. The home scene's and
// the open map's owners register on creation (the last one created wins), so the save layer folds
// through whichever scene runs without knowing either.
class WalletOwner {
 public:
  // The registered owner while its component lives; none otherwise.
  static WalletOwner* current() { return dynamic_cast<WalletOwner*>(registered_.get()); }

  // True once the stored wallet is known: the file was read, or it is certain there is none.
  virtual bool isWalletRead() const = 0;
  // The wallet the scene's fold starts from.
  virtual PlayerData_Database StoredWallet() const = 0;
  // Folds the profile's pending changes now (as the scene's own fold does), adds `plain` without
  // any multiplier and writes the player data file together with `goods` in one step. False, with
  // nothing changed in memory or on disk, when the wallet is not read yet or the files can't be
  // written.
  virtual bool FoldNow(const WalletDelta& plain, const std::vector<SaveJournal::Entry>& goods) = 0;

 protected:
  ~WalletOwner() = default;
  static void Register(Component* owner) { registered_ = owner; }

 private:
  static inline Ref<Component> registered_;
};

}  // namespace velmora
