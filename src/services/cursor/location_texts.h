#pragma once

// The one-line information text of a cursor location: a fixed label followed by
// the name found there as the source writes it ("Port name: " and the formal's
// identifier), one of the fixed texts "Library import", "Package import" and
// "Instantiation component", or no text for a location about which nothing is
// said. The language server's hover shows it in place of the declaration hover.

#include <optional>
#include <string>
#include <string_view>

#include "services/cursor/cursor_locations.h"

namespace corvane::services {

namespace labels {
inline constexpr std::string_view library = "Library: ";
inline constexpr std::string_view package = "Package: ";
inline constexpr std::string_view symbols = "Symbols: ";
inline constexpr std::string_view libraryImport = "Library import";
inline constexpr std::string_view packageImport = "Package import";
inline constexpr std::string_view architectureName = "Architecture name: ";
inline constexpr std::string_view architectureEntity = "Architecture entity: ";
inline constexpr std::string_view entity = "Entity: ";
inline constexpr std::string_view packageName = "Package name: ";
inline constexpr std::string_view packageBodyName = "Package body name: ";
inline constexpr std::string_view configurationName = "Configuration name: ";
inline constexpr std::string_view instantiationLabel = "Instantiation label: ";
inline constexpr std::string_view instantiationComponent = "Instantiation component";
inline constexpr std::string_view instantiationLibrary = "Instantiation library: ";
inline constexpr std::string_view instantiationEntity = "Instantiation entity: ";
inline constexpr std::string_view instantiationArchitecture = "Instantiation architecture: ";
inline constexpr std::string_view genericName = "Generic name: ";
inline constexpr std::string_view portName = "Port name: ";
inline constexpr std::string_view processLabel = "Process label: ";
inline constexpr std::string_view blockLabel = "Block label: ";
inline constexpr std::string_view ifGenerateLabel = "If generate label: ";
inline constexpr std::string_view forGenerateLabel = "For generate label: ";
inline constexpr std::string_view loopLabel = "Loop label: ";
inline constexpr std::string_view statementLabel = "Statement label: ";
}  // namespace labels

// The text of the location that `contextAt` found (its `inner`); none for a null location.
std::optional<std::string> hoverTextAt(const UnitPartLocation* location);

// A context-clause location always has a text.
std::string contextItemText(const ContextItemLocation& location);

// The concurrent statement under the cursor in a statement part.
std::optional<std::string> hoverTextBuilder(const ArchBodyPartLocation& location);

}  // namespace corvane::services
