/*
 * Keeps the bought flags and the spare sets of each tyre type, and turns both to and from file
 * text. Types are passed in as table rows, but the packs are stored by type name, so the lookups
 * go from row to name to position in the packs. Buying sets the flag and appends sets, and taking
 * removes one. Reading checks each file on its own before replacing that half of the stock.
 */
#include "game/customisation/TyreStock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Codecs.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/saves/WalletFold.h"

namespace velmora {

// Copies the table row's values into a separate set, so wear on one set leaves the table and the
// other sets alone. A row outside the table throws.
TireTypeProfile TyreStock::NewSet(int type) {
  const auto& row = SharedDatabaseProfiles_Master::tiresPacksProfilesData().at(static_cast<size_t>(type));
  const TireTypeProfileData& d = row.TireTypeProfileData;
  return TireTypeProfile(d.TireType, d.TireUsage, d.TireUsageReduceFactor, d.TirePrice);
}

int TyreStock::PackPrice(int type, int sets) {
  const auto& types = SharedDatabaseProfiles_Master::tiresPacksProfilesData();
  if (type < 0 || type >= static_cast<int>(types.size()) || sets < 0) return 0;
  return WalletFold::Multiply(types[static_cast<size_t>(type)].TireTypeProfileData.TirePrice, sets);
}

std::string TyreStock::TypeName(int type) {
  return SharedDatabaseProfiles_Master::tiresPacksProfilesData().at(static_cast<size_t>(type)).TireTypeProfileData.TireType;
}

// The position found is used in both pack lists, so names and packs must stay in the same order
// and of equal length. It is -1 for a type that has no entry yet.
int TyreStock::Entry(int type) const {
  const auto& names = packs.TiresPacksProfilesTypes;
  auto it = std::find(names.begin(), names.end(), TypeName(type));
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

int TyreStock::Count(int type) const {
  const int k = Entry(type);
  return k < 0 ? 0 : static_cast<int>(packs.TiresPacksProfiles[static_cast<size_t>(k)].TireProfile.size());
}

bool TyreStock::Bought(int type) const {
  return type >= 0 && type < static_cast<int>(purchased.PurchasedTyresTypes.size()) &&
         purchased.PurchasedTyresTypes[static_cast<size_t>(type)] == 1;
}

void TyreStock::Add(int type, int sets) {
  // The index is not checked here, so the caller must pass a valid type row.
  purchased.PurchasedTyresTypes[static_cast<size_t>(type)] = 1;
  int k = Entry(type);
  if (k < 0) {
    // Name and pack are appended together to keep the two lists in step.
    packs.TiresPacksProfilesTypes.push_back(TypeName(type));
    packs.TiresPacksProfiles.emplace_back(TypeName(type), std::vector<TireTypeProfile>());
    k = static_cast<int>(packs.TiresPacksProfiles.size()) - 1;
  }
  auto& stored = packs.TiresPacksProfiles[static_cast<size_t>(k)].TireProfile;
  // At least one set is stored, even for a count of 0 or less.
  stored.insert(stored.end(), static_cast<size_t>(std::max(sets, 1)), NewSet(type));
}

bool TyreStock::Take(int type) {
  const int k = Entry(type);
  if (k < 0) return false;
  auto& stored = packs.TiresPacksProfiles[static_cast<size_t>(k)].TireProfile;
  if (stored.empty()) return false;
  // The entry stays when its last set goes: the count is then 0, and a later purchase fills the
  // same entry again.
  stored.erase(stored.begin());
  return true;
}

// Builds the text of both files for the caller to write; nothing is saved here.
std::vector<SaveJournal::Entry> TyreStock::Files(const std::string& purchasedFile, const std::string& packsFile) const {
  return {{purchasedFile, reflect::WriteText(purchased)}, {packsFile, reflect::WriteText(packs)}};
}

void TyreStock::Read(const std::string& purchasedFile, const std::string& packsFile) {
  PurchasedTires_Database p;
  // Parsed into a local, so a file that fails to load or fails the checks leaves the current flags
  // in place.
  if (SaveFile::Read(purchasedFile, p) == LoadResult::Loaded) {
    auto flags = [](const std::vector<int>& v, size_t n) {
      return v.size() == n && std::all_of(v.begin(), v.end(), [](int f) { return f == 0 || f == 1; });
    };
    if (flags(p.PurchasedTyresTypes, kTypes) && flags(p.PurchasedTyresBrands, kBrands)) {
      purchased = p;
    } else {
      Log::Error("the purchased-tyres file ", purchasedFile, " holds no flag per type and brand; set aside");
      Files::SetAsideCorrupt(purchasedFile);
    }
  }
  Purchased_TirePacksProfilesDatabase k;
  if (SaveFile::Read(packsFile, k) == LoadResult::Loaded) {
    // Equal lengths are checked first because the loop indexes both lists with the same i.
    bool ok = k.TiresPacksProfilesTypes.size() == k.TiresPacksProfiles.size();
    for (size_t i = 0; ok && i < k.TiresPacksProfiles.size(); ++i) {
      const auto& name = k.TiresPacksProfilesTypes[i];
      bool known = false;
      for (int t = 0; t < kTypes; ++t) known = known || TypeName(t) == name;
      // A name may appear only once, since the lookup stops at the first match and sets under a
      // second entry would never be counted or taken.
      ok = known && k.TiresPacksProfiles[i].TireTypeName == name &&
           std::count(k.TiresPacksProfilesTypes.begin(), k.TiresPacksProfilesTypes.end(), name) == 1;
      for (const TireTypeProfile& set : k.TiresPacksProfiles[i].TireProfile)
        ok = ok && set.TireType == name && set.TireUsageWaitingTime > 0.0f;
    }
    if (ok) {
      packs = k;
    } else {
      Log::Error("the tyre-packs file ", packsFile, " holds packs of unknown or repeated types; set aside");
      Files::SetAsideCorrupt(packsFile);
    }
  }
}

}  // namespace velmora
