/*
 * Turns a cursor location, a nest of variants, into a label followed by a name. hoverTextAt splits
 * context clauses from design units; contextItemText and designUnitText then pick the text for the
 * part found. Architecture, block and generate bodies lead back into hoverTextBuilder, so the
 * innermost statement supplies the text. At each level a null `inner` means that nothing more
 * exact was found: mostly that gives no text, while context clauses fall back to a fixed one.
 */
#include "services/cursor/location_texts.h"

#include "services/symbols/written_name.h"
#include "syntax/printer/layout.h"
#include "syntax/printer/words.h"

namespace corvane::services {
namespace {

using Text = std::optional<std::string>;

std::string labelled(std::string_view label, std::string_view name) {
  std::string text;
  text.reserve(label.size() + name.size());
  text += label;
  text += name;
  return text;
}

// For names the source may omit: without one there is no text at all, rather than a bare label
// such as "Process label: ".
Text labelledIfPresent(std::string_view label, const syntax::Opt<std::string_view>& name) {
  if (!name) return std::nullopt;
  return labelled(label, *name);
}

// The formal's identifier only, never its suffixes; an extended one with its backslashes.
Text mapText(std::string_view label, const MapContext& context) {
  // With no association found in the map there is no formal to name.
  if (!context.inner) return std::nullopt;
  return labelled(label, writtenName(context.inner->objectName));
}

// The item is printed from the syntax tree, unlike the other names, which are taken over as
// strings.
std::string symbolsText(const syntax::NameRoot& item) {
  return labelled(labels::symbols,
                  syntax::printer::render(syntax::printer::printNameRoot(item), syntax::printer::narrowPage));
}

// Only a body location leads on to a nested statement; any other alternative of the generate part
// has no text. The call to hoverTextBuilder closes a recursion that goes one nesting level deeper
// each time.
Text generatePartText(const GeneratePartLocation& location) {
  const auto* body = std::get_if<GenerateBodyLocation>(&location);
  if (body == nullptr || !body->context.inner) return std::nullopt;
  return hoverTextBuilder(*body->context.inner);
}

// Shared by if and for generates, whose body locations both carry this context.
Text generateBodyText(const GenerateBodyContext& context) {
  if (!context.inner) return std::nullopt;
  return generatePartText(*context.inner);
}

// The component alternative yields the fixed text without the component's name, so only the two
// maps can end without a text here.
Text instantiationText(const InstPartLocation& part) {
  struct Visitor {
    Text operator()(const InstLabelLocation& l) const { return labelled(labels::instantiationLabel, l.label); }
    Text operator()(const InstComponentLocation&) const { return std::string(labels::instantiationComponent); }
    Text operator()(const InstGenericMapLocation& l) const { return mapText(labels::genericName, l.context); }
    Text operator()(const InstPortMapLocation& l) const { return mapText(labels::portName, l.context); }
  };
  // The cast hands std::visit the variant base of the location type. The visitor has no catch-all,
  // so a new alternative fails to compile until it gets an overload.
  return std::visit(Visitor{}, static_cast<const InstPartLocation::variant&>(part));
}

// Library and architecture are optional in the location and give no text when absent; label and
// entity are plain names and always give one.
Text entityInstantiationText(const EntityInstPartLocation& part) {
  struct Visitor {
    Text operator()(const EntityInstLabelLocation& l) const { return labelled(labels::instantiationLabel, l.label); }
    Text operator()(const EntityInstLibLocation& l) const {
      return labelledIfPresent(labels::instantiationLibrary, l.library);
    }
    Text operator()(const EntityInstEntityLocation& l) const { return labelled(labels::instantiationEntity, l.entity); }
    Text operator()(const EntityInstArchLocation& l) const {
      return labelledIfPresent(labels::instantiationArchitecture, l.architecture);
    }
    Text operator()(const EntityInstGenericMapLocation& l) const { return mapText(labels::genericName, l.context); }
    Text operator()(const EntityInstPortMapLocation& l) const { return mapText(labels::portName, l.context); }
  };
  return std::visit(Visitor{}, static_cast<const EntityInstPartLocation::variant&>(part));
}

// On a process label inside a block's body the answer is "Process label: " with that name; the
// block's own label shows only when the cursor is on it.
Text blockText(const BlockPartLocation& part) {
  if (const auto* label = std::get_if<BlockLabelLocation>(&part)) return labelled(labels::blockLabel, label->label);
  if (const auto* body = std::get_if<BlockBodyLocation>(&part); body && body->context.inner)
    return hoverTextBuilder(*body->context.inner);
  return std::nullopt;
}

// Serves if and for generates, which differ only in their types and label text. Whatever is not
// the label is taken to be the body: std::get throws std::bad_variant_access for a third
// alternative, so Part must have just these two.
template <class LabelLocation, class BodyLocation, class Part>
Text generateStatementText(std::string_view label, const Part& part) {
  if (const auto* l = std::get_if<LabelLocation>(&part)) return labelled(label, l->label);
  return generateBodyText(std::get<BodyLocation>(part).context);
}

// Tries architecture, entity and package in turn and takes the rest to be a package body. Only an
// architecture leads further down, into its statements; the other three give a text for their name
// alone.
Text designUnitText(const DesignUnitKindLocation& location) {
  if (const auto* arch = std::get_if<ArchLocation>(&location)) {
    if (!arch->context.inner) return std::nullopt;
    const ArchPartLocation& part = *arch->context.inner;
    if (const auto* name = std::get_if<ArchNameLocation>(&part)) return labelled(labels::architectureName, name->name);
    if (const auto* entity = std::get_if<ArchEntityLocation>(&part))
      return labelled(labels::architectureEntity, entity->entityName);
    // A body in which no statement was found falls through to the empty result below.
    if (const auto* body = std::get_if<ArchBodyLocation>(&part); body && body->context.inner)
      return hoverTextBuilder(*body->context.inner);
    return std::nullopt;
  }
  if (const auto* entity = std::get_if<EntityLocation>(&location)) {
    if (!entity->context.inner) return std::nullopt;
    if (const auto* name = std::get_if<EntityNameLocation>(entity->context.inner.get()))
      return labelled(labels::entity, name->name);
    return std::nullopt;
  }
  if (const auto* package = std::get_if<PackageLocation>(&location)) {
    // The pointer is tested before get_if because `inner` itself may be null; both cases end as a
    // null `name`.
    const auto* name = package->context.inner ? std::get_if<PackageNameLocation>(package->context.inner.get()) : nullptr;
    return name ? labelled(labels::packageName, name->name) : Text{};
  }
  const auto& body = std::get<PackageBodyLocation>(location);
  const auto* name = body.context.inner ? std::get_if<PackageBodyNameLocation>(body.context.inner.get()) : nullptr;
  return name ? labelled(labels::packageBodyName, name->name) : Text{};
}

}  // namespace

// Every path returns a string: where the exact part is not known, the fixed import text stands in.
// In `use ieee.numeric_std.all` the first two parts give "Library: ieee" and "Package:
// numeric_std", and the third gives "Symbols: " with the item as printed.
std::string contextItemText(const ContextItemLocation& location) {
  if (const auto* library = std::get_if<LibLocation>(&location)) {
    if (!library->context.inner) return std::string(labels::libraryImport);
    return labelled(labels::library, *library->context.inner);
  }
  const auto& use = std::get<UseLocation>(location);
  if (!use.context.inner) return std::string(labels::packageImport);
  const UseClauseLocation& part = *use.context.inner;
  if (const auto* lib = std::get_if<UseLibLocation>(&part)) return labelled(labels::library, lib->library);
  if (const auto* package = std::get_if<Use2Location>(&part)) return labelled(labels::package, package->package);
  const auto& item = std::get<Use3Location>(part);
  // A location in the third part may come without its item, and then reads like a use clause with
  // no part found.
  if (item.item == nullptr) return std::string(labels::packageImport);
  return symbolsText(*item.item);
}

// Entry for one concurrent statement, also called again for statements nested in blocks and
// generates. Procedure calls, configuration instantiations and case generates deliberately have
// overloads that return no text, since std::visit needs one for each alternative.
std::optional<std::string> hoverTextBuilder(const ArchBodyPartLocation& location) {
  struct Visitor {
    Text operator()(const ArchBodyProcedureCallLocation&) const { return std::nullopt; }
    Text operator()(const ArchBodyInstantiationLocation& l) const {
      return l.context.inner ? instantiationText(*l.context.inner) : std::nullopt;
    }
    Text operator()(const ArchBodyEntityInstantiationLocation& l) const {
      return l.context.inner ? entityInstantiationText(*l.context.inner) : std::nullopt;
    }
    Text operator()(const ArchBodyConfigurationInstantiationLocation&) const { return std::nullopt; }
    Text operator()(const ArchBodyCaseGenerateLocation&) const { return std::nullopt; }
    Text operator()(const ArchBodyProcessLocation& l) const {
      if (!l.context.inner) return std::nullopt;
      // The label is the only alternative accepted here; std::get throws on another. A process
      // without a label gives no text.
      return labelledIfPresent(labels::processLabel, std::get<ProcessLabelLocation>(*l.context.inner).label);
    }
    Text operator()(const ArchBodyBlockLocation& l) const {
      return l.context.inner ? blockText(*l.context.inner) : std::nullopt;
    }
    Text operator()(const ArchBodyIfGenerateLocation& l) const {
      if (!l.context.inner) return std::nullopt;
      return generateStatementText<IfGenerateLabelLocation, IfGenerateBodyLocation>(labels::ifGenerateLabel,
                                                                                   *l.context.inner);
    }
    Text operator()(const ArchBodyForGenerateLocation& l) const {
      if (!l.context.inner) return std::nullopt;
      return generateStatementText<ForGenerateLabelLocation, ForGenerateBodyLocation>(labels::forGenerateLabel,
                                                                                     *l.context.inner);
    }
  };
  return std::visit(Visitor{}, static_cast<const ArchBodyPartLocation::variant&>(location));
}

// A null location and a null `inner` are both ordinary input and give no text. What is not a
// context clause must be a design unit, or std::get throws.
std::optional<std::string> hoverTextAt(const UnitPartLocation* location) {
  if (location == nullptr) return std::nullopt;
  if (const auto* clause = std::get_if<ContextLocation>(location)) {
    if (!clause->context.inner) return std::nullopt;
    return contextItemText(*clause->context.inner);
  }
  const auto& unit = std::get<DesignUnitLocation>(*location);
  if (!unit.context.inner) return std::nullopt;
  return designUnitText(*unit.context.inner);
}

}  // namespace corvane::services
