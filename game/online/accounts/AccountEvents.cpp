/*
 * Keeps two handler lists and calls each in registration order. The lists are function-local
 * statics, created on first use, so other sources can register during static initialisation in
 * whatever order they run.
 */
#include "game/online/accounts/AccountEvents.h"

namespace velmora {

std::vector<AccountEvents::Handler>& AccountEvents::handOver() {
  static std::vector<Handler> handlers;
  return handlers;
}

std::vector<AccountEvents::Handler>& AccountEvents::firstAccount() {
  static std::vector<Handler> handlers;
  return handlers;
}

bool AccountEvents::OnHandOver(Handler handler) {
  handOver().push_back(handler);
  // The constant result lets a registration initialise a static variable.
  return true;
}

bool AccountEvents::OnFirstAccount(Handler handler) {
  firstAccount().push_back(handler);
  return true;
}

void AccountEvents::HandedOver() {
  // A handler must not register another here while it runs, since growing the vector would
  // invalidate this loop.
  for (Handler h : handOver()) h();
}

void AccountEvents::FirstAccountCreated() {
  for (Handler h : firstAccount()) h();
}

}  // namespace velmora
