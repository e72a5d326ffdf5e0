#pragma once

// Whether a word of a text is the name that an alias declaration aliases (`push` in `alias
// push_string is push [msg_t, string];`, `t` in `alias u is work.p.t;`), read from the text back
// from the word: the place of the alias's designator, which the references of what the word
// denotes follow to the uses of the alias.

#include <cstddef>
#include <optional>
#include <string_view>

namespace corvane::services {

// Where the designator of the alias declaration whose aliased name ends with the word that begins
// at `begin` of `code` begins; none where the word is no such name, or the alias is written with
// a subtype (`alias hi : bit is b(7);`: an alias of an object) or as an operator symbol.
std::optional<std::size_t> aliasDesignatorBefore(std::string_view code, std::size_t begin);

}  // namespace corvane::services
