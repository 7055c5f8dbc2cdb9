#pragma once
#include <vector>

namespace velmora {

// What the layers above the account services do when an account is handed over: they register
// here from their own sources, as the account services stand below them.
class AccountEvents {
 public:
  using Handler = void (*)();

  // After the active account's folders went to the save paths.
  static bool OnHandOver(Handler handler);
  // When the device's first account has been created.
  static bool OnFirstAccount(Handler handler);

  static void HandedOver();
  static void FirstAccountCreated();

 private:
  static std::vector<Handler>& handOver();
  static std::vector<Handler>& firstAccount();
};

}  // namespace velmora
