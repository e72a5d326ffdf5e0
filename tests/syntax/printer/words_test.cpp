/*
 * Checks the small word printers, which turn enum values, name roots and plain text into
 * documents, by rendering them on the wide page. Keywords come out in upper case, while names and
 * text keep the case they were given.
 */
#include "syntax/printer/words.h"

#include <gtest/gtest.h>

#include "tree_fixture.h"

namespace corvane::syntax::printer {
namespace {

using testing::wide;

TEST(PrinterWords, ObjectClassAndName) {
  EXPECT_EQ(wide(printObjectClassAndName({}, "a")), "a");
  EXPECT_EQ(wide(printObjectClassAndName(FormalObject::ConstObj, "a")), "CONSTANT a");
  EXPECT_EQ(wide(printObjectClassAndName({}, "")), "");
  // The space belongs to the class, so it stays even when no name follows.
  EXPECT_EQ(wide(printObjectClassAndName(FormalObject::SignalObj, "")), "SIGNAL ");
}

TEST(PrinterWords, ClassesAndModes) {
  EXPECT_EQ(wide(printFormalObjectClass(FormalObject::SignalObj)), "SIGNAL");
  EXPECT_EQ(wide(printFormalObjectClass(FormalObject::FileObj)), "FILE");
  // This function's result is compared as it is, without rendering.
  EXPECT_EQ(procPortClassWord(ProcPortClass::ProcPortVariable), "VARIABLE");
  EXPECT_EQ(procPortClassWord(ProcPortClass::ProcPortConstant), "CONSTANT");
  EXPECT_EQ(wide(printPortMode(Direction::In)), "IN");
  EXPECT_EQ(wide(printPortMode(Direction::Out)), "OUT");
  EXPECT_EQ(wide(printPortMode(Direction::InOut)), "INOUT");
  EXPECT_EQ(wide(printPortMode(Direction::Buffer)), "BUFFER");
}

TEST(PrinterWords, NameRoots) {
  EXPECT_EQ(wide(printNameRoot(NameRootIdent{"Data_In"})), "Data_In");
  EXPECT_EQ(wide(printNameRoot(NameRootString{"+"})), "\"+\"");
  // The apostrophe is neither doubled nor escaped; the next case shows a code point above ASCII
  // written as UTF-8.
  EXPECT_EQ(wide(printNameRoot(NameRootChar{U'\''})), "'''");
  EXPECT_EQ(wide(printNameRoot(NameRootChar{U'\u00e9'})), "'\xC3\xA9'");
}

TEST(PrinterWords, TextIsKeptAsWritten) {
  EXPECT_TRUE(textToDoc("").empty());
  EXPECT_EQ(wide(textToDoc("MiXed\tcase ")), "MiXed\tcase ");
}

}  // namespace
}  // namespace corvane::syntax::printer
