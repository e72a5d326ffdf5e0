#pragma once

#include <string_view>
#include <variant>

#include "syntax/tree.h"

namespace corvane::services {

// A function's identifier, or its operator symbol without the quotes.
inline std::string_view functionDesignator(const syntax::FunctionName& name) {
  if (const auto* identifier = std::get_if<syntax::StdFunction>(&name)) return identifier->identifier;
  return std::get<syntax::InfixFunction>(name).operatorSymbol;
}

}  // namespace corvane::services
