#include "services/config/config_value.h"

namespace corvane::services {

ConfigValuePtr ConfigValue::null() {
  static const ConfigValuePtr shared(new ConfigValue(ValueKind::Null));
  return shared;
}

ConfigValuePtr ConfigValue::boolean(bool value) {
  auto* v = new ConfigValue(ValueKind::Boolean);
  v->boolean_ = value;
  return ConfigValuePtr(v);
}

ConfigValuePtr ConfigValue::number(std::string text) {
  auto* v = new ConfigValue(ValueKind::Number);
  v->text_ = std::move(text);
  return ConfigValuePtr(v);
}

ConfigValuePtr ConfigValue::string(std::string text) {
  auto* v = new ConfigValue(ValueKind::String);
  v->text_ = std::move(text);
  return ConfigValuePtr(v);
}

ConfigValuePtr ConfigValue::array(std::vector<ConfigValuePtr> elements) {
  auto* v = new ConfigValue(ValueKind::Array);
  v->elements_ = std::move(elements);
  return ConfigValuePtr(v);
}

ConfigValuePtr ConfigValue::object(std::vector<std::pair<std::string, ConfigValuePtr>> members,
                                   std::vector<TextPlace> keyPlaces) {
  std::unique_ptr<ConfigValue> v(new ConfigValue(ValueKind::Object));
  const bool placed = keyPlaces.size() == members.size();
  for (std::size_t i = 0; i < members.size(); ++i) {
    auto& [key, value] = members[i];
    auto [it, inserted] = v->index_.try_emplace(key, v->members_.size());
    if (inserted) {
      v->members_.emplace_back(std::move(key), std::move(value));
      if (placed) v->keyPlaces_.push_back(keyPlaces[i]);
    } else {
      v->members_[it->second].second = std::move(value);
      if (placed) v->keyPlaces_[it->second] = keyPlaces[i];
    }
  }
  return ConfigValuePtr(v.release());
}

ConfigValuePtr ConfigValue::placed(ConfigValuePtr value, std::size_t line, std::size_t column) {
  if (value->line_ == line && value->column_ == column) return value;
  if (value.use_count() == 1) {
    // A value just built is placed where it stands: every value is made non-const by the factories
    // above, and no other owner can see the change.
    auto& own = const_cast<ConfigValue&>(*value);
    own.line_ = line;
    own.column_ = column;
    return value;
  }
  auto copy = std::shared_ptr<ConfigValue>(new ConfigValue(*value));
  copy->line_ = line;
  copy->column_ = column;
  return copy;
}

const ConfigValue* ConfigValue::find(std::string_view key) const {
  if (kind_ != ValueKind::Object) return nullptr;
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : members_[it->second].second.get();
}

TextPlace ConfigValue::keyPlace(std::string_view key) const {
  if (kind_ != ValueKind::Object || keyPlaces_.empty()) return {};
  auto it = index_.find(std::string(key));
  return it == index_.end() ? TextPlace{} : keyPlaces_[it->second];
}

}  // namespace corvane::services
