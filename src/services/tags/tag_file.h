#pragma once

// The fixed texts the tag producers share, and the sink that gathers the tag lines of one parsed
// file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/config/tag_kinds.h"
#include "services/tags/tag_line.h"
#include "syntax/spanned.h"
#include "syntax/list.h"

namespace corvane::services {

// Scope prefixes: each is a whole extension field with its own tab, followed by a name.
inline constexpr std::string_view kArchitectureScope = "\tarchitecture:";
inline constexpr std::string_view kProcessScope = "\tprocess:";
inline constexpr std::string_view kPackageScope = "\tpackage:";
inline constexpr std::string_view kPackageBodyScope = "\tpackagebody:";
inline constexpr std::string_view kTypeScope = "\ttype:";

inline constexpr std::string_view kUnnamedProcess = "Unnamed process";
inline constexpr std::string_view kOfEntity = "of entity ";
inline constexpr std::string_view kOfComponent = "of component ";
inline constexpr std::string_view kSignalSignatureStart = ": ";

// The letter of a kind, the one that selects it, from its switch.
constexpr char kindLetter(bool TagKindConfig::*field) {
  for (const TagKindSwitch& kind : kTagKindSwitches)
    if (kind.field == field) return kind.letter;
  return '?';
}

// The enabled kinds of a run and the tag lines of one file, in production order.
class TagFile {
 public:
  TagFile(const TagKindConfig& kinds, const std::string& path, std::vector<std::string>& lines)
      : kinds(kinds), fileName_(tagFileName(path)), lines_(lines) {}

  const TagKindConfig& kinds;

  void add(std::string_view name, const syntax::SourcePos& position, char kind, std::string_view scope,
           std::optional<std::string_view> signature = std::nullopt) {
    lines_.push_back(formatTagLine(name, fileName_, position.line, kind, scope, signature));
  }

  // One tag per name of a declaration that declares several ("signal a, b : bit;"): a reader of
  // the tags file looks names up one by one, so a joined name would be found under none of them.
  void addEach(syntax::List<std::string_view> names, const syntax::SourcePos& position, char kind,
               std::string_view scope, std::optional<std::string_view> signature = std::nullopt) {
    for (std::string_view name : names) add(name, position, kind, scope, signature);
  }

 private:
  std::string fileName_;
  std::vector<std::string>& lines_;
};

}  // namespace corvane::services
