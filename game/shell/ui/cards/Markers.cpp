/*
 * Registers the empty marker types declared in Markers.h, so a card's parts can be looked up by
 * component type instead of by object name or position. The garage car list, for one, finds its
 * name label and its selected mark this way.
 */
#include "game/shell/ui/cards/Markers.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(BaseColorPalette_Ref);
VELMORA_COMPONENT(Card_Background_Ref);
VELMORA_COMPONENT(Card_Bar_Ref);
VELMORA_COMPONENT(Card_CarClass_Ref);
VELMORA_COMPONENT(Card_ColoredBanner_Ref);
VELMORA_COMPONENT(Card_Currency_Ref);
VELMORA_COMPONENT(Card_DiscountPrice_Ref);
VELMORA_COMPONENT(Card_FunctionA_Ref);
VELMORA_COMPONENT(Card_FunctionB_Ref);
VELMORA_COMPONENT(Card_Header_Ref);
VELMORA_COMPONENT(Card_Icon_Ref);
VELMORA_COMPONENT(Card_Invitation_Ref);
VELMORA_COMPONENT(Card_PlaceHolder_Selection_Ref);
VELMORA_COMPONENT(Card_PlayerData_Ref);
VELMORA_COMPONENT(Card_Player_Name_Ref);
VELMORA_COMPONENT(Card_Player_Picture_Ref);
VELMORA_COMPONENT(Card_Price_Ref);
VELMORA_COMPONENT(Card_Selection_Ref);
VELMORA_COMPONENT(Card_Status_Ref);
VELMORA_COMPONENT(Card_TextData_Ref);
VELMORA_COMPONENT(Card_UserData_Ref);

}  // namespace velmora
