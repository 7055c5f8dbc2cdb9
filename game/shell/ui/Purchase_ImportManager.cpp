/*
 * Looks up the two labels through their marker components once, in the first Update after Start
 * raises Setup.
 */
#include "game/shell/ui/Purchase_ImportManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(Purchase_ImportManager);

void Purchase_ImportManager::Update() {
  if (!Setup) return;
  _BrandText = gameObject()->GetComponentInChildren<BrandTextInfo_Ref>(true);
  _PriceText = gameObject()->GetComponentInChildren<PriceTextInfo_Ref>(true);
  if (_BrandText) BrandText = _BrandText->gameObject()->GetComponent<Text>();
  if (_PriceText) PriceText = _PriceText->gameObject()->GetComponent<Text>();
  // Ready says that the search ran, not that both labels were found; check BrandText and PriceText
  // before use.
  Ready = true;
  Setup = false;
}

}  // namespace velmora
