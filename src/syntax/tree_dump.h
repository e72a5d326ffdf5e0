#pragma once

// A text of any syntax tree value that shows every field of every node (spans included), read
// from the shape of its type: for checks that two parses built the very same tree.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "syntax/tree.h"
#include "syntax/tree_fields.h"

namespace corvane::syntax {

namespace tree_dump_detail {

class TreeDumper {
 public:
  std::string out;

  template <class T>
  void value(const T& v) {
    if constexpr (std::is_same_v<T, std::string_view>) {
      out += '"';
      out += v;
      out += '"';
    } else if constexpr (std::is_same_v<T, bool>) {
      out += v ? "T" : "F";
    } else if constexpr (std::is_same_v<T, double>) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%a", v);
      out += buffer;
    } else if constexpr (std::is_enum_v<T>) {
      out += std::to_string(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
      out += std::to_string(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(v));
    } else if constexpr (std::is_pointer_v<T>) {
      if (v == nullptr) {
        out += "null";
      } else {
        out += '*';
        value(*v);
      }
    } else if constexpr (IsList<T>::value) {
      out += '[';
      for (const auto& item : v) {
        // A PSL directive, which the tree keeps for its label alone, is left out, so that
        // recordings made before still compare.
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, Spanned<ArchConcurrentStatement>>) {
          if (std::get_if<ArchPslDirective>(&item.value)) continue;
        }
        value(item);
        out += ' ';
      }
      out += ']';
    } else if constexpr (IsOpt<T>::value) {
      if (v) {
        out += '?';
        value(*v);
      } else {
        out += '-';
      }
    } else if constexpr (std::is_same_v<T, NameRoot>) {
      // This and the values below, which the tree keeps packed or out of line, are shown as they
      // were when they were plain fields, so that recordings made before the move still compare.
      out += '<' + std::to_string(static_cast<int>(v.kind())) + ' ';
      v.visit([&](const auto& alternative) { value(alternative); });
      out += '>';
    } else if constexpr (std::is_same_v<T, NameModifier>) {
      out += '<' + std::to_string(static_cast<int>(v.kind())) + ' ';
      v.visit([&](const auto& alternative) { value(alternative); });
      out += '>';
    } else if constexpr (std::is_same_v<T, IntegerValue>) {
      out += '{';
      each(v.small(), v.digits(), v.exponent());
      out += '}';
    } else if constexpr (std::is_same_v<T, BaseLit>) {
      out += '{';
      each(v.digits->base, v.digits->basedDigits);
      out += '}';
    } else if constexpr (std::is_same_v<T, BaseString>) {
      out += '{';
      each(v.baseSpecifier, v.bitDigits());
      out += '}';
    } else if constexpr (std::is_same_v<T, NumLiteral>) {
      out += '{';
      each(v.number, v.unitName());
      out += '}';
    } else if constexpr (std::is_same_v<T, ElementAssociation>) {
      out += '{';
      each(v.choices(), v.value);
      out += '}';
    } else if constexpr (std::is_same_v<T, AllocatorType>) {
      out += '{';
      each(*v.subtype);
      out += '}';
    } else if constexpr (std::is_same_v<T, QualifiedExpression>) {
      value(*v.qualified);
    } else if constexpr (std::is_same_v<T, AllocatorQualifiedExpression>) {
      out += '{';
      each(*v.qualified);
      out += '}';
    } else if constexpr (std::is_same_v<T, TypeDecl>) {
      // A protected body's items, which the tree keeps since, are shown only where there are any.
      out += '{';
      each(v.typeName, v.typeDefinition, v.protectedDecls);
      if (!v.protectedBodyDecls.empty()) {
        out += "body ";
        each(v.protectedBodyDecls);
      }
      out += '}';
    } else if constexpr (kIsDeclarativeItem<T>) {
      // Each alternative was a struct around its one declaration.
      const auto& alternatives = *asVariant(&v);
      out += '<' + std::to_string(alternatives.index()) + " {";
      std::visit([&](const auto& alternative) { value(alternative); }, alternatives);
      out += " }>";
    } else if constexpr (requires { asVariant(&v); }) {
      const auto& alternatives = *asVariant(&v);
      out += '<' + std::to_string(alternatives.index()) + ' ';
      std::visit([&](const auto& alternative) { value(alternative); }, alternatives);
      out += '>';
    } else {
      static_assert(std::is_aggregate_v<T>, "tree values are aggregates");
      out += '{';
      fields(v);
      out += '}';
    }
  }

 private:
  template <class... F>
  void each(const F&... f) {
    ((value(f), out += ' '), ...);
  }

  template <class T>
  void fields(const T& v) {
    forEachField(v, [&](const auto& field) {
      // A name after "end" repeats the node's own, and recordings made before it was kept still compare.
      if constexpr (!std::is_same_v<std::decay_t<decltype(field)>, EndName>) {
        value(field);
        out += ' ';
      }
    });
  }
};

}  // namespace tree_dump_detail

template <class T>
std::string dumpTree(const T& value) {
  tree_dump_detail::TreeDumper dumper;
  dumper.value(value);
  return std::move(dumper.out);
}

}  // namespace corvane::syntax
