// Reads the exported names of a linker version script: the identifiers
// ending in ';' between "global:" and "local:".
#pragma once
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace host {

inline std::vector<std::string> ExportNames(const std::string& map_path) {
  std::ifstream map(map_path);
  std::vector<std::string> names;
  std::string line;
  bool global = false;
  while (std::getline(map, line)) {
    if (line.find("global:") != std::string::npos) { global = true; continue; }
    if (line.find("local:") != std::string::npos) break;
    if (!global) continue;
    size_t b = 0;
    while (b < line.size() && std::isspace(static_cast<unsigned char>(line[b]))) ++b;
    size_t e = b;
    while (e < line.size() && (std::isalnum(static_cast<unsigned char>(line[e])) || line[e] == '_')) ++e;
    if (e > b && e < line.size() && line[e] == ';') names.push_back(line.substr(b, e - b));
  }
  return names;
}

}  // namespace host
