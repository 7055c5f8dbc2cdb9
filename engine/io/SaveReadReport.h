#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// Reports what a save file held out of range or of the wrong kind: one log line per value,
// naming the file and the field, and a count of the rest after the first few.
class SaveReadReport : public reflect::ReadContext {
 public:
  static constexpr int kLinesPerFile = 20;

  explicit SaveReadReport(std::string file) : file_(std::move(file)) {}
  ~SaveReadReport() override;
  SaveReadReport(const SaveReadReport&) = delete;
  SaveReadReport& operator=(const SaveReadReport&) = delete;

  void Problem(const std::string& field, const std::string& what) override;
  int problems() const { return problems_; }

 private:
  std::string file_;
  int problems_ = 0;
};

}  // namespace velmora
