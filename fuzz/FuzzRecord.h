#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/SaveReadReport.h"
#include "engine/reflect/Fields.h"

namespace velmora::fuzz {

// Reads a save record from any bytes as the game does. Whatever was read is written as the game
// would write it, and that text must read back to the same record: a reader that keeps what
// it cannot write, or writes what it cannot read, stops the run.
template <class T>
void ReadWriteRead(const uint8_t* data, size_t size) {
  Log::SetQuiet(true);
  const std::string text(reinterpret_cast<const char*>(data), size);
  T first;
  {
    SaveReadReport report("input");
    if (!reflect::ReadText(text, first, &report)) return;
  }
  const std::string written = reflect::WriteText(first);
  T second;
  SaveReadReport report("written");
  if (!reflect::ReadText(written, second, &report) || report.problems() != 0 || reflect::WriteText(second) != written)
    std::abort();
}

}  // namespace velmora::fuzz
