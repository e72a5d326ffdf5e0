#pragma once

// The declaration of a design unit as its name's hover shows it: the unit's kind, its name and
// what its head names (`ARCHITECTURE rtl OF counter`, `PACKAGE BODY util`,
// `PACKAGE inst IS NEW lib.gen_pkg`, `CONFIGURATION cfg OF top`).

#include <cstdint>
#include <optional>
#include <string>

#include "services/symbols/symbol.h"
#include "syntax/design_units.h"

namespace corvane::services {

// None for an entity (described with its interface) and for the other units.
std::optional<std::string> unitHeadText(const syntax::DesignUnit& unit);

// The head of the unit of `file` that `symbol`, a unit's own name, names: the unit of that name
// whose head holds the cursor's line (from 0), else of the units of that name and kind the one
// that begins nearest the symbol's line; none for other symbols.
std::optional<std::string> unitHeadNamed(const syntax::DesignFile& file, const Symbol& symbol, std::int64_t cursorLine);

}  // namespace corvane::services
