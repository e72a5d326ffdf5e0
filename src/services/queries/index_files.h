#pragma once

// What the references read of an index as a whole, found once for the latest index asked about
// and kept for the requests after it: a name that every file sees has its uses looked for in
// thousands of files, and a pass over all the rows of a table costs more than the lookups of
// those files' links would. Each part is made when first asked for.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "parser/parse_result.h"
#include "services/index/design_index.h"

namespace corvane::services {

class IndexFiles {
 public:
  // Those of `index`, which the caller holds while it reads them: they point into its rows.
  static std::shared_ptr<const IndexFiles> of(const std::shared_ptr<const Database>& index);

  explicit IndexFiles(const Database& index) : index_(index) {}

  // The parses the index keeps, each once, with its file.
  const std::vector<std::pair<const parser::ParseResult*, const std::string*>>& parses() const;
  // The files of the secondary units of the units that `file` declares: its packages' bodies and
  // its entities' architectures. None for a file that declares neither.
  const std::vector<const std::string*>* secondaryFilesOf(std::string_view file) const;
  // The rows of the packages that declare an instance of a package named `unit` (a key) in their
  // declarative part (`package inner is new work.gp ...`).
  const std::vector<const PackageTable::TableRow*>* packagesInstantiating(const std::string& unit) const;

 private:
  const Database& index_;
  mutable std::once_flag parsesMade_;
  mutable std::vector<std::pair<const parser::ParseResult*, const std::string*>> parses_;
  mutable std::once_flag secondaryMade_;
  mutable std::unordered_map<std::string_view, std::vector<const std::string*>> secondary_;
  mutable std::once_flag instancesMade_;
  mutable std::unordered_map<std::string, std::vector<const PackageTable::TableRow*>> instantiating_;
};

}  // namespace corvane::services
