#pragma once
#include <string>
#include <vector>

#include "engine/io/SaveJournal.h"
#include "game/customisation/records/PurchasedTires_Database.h"
#include "game/customisation/records/Purchased_TirePacksProfilesDatabase.h"
#include "game/customisation/records/TireTypeProfile.h"
#include "game/customisation/records/Tires_Database.h"

namespace velmora {

// The player's tyres across cars: which types and brands are bought and the spare sets of each
// type, kept in the purchased-tyres and tyre-packs files.
struct TyreStock {
  static constexpr int kTypes = Tires_Database::kTypes;
  static constexpr int kBrands = Tires_Database::kBrands;

  PurchasedTires_Database purchased{{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
  Purchased_TirePacksProfilesDatabase packs;

  // A new set of a tyre type (a row of the tyre-types table); type must be a row.
  static TireTypeProfile NewSet(int type);
  static std::string TypeName(int type);
  // A pack of that many sets of the type: the type's set price for each; 0 for no type.
  static int PackPrice(int type, int sets);

  int Count(int type) const;
  bool Bought(int type) const;
  // Buys the type and stores that many new sets of it.
  void Add(int type, int sets);
  // Takes the first spare set of a type out of the stock; false when there is none.
  bool Take(int type);

  std::vector<SaveJournal::Entry> Files(const std::string& purchasedFile, const std::string& packsFile) const;
  // Reads both files; a file that is not a stock of known types is set aside and its part kept.
  void Read(const std::string& purchasedFile, const std::string& packsFile);

 private:
  int Entry(int type) const;
};

}  // namespace velmora
