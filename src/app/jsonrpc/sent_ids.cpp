#include "app/jsonrpc/sent_ids.h"

#include <nlohmann/json.hpp>

#include "app/jsonrpc/out_of_range_numbers.h"
#include "services/json/lone_surrogates.h"

namespace corvane::app::jsonrpc {

namespace {

bool idIsDouble(const nlohmann::json& request) {
  if (!request.is_object()) return false;
  auto id = request.find("id");
  return id != request.end() && id->is_number_float();
}

// Follows the nesting of the text: the members named "id" of the request objects (the top object,
// or the objects directly in the top array) give the texts of their numbers the reader holds as
// doubles.
class IdTextCollector : public nlohmann::json::json_sax_t {
 public:
  // `clamped`, where given, are the texts sent of the numbers that read as the largest double.
  explicit IdTextCollector(SentIds& ids, const std::vector<std::string>* clamped = nullptr)
      : ids_(ids), clamped_(clamped) {}

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t& text) override {
    const std::string* sent = &text;
    if (clamped_ != nullptr && isClampedNumberText(text) && nextClamped_ < clamped_->size())
      sent = &(*clamped_)[nextClamped_++];
    if (atIdOfRequest()) ids_.texts.emplace_back(request_, *sent);
    return value();
  }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(false); }
  bool key(string_t& key) override {
    idNext_ = key == "id";
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Objects directly under the top array are the requests of a batch.
  bool requestDepth() const {
    return (depth_ == 1 && !topIsArray_) || (depth_ == 2 && topIsArray_ && !innerIsArray_);
  }
  bool atIdOfRequest() const { return idNext_ && requestDepth(); }
  bool open(bool array) {
    if (depth_ == 0) topIsArray_ = array;
    if (depth_ == 1) innerIsArray_ = array;
    ++depth_;
    idNext_ = false;
    return true;
  }
  bool close() {
    --depth_;
    return value();
  }
  // A value has ended at the current depth; at the top of a batch, one more element is behind.
  bool value() {
    idNext_ = false;
    if (depth_ == 1 && topIsArray_) ++request_;
    return true;
  }

  SentIds& ids_;
  const std::vector<std::string>* clamped_;
  std::size_t nextClamped_ = 0;
  int depth_ = 0;
  bool topIsArray_ = false;
  bool innerIsArray_ = false;
  bool idNext_ = false;
  std::size_t request_ = 0;
};

}  // namespace

const std::string* SentIds::of(std::size_t request) const {
  for (const auto& [index, text] : texts)
    if (index == request) return &text;
  return nullptr;
}

bool hasDoubleId(const nlohmann::json& value) {
  if (!value.is_array()) return idIsDouble(value);
  for (const nlohmann::json& element : value)
    if (idIsDouble(element)) return true;
  return false;
}

SentIds doubleIdTexts(std::string_view text) {
  SentIds ids;
  IdTextCollector collector(ids);
  if (nlohmann::json::sax_parse(text, &collector)) return ids;
  // A string with a lone surrogate escape, or a number beyond a double's range, stops the reader;
  // the request itself was read with such escapes replaced, which leaves every number's text as
  // it was, and such numbers clamped, whose texts as sent come back in their order.
  std::string repaired(text);
  const bool surrogates = services::replaceLoneSurrogateEscapes(repaired);
  const ClampedNumbers clamped = clampOutOfRangeNumbers(repaired);
  if (!surrogates && !clamped.changed) return ids;
  SentIds again;
  IdTextCollector collectorAgain(again, &clamped.sent);
  nlohmann::json::sax_parse(repaired, &collectorAgain);
  return again;
}

}  // namespace corvane::app::jsonrpc
