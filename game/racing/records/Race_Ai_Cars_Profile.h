#pragma once
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One group of AI opponents: the car templates the grid draws from and how many draws it makes.
struct Race_Ai_Cars_Profile {
  std::vector<TemplateRef> Cars;
  int Required_Count = 0;
  VELMORA_FIELDS(Race_Ai_Cars_Profile, Cars, Required_Count)
  void CheckRead(reflect::ReadContext& ctx) { reflect::AtLeast(ctx, "Required_Count", Required_Count, 0); }
};

}  // namespace velmora
