#include "parser/kernel/parser.h"

namespace corvane::parser {

Res NestingGuard::fail() {
  static const MessageId kTooDeep = internMessage("nesting too deep");
  return p_.failMessage(kTooDeep);
}

}  // namespace corvane::parser
