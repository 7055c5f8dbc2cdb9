/*
 * Formats whole amounts: 1234567 reads "1,234,567" and 0 reads "0".
 */
#include "game/shell/ui/AmountText.h"

#include "engine/text/NumberFormat.h"

namespace velmora {

std::string AmountText::Of(int64_t amount) { return NumberFormat::Format(amount, "#,##0"); }

}  // namespace velmora
