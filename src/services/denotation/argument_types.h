#pragma once

// The types of a call's arguments and of a candidate's parameters, as far as declarations and
// literals tell them: a type mark is followed through its subtypes to its type, looked up where
// it is written (a package's names for a package's declaration), then where the request stands.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/index/design_index.h"
#include "services/denotation/package_names.h"
#include "services/denotation/visible_names.h"

namespace corvane::services {

// The key of a type mark's last simple name (`ieee.numeric_std.unsigned` is `unsigned`); none for
// an attribute (`x'subtype`) or any other suffix.
std::optional<std::string> typeMarkKey(const syntax::Name& mark);

// A type mark followed to its type: the type's key, and its definition where it is found.
struct BaseType {
  std::string key;
  const syntax::TypeDefinition* definition = nullptr;  // null where the declaration is not found
};

class TypeOracle {
 public:
  TypeOracle(const Database& index, const NameLookup& visible) : index_(index), visible_(visible) {}

  // The type that the type mark `key`, written in the declaration `where`, stands for.
  BaseType base(std::string key, const VisibleEntry& where);
  // The type of an argument that names a declaration: an object's or an enumeration literal's.
  std::optional<BaseType> ofName(const std::string& key);

 private:
  const NameLookup* tableOf(const VisibleEntry& where);
  const VisibleEntry* typeNamed(const std::string& key, const NameLookup& table);

  const Database& index_;
  const NameLookup& visible_;
  std::map<UnitKey, std::unique_ptr<PackageNames>> packages_;
  std::vector<VisibleEntry> found_;
};

enum class Fit { Fits, Unknown, Conflicts };

// How an actual fits a parameter of the type `parameter`: by the declared type of a name it is,
// or by the kind of literal it is.
Fit argumentFit(TypeOracle& types, const syntax::Expression* actual, const BaseType& parameter);

}  // namespace corvane::services
