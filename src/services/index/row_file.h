#pragma once

// The file a table row was taken from, shared by every row of that file: a file has one row per
// declaration and reference, and its path (an editor's document may have a long one) is held once.

#include <memory>
#include <string>
#include <string_view>

namespace corvane::services {

class RowFile {
 public:
  RowFile() : name_(emptyName()) {}
  RowFile(std::string name) : name_(std::make_shared<const std::string>(std::move(name))) {}
  RowFile(const char* name) : RowFile(std::string(name)) {}
  explicit RowFile(std::string_view name) : RowFile(std::string(name)) {}

  const std::string& str() const { return *name_; }
  operator const std::string&() const { return *name_; }

  friend bool operator==(const RowFile& a, const RowFile& b) { return a.name_ == b.name_ || *a.name_ == *b.name_; }
  friend bool operator==(const RowFile& a, const std::string& b) { return *a.name_ == b; }
  friend bool operator==(const RowFile& a, std::string_view b) { return *a.name_ == b; }
  friend bool operator==(const RowFile& a, const char* b) { return *a.name_ == b; }

 private:
  static const std::shared_ptr<const std::string>& emptyName() {
    static const auto empty = std::make_shared<const std::string>();
    return empty;
  }

  std::shared_ptr<const std::string> name_;  // never null
};

}  // namespace corvane::services
