/*
 * Collects registered cases in one shared list.
 */
#include "robust.hpp"

namespace robust {
namespace {
std::vector<Entry>& Mutable() {
  // Built on first call, so other files' static initializers may register in any order.
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace
bool Register(const Entry& e) {
  Mutable().push_back(e);
  return true;
}
const std::vector<Entry>& Entries() { return Mutable(); }
}  // namespace robust
