// The battery's registry of calls, filled by the BATTERY definitions.
#include "battery.hpp"

namespace battery {
namespace {
std::vector<Entry>& Mutable() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace
bool Register(const char* lib, const char* name, Call call) {
  Mutable().push_back({lib, name, call});
  return true;
}
const std::vector<Entry>& Entries() { return Mutable(); }
}  // namespace battery
