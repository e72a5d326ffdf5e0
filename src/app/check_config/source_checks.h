#pragma once

// What the sources tell of the configuration, from one parse of every configured file: the
// libraries they name that it does not list, the packages they use that no configured file
// declares, and the units that several files of one library declare. Each leaves names that
// answer nothing, or answer from one file of several, in the editor.

#include <string>
#include <vector>

#include "app/check_config/check_config_report.h"
#include "services/config/lib_mapping.h"

namespace corvane::app {

struct SourceFindings {
  std::vector<UnconfiguredLibrary> unconfiguredLibraries;  // by name
  std::vector<MissingPackage> missingPackages;             // by library, then package
  std::vector<MissingPackage> missingEntities;             // by library, then entity
  std::vector<DoubledUnit> doubledUnits;                   // in the order of the libraries, then by name
  bool standardDeclared = false;                           // some file of a library `std` declares `standard`
};

// Parses every configured file on every core. A library clause (of a unit's context clause or a
// context declaration) counts when no configured library is named so (compared case-blind), with
// the first place that names it: files in the order of their libraries, then of their paths;
// `work` always stands for the file's own library, and `std` and `ieee` may go unconfigured. A
// use clause of such a clause names a package; it is missing when no file of its library declares
// a unit of that name (`work.p` in the file's own library); so is the entity of an entity
// instantiation in an architecture, at its first place. A doubled unit's files come in the
// order in which the servers' tables hold them, the one that answers first; `configDirectory`
// is the project's root, as the servers take it.
SourceFindings checkSources(const std::vector<LibraryFiles>& libraries,
                            const std::vector<services::LibMapping>& mappings, const std::string& configDirectory);

}  // namespace corvane::app
