#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "syntax/arena.h"
#include "syntax/names.h"

namespace corvane::parser {

// The name (a call with its arguments, a selection, ...) that begins at byte `offset` of `text`,
// read alone as the parser reads names in expressions; none where no name begins there or where
// reading it meets an error. Its nodes live in `arena`, its texts are views of `text`. With
// `signature`, a signature that follows the name (`f [integer return bit]`, as an alias names a
// subprogram) is read into it too; it stays null without one.
std::optional<syntax::Name> readNameAt(std::string_view text, uint32_t offset, syntax::Arena& arena,
                                       const syntax::Signature** signature = nullptr);

}  // namespace corvane::parser
