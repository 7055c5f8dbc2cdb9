#pragma once
#include <vector>

#include "game/shell/saves/SkillsProfile.h"

namespace velmora {

class PlayerDataProfile;

// Arithmetic of folding pending changes into the wallet, shared by the owners of the player
// data file. Sums and products stop at the int range instead of overflowing.
class WalletFold {
 public:
  static int Add(int value, int delta);
  static int Multiply(int value, int factor);

  // The open map's fold of the profile's pending changes, with the car's first skill as reward
  // multiplier. Returns false (and changes nothing) unless CheckNewPlayer_Data is set; the caller
  // checks the map's own conditions and writes the file.
  static bool FoldOnMap(PlayerDataProfile& profile, const std::vector<SkillsProfile>& skills,
                        const std::vector<int>& isSkillPurchased, bool inRacing);
};

}  // namespace velmora
