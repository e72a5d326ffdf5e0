#pragma once

// The text of a ready-made instantiation of an entity: a labelled direct
// entity instantiation with a placeholder architecture and one association
// per generic and per port, each with a placeholder actual.

#include <string>
#include <string_view>

#include "syntax/design_units.h"

namespace corvane::services {

// For entity `counter` of library `work` with generic WIDTH and ports clk, q:
//   counter_inst: entity work.counter(_arch)
//   generic map (
//   <tab>WIDTH => _val
//   )
//   port map (
//   <tab>clk => _val,
//   <tab>q => _val
//   );
// A section is left out when the entity has no such clause. A package generic
// has no plain association to offer, so it is left out of the generic map.
std::string entitySnippetText(std::string_view library, const syntax::Entity& entity);

// The one line that names such a snippet in a list: its label and entity
// ("counter_inst: entity work.counter"), its first line without the placeholder
// architecture. Editors that insert a label, or the text before a parenthesis
// of it, get the start of a valid instantiation.
std::string_view entitySnippetLabel(std::string_view snippetText);

}  // namespace corvane::services
