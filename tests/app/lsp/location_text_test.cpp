#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/lsp/outgoing.h"
#include "app/lsp/protocol_records.h"

namespace {

using namespace corvane::app::lsp;
using corvane::services::Loc;
using corvane::services::NamePlace;

// The locations written straight must be the text of the list built as a value, byte for byte:
// the editor's own URI with characters to escape and bytes that are not UTF-8, places of other
// files between the requested file's (each URI written again where the file changes), a place
// known by its line alone, and no place at all; and a list long enough to be written in pieces,
// whose files change at and between the pieces' bounds. So must the pieces an answer sends, one
// after the other.
TEST(LocationsText, IsTheTextOfTheLocationList) {
  const std::string file = "/p/a.vhd";
  const std::string uri = "file:///p/a\"\\\x01\xff\xc3\xa9.vhd";
  std::vector<Loc> many;
  for (uint32_t i = 0; i < 40000; ++i)
    many.push_back(
        Loc{i % 7 < 3 ? file : "/p/f" + std::to_string(i / 5000) + ".vhd", i + 1, NamePlace{i + 1, i % 90, 4}});
  const std::vector<std::vector<Loc>> cases = {
      {},
      {Loc{file, 3, NamePlace{3, 4, 5}}},
      {Loc{file, 3, NamePlace{3, 4, 5}}, Loc{file, 9, NamePlace{9, 0, 2}}, Loc{"/p/b c.vhd", 12, NamePlace{12, 7, 1}},
       Loc{"/p/b c.vhd", 20, NamePlace{}}, Loc{file, 1234567, NamePlace{1234567, 80, 3}}},
      many,
  };
  for (const std::vector<Loc>& locs : cases) {
    SCOPED_TRACE(locs.size());
    const RequestedDocument requested{file, uri};
    const std::string tree = messageText(locsToLocations(locs, requested));
    EXPECT_EQ(locsToLocationsText(locs, requested), tree);
    std::string joined;
    for (const std::string& piece : locsToLocationsPieces(locs, requested)) joined += piece;
    EXPECT_EQ(joined, tree);
  }
}

}  // namespace
