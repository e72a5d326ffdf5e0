#pragma once

// The declaration of a design unit as its name's hover shows it: the unit's kind, its name and
// what its head names (`ARCHITECTURE rtl OF counter`, `PACKAGE BODY util`,
// `PACKAGE inst IS NEW lib.gen_pkg`).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/design_units.h"

namespace corvane::services {

// None for an entity (described with its interface) and for the other units.
std::optional<std::string> unitHeadText(const syntax::DesignUnit& unit);

// The head of the unit of `file` that a unit's own name `name` (as written, its declaration on
// source line `line`) names: of the units of that name, the one that begins nearest that line.
std::optional<std::string> unitHeadNamed(const syntax::DesignFile& file, std::string_view name, std::uint32_t line);

}  // namespace corvane::services
