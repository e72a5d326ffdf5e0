/*
 * Parses the configured files and collects the library names that no configured library answers
 * to. Each library's files are sorted and sent in one parse request; the results are then walked
 * in request order, and the first clause to name a library fixes the place reported for it. The
 * map of first places is shared by the whole walk and compared with the configured names only once
 * it is complete.
 */
#include "app/check_config/unconfigured_libraries.h"

#include <algorithm>
#include <map>
#include <set>

#include "services/project/project_parse.h"
#include "services/project/source_discovery.h"
#include "services/project/source_key.h"
#include "parser/lexical/name_key.h"

namespace corvane::app {
namespace {

using services::LibraryParse;

struct Named {
  std::string file;
  syntax::SourcePos place;
};

void noteLibraryClauses(const syntax::List<syntax::Spanned<syntax::ContextItem>>& items, const std::string& file,
                        std::map<std::string, Named>& first) {
  for (const syntax::Spanned<syntax::ContextItem>& item : items) {
    const auto* library = std::get_if<syntax::LibTop>(&item.value);
    if (library == nullptr) continue;
    // emplace leaves an existing entry alone, so the order of the calls decides which place is
    // kept; an assignment would keep the last one.
    for (const syntax::Spanned<std::string_view>& name : library->library.libraryNames)
      first.emplace(parser::nameKey(name.value), Named{file, name.start});
  }
}

}  // namespace

std::vector<UnconfiguredLibrary> unconfiguredLibraries(const std::vector<LibraryFiles>& libraries) {
  std::set<std::string> configured = {"work", "std", "ieee"};
  std::vector<services::LibraryPaths> request;
  for (const LibraryFiles& library : libraries) {
    configured.insert(parser::nameKey(library.name));
    std::vector<std::string> files = library.files;
    std::sort(files.begin(), files.end());
    request.push_back({library.name, std::move(files)});
  }
  // Keys relative to the working directory, so that each place names a file as the report does.
  std::vector<LibraryParse> parsed = services::parseFileQuiet(services::SourceKeys("."), request);
  std::map<std::string, Named> first;
  for (const services::LibraryPaths& library : request) {
    auto found = std::find_if(parsed.begin(), parsed.end(),
                              [&](const LibraryParse& p) { return p.library == library.library; });
    if (found == parsed.end()) continue;
    std::map<std::string, const services::ParseResultPtr*> byFile;
    // Puts the results in path order, whatever order the parse returned them in. The map points
    // into `parsed`, which must stay unchanged while it is used.
    for (const auto& [file, result] : found->files) byFile.emplace(file, &result);
    for (const auto& [file, result] : byFile) {
      // A file without a parse result adds no names.
      if (*result == nullptr) continue;
      for (const syntax::Spanned<syntax::Top>& top : (*result)->designFile) {
        noteLibraryClauses(top.value.contextClause.value, file, first);
        if (const auto* context = std::get_if<syntax::ContextTop>(&top.value.designUnit.value))
          noteLibraryClauses(context->context.contextItems, file, first);
      }
    }
  }
  std::vector<UnconfiguredLibrary> missing;
  for (const auto& [name, named] : first)
    if (!configured.contains(name))
      missing.push_back({name, named.file, {named.place.line, named.place.col}});
  return missing;
}

}  // namespace corvane::app
