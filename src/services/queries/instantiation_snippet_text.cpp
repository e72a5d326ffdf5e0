/*
 * `entitySnippetText` writes the whole instantiation, and `entitySnippetLabel` cuts the list label
 * back out of its first line, so both rely on the same placeholder architecture constant.
 */
#include "services/queries/instantiation_snippet_text.h"

namespace corvane::services {
namespace {

constexpr std::string_view kPlaceholderArchitecture = "(_arch)";

// `first` belongs to the caller and lasts through a whole map, so the comma is also set between
// names of separate declarations: `a, b` followed by `c` gives three associations and two commas.
void appendAssociations(std::string& out, const syntax::List<std::string_view>& names, bool& first) {
  for (std::string_view name : names) {
    if (!first) out += ",\n";
    first = false;
    out += '\t';
    out += name;
    out += " => _val";
  }
}

}  // namespace

std::string entitySnippetText(std::string_view library, const syntax::Entity& entity) {
  std::string_view name = entity.entityName.value;
  std::string text;
  text.reserve(64);
  text.append(name).append("_inst: entity ").append(library).append(".").append(name);
  text.append(kPlaceholderArchitecture).append("\n");
  if (const auto& generics = entity.entityGenerics.value) {
    text += "generic map (\n";
    bool first = true;
    for (const auto& generic : generics.value) {
      if (const auto* object = std::get_if<syntax::GenericConstant>(&generic.value)) {
        appendAssociations(text, object->object.names, first);
      }
    }
    text += "\n)\n";
  }
  if (const auto& ports = entity.entityPorts.value) {
    text += "port map (\n";
    bool first = true;
    for (const auto& port : ports.value) appendAssociations(text, port.value.names, first);
    text += "\n)";
  }
  // Closes the statement whichever maps were written; with no port map it stands on a line of its
  // own.
  text += ';';
  return text;
}

// The result is a view into `snippetText`, which must outlive it. Text without a line break is
// taken as one line.
std::string_view entitySnippetLabel(std::string_view snippetText) {
  std::string_view line = snippetText.substr(0, snippetText.find('\n'));
  if (line.ends_with(kPlaceholderArchitecture)) line.remove_suffix(kPlaceholderArchitecture.size());
  return line;
}

}  // namespace corvane::services
