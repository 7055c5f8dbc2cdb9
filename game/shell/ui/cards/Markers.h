#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Empty components that mark the parts of a card; the screens filling a card find them by type.

// Marks the swatch image of a paint, skin or plate card.
class BaseColorPalette_Ref : public Component {};

// Marks a card's background (dealer car cards).
class Card_Background_Ref : public Component {};

// Marks a bar inside a card (skill cards).
class Card_Bar_Ref : public Component {};

// Marks the car class badge of a car card.
class Card_CarClass_Ref : public Component {};

// Marks a coloured banner (skill cards).
class Card_ColoredBanner_Ref : public Component {};

// Marks the currency icon next to a price.
class Card_Currency_Ref : public Component {};

// Marks the discount price label of a store package.
class Card_DiscountPrice_Ref : public Component {};

// Marks a card's first action button; screens switch its child label's key.
class Card_FunctionA_Ref : public Component {};

// Marks a card's second action button.
class Card_FunctionB_Ref : public Component {};

// Marks the header text of a card.
class Card_Header_Ref : public Component {};

// Marks the card's icon image.
class Card_Icon_Ref : public Component {};

// Marks an invitation card.
class Card_Invitation_Ref : public Component {};

// Marks a placeholder selection frame.
class Card_PlaceHolder_Selection_Ref : public Component {};

// Marks a player card.
class Card_PlayerData_Ref : public Component {};

// Marks a player card's name.
class Card_Player_Name_Ref : public Component {};

// Marks a player card's picture.
class Card_Player_Picture_Ref : public Component {};

// Marks the price of a card, shown while not owned.
class Card_Price_Ref : public Component {};

// Marks the selection frame image of a card.
class Card_Selection_Ref : public Component {};

// Marks the status of a card (owned, equipped).
class Card_Status_Ref : public Component {};

// Marks the main text of a card (car name, language name).
class Card_TextData_Ref : public Component {};

// Marks the player's own count on a card.
class Card_UserData_Ref : public Component {};

}  // namespace velmora
