// Reads the exported names of a library from its public header: the
// functions declared there (return type double, short, int or void, the
// name, the parameter list and ';'), comments removed first.  The linker's
// version script is generated from the header by the same rule
// (cmake/export_map.cmake), so these are the names the library must export.
#pragma once
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace host {

// The header text without its /* */ and // comments (each replaced by a space).
inline std::string WithoutComments(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "/*") == 0) {
      const size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
      out += ' ';
    } else if (text.compare(i, 2, "//") == 0) {
      const size_t end = text.find('\n', i);
      i = end == std::string::npos ? text.size() : end;
      out += ' ';
    } else {
      out += text[i++];
    }
  }
  return out;
}

inline bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The names of the functions declared in the header at `header_path`, in
// header order (an empty list when the file cannot be read).
inline std::vector<std::string> ExportNames(const std::string& header_path) {
  std::ifstream in(header_path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string code = WithoutComments(buffer.str());
  std::vector<std::string> names;
  auto skip_space = [&](size_t p) {
    while (p < code.size() && std::isspace(static_cast<unsigned char>(code[p]))) ++p;
    return p;
  };
  size_t i = 0;
  while (i < code.size()) {
    if (!IsWordChar(code[i])) {
      ++i;
      continue;
    }
    size_t e = i;
    while (e < code.size() && IsWordChar(code[e])) ++e;
    const std::string word = code.substr(i, e - i);
    const size_t next = e;
    i = e;
    if (word != "double" && word != "short" && word != "int" && word != "void") continue;
    size_t p = skip_space(next);
    if (p == next) continue;  // the type must be followed by white space
    size_t n = p;
    while (n < code.size() && IsWordChar(code[n])) ++n;
    if (n == p || std::isdigit(static_cast<unsigned char>(code[p]))) continue;
    size_t q = skip_space(n);
    if (q >= code.size() || code[q] != '(') continue;
    const size_t close = code.find(')', q);
    if (close == std::string::npos || code.find(';', q) < close) continue;
    const size_t semi = skip_space(close + 1);
    if (semi >= code.size() || code[semi] != ';') continue;
    const std::string name = code.substr(p, n - p);
    bool seen = false;
    for (const auto& s : names) seen = seen || s == name;
    if (!seen) names.push_back(name);
    i = semi + 1;
  }
  return names;
}

// The public header of library `lib` in the source tree `srcdir`.
inline std::string HeaderPath(const std::string& srcdir, const std::string& lib) {
  return srcdir + "/include/statsuite/" + lib + ".h";
}

// Reports, on stderr after `prefix`, a header of `lib` that declares no
// function and every declared export missing from `covered` ("export X has
// no <what>"); returns the number of problems reported.
inline int ReportUncovered(const char* prefix, const std::string& srcdir, const std::string& lib,
                           const std::set<std::string>& covered, const char* what) {
  int problems = 0;
  const std::string header = HeaderPath(srcdir, lib);
  const auto names = ExportNames(header);
  if (names.empty()) {
    std::fprintf(stderr, "%s%s: no functions declared in %s\n", prefix, lib.c_str(),
                 header.c_str());
    ++problems;
  }
  for (const auto& name : names) {
    if (!covered.count(name)) {
      std::fprintf(stderr, "%s%s: export %s has no %s\n", prefix, lib.c_str(), name.c_str(), what);
      ++problems;
    }
  }
  return problems;
}

}  // namespace host
