/*
 * Checks how the instantiation of an entity or a configuration is split into parts, and which
 * columns each part claims. Well-formed inputs are printed as one string of values and spans, and
 * nothing may be left over, which shows that the closing ";" is consumed although no span covers
 * it. The error cases compare the whole message, so a change in the hints the parser gathers
 * breaks them too.
 */
#include <gtest/gtest.h>

#include "parser/declarations/declaration_text.h"
#include "parser/parse_fixture.h"
#include "parser/concurrent/entity_instantiation.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Start of the expected list where a blank was just read and more white space or a comment could
// follow: "work.cpu x;" fails with it at 1:10, "a.b.c;" at 1:4 without it.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// Each part with its span.
std::string parts(const syntax::EntityInstantiation& e) {
  return optText(e.entityInstLibrary.value) + "@" + span(e.entityInstLibrary) + " " +
         std::string(e.entityInstEntity.value) + "@" + span(e.entityInstEntity) + " " +
         optText(e.entityInstArchitecture.value) + "@" + span(e.entityInstArchitecture) + " " +
         str(e.entityInstGenericMap.value) + "@" + span(e.entityInstGenericMap) + " " +
         str(e.entityInstPortMap.value) + "@" + span(e.entityInstPortMap);
}

TEST(EntityInstantiation, PartsAndSpans) {
  // Spans exclude their end and touch each other. In the first case the library is 1:1-1:6 with
  // its dot, the name 1:6-1:10 with its blank, and the absent architecture is empty at 1:10. A
  // generic map of "<>" prints no value but keeps its span.
  struct Case {
    std::string input;
    std::string parts;
  } cases[] = {
      {"work.cpu port map (a => x);", "work@1:1-1:6 cpu@1:6-1:10 -@1:10-1:10 -@1:10-1:10 (a=>x)@1:10-1:27"},
      {"cpu;", "-@1:1-1:1 cpu@1:1-1:4 -@1:4-1:4 -@1:4-1:4 -@1:4-1:4"},
      {"work.cpu(rtl) generic map (w => 8) port map (a);",
       "work@1:1-1:6 cpu@1:6-1:9 rtl@1:9-1:15 (w=>8)@1:15-1:36 (a)@1:36-1:48"},
      {"work /* c */ . cpu;", "work@1:1-1:16 cpu@1:16-1:19 -@1:19-1:19 -@1:19-1:19 -@1:19-1:19"},
      {"work.g generic map (<>);", "work@1:1-1:6 g@1:6-1:8 -@1:8-1:8 -@1:8-1:24 -@1:24-1:24"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::EntityInstantiation inst;
    EXPECT_EQ(parseEntityInstantiationStatement(in.p, inst), ConsumedOk) << c.input;
    EXPECT_EQ(parts(inst), c.parts) << c.input;
    EXPECT_EQ(in.rest(), "") << c.input;
  }
}

// What follows "configuration": the parts of an entity instantiation but the architecture.
TEST(ConfigurationInstantiation, PartsAndSpans) {
  const auto parts = [](const syntax::ConfigurationInstantiation& c) {
    return optText(c.configurationInstLibrary.value) + "@" + span(c.configurationInstLibrary) + " " +
           std::string(c.configurationInstName.value) + "@" + span(c.configurationInstName) + " " +
           str(c.configurationInstGenericMap.value) + "@" + span(c.configurationInstGenericMap) + " " +
           str(c.configurationInstPortMap.value) + "@" + span(c.configurationInstPortMap);
  };
  // A second dot passes here, unlike in an entity instantiation: "a.b.cfg" keeps "a" and "cfg",
  // and "b" shows just in the name's span 1:3-1:9.
  struct Case {
    std::string input;
    std::string parts;
  } cases[] = {
      {"work.cfg generic map (w => 8) port map (a);", "work@1:1-1:6 cfg@1:6-1:10 (w=>8)@1:10-1:31 (a)@1:31-1:43"},
      {"cfg;", "-@1:1-1:1 cfg@1:1-1:4 -@1:4-1:4 -@1:4-1:4"},
      {"a.b.cfg port map (x => open);", "a@1:1-1:3 cfg@1:3-1:9 -@1:9-1:9 (x=>open)@1:9-1:29"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::ConfigurationInstantiation inst;
    EXPECT_EQ(parseConfigurationInstantiationStatement(in.p, inst), ConsumedOk) << c.input;
    EXPECT_EQ(parts(inst), c.parts) << c.input;
    EXPECT_EQ(in.rest(), "") << c.input;
  }
}

TEST(EntityInstantiation, Errors) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {"work.cpu port map (a => x) generic map (w => 8);",
       std::string("1:28 unexpected 'g' expecting ") + kAfterSpace + "';', or white space "},
      {"a.b.c;", "1:4 unexpected '.' expecting \"generic\", \"port\", '(', or ';' "},
      {"work.;", "1:6 unexpected ';' expecting '\\', '_', or letter "},
      {"work.cpu(rtl;", "1:13 unexpected ';' expecting ')' "},
      {"work.cpu();", "1:10 unexpected ')' expecting '\\', '_', or letter "},
      {"work.cpu port (a => x);", std::string("1:15 unexpected \"(a \" expecting ") + kAfterSpace + "\"map\", or white space "},
      {"work.cpu x;", std::string("1:10 unexpected 'x' expecting ") + kAfterSpace + "\"generic\", \"port\", '(', ';', or white space "},
      {"end;", "1:4 unexpected reserved word \"end\" "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::EntityInstantiation inst;
    // Either kind of failure passes. "end;" is reported at 1:4, behind the word, which is read
    // whole before it is known to be reserved.
    EXPECT_FALSE(isOk(parseEntityInstantiationStatement(in.p, inst))) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
