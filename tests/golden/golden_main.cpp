// golden LIBDIR SRCDIR (--check | --write) TABLEDIR LIB...
//
// Runs the golden cases of each library through its shipped shared object
// and compares every recorded output with TABLEDIR/<lib>.txt (--check), or
// writes those files anew (--write, to change the table on purpose).
// --check fails on any output that differs, is missing or is new, naming
// export, case and output with the old and the new value; both modes fail
// when an export of the library has no golden case.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "export_list.hpp"
#include "golden.hpp"

namespace golden {
namespace {
// The vector is a local static, so it is built on first use. Register runs during static
// initialisation of other source files, whose order is not fixed, and a namespace-scope vector
// might not exist yet.
std::vector<Entry>& Mutable() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace
// The result is always true; it only gives the GOLDEN macro a value with which to initialise a
// static variable. The two names are kept as pointers, so they must outlive the table, as string
// literals do.
bool Register(const char* lib, const char* name, Call call) {
  Mutable().push_back({lib, name, call});
  return true;
}
const std::vector<Entry>& Entries() { return Mutable(); }

// %a writes the exact bits of a finite double, so comparing these strings compares the values
// without rounding.
std::string Recorder::Hex(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", v);
  return buf;
}
// 17 significant digits are enough to identify a double. This text is for readers; --check decides
// on the hex text alone.
std::string Recorder::Dec(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}
}  // namespace golden

namespace {

using Key = std::tuple<std::string, std::string, std::string, long>;

// This must stay an array: Split takes its length from sizeof, 4 bytes with the terminating zero,
// hence the - 1 there. A pointer would give the wrong length.
const char kSeparator[] = " | ";

std::string Format(const golden::Line& l) {
  return l.export_name + kSeparator + l.case_name + kSeparator + l.output + kSeparator +
         std::to_string(l.index) + kSeparator + l.hex + kSeparator + l.decimal;
}

// The result has at least one element, and the text after the last separator is kept even when
// empty. Six fields therefore mean exactly five separators.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = line.find(kSeparator, start);
    if (at == std::string::npos) {
      parts.push_back(line.substr(start));
      return parts;
    }
    parts.push_back(line.substr(start, at - start));
    start = at + sizeof kSeparator - 1;
  }
}

std::string Describe(const Key& k) {
  return std::get<0>(k) + " / " + std::get<1>(k) + " / " + std::get<2>(k) + "[" +
         std::to_string(std::get<3>(k)) + "]";
}

// A NaN matches a NaN of either sign: whether 0/0 gives +nan or -nan
// depends on the optimiser folding it, and no result's meaning does.
bool IsNaN(const std::string& hex) { return hex == "nan" || hex == "-nan"; }

struct Value {
  std::string hex, decimal;
};

// Reads a table file; returns false (with a message) on a malformed line.
bool ReadTable(const std::string& path, std::map<Key, Value>& table) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "golden: cannot read %s (write it with --write)\n", path.c_str());
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Skipped lines are counted all the same, so the number in an error message matches the line
    // in the file.
    if (line.empty() || line[0] == '#') continue;
    const auto p = Split(line);
    if (p.size() != 6) {
      std::fprintf(stderr, "golden: %s:%d: expected 6 fields\n", path.c_str(), number);
      return false;
    }
    // If a key occurs twice in the file, the later row replaces the earlier one.
    table[{p[0], p[1], p[2], std::stol(p[3])}] = {p[4], p[5]};
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Six counts the program name, the four fixed arguments and at least one library.
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s LIBDIR SRCDIR (--check | --write) TABLEDIR LIB...\n", argv[0]);
    return 2;
  }
  const std::string libdir = argv[1], srcdir = argv[2], mode = argv[3], tabledir = argv[4];
  if (mode != "--check" && mode != "--write") {
    std::fprintf(stderr, "golden: unknown mode %s\n", mode.c_str());
    return 2;
  }
  // Counts every kind of failure: exceptions, uncovered exports, bad or repeated names, unreadable
  // tables and differing rows. Nonzero makes either mode exit with 1; usage errors exit with 2.
  int problems = 0;
  long outputs = 0, cases_checked = 0;
  std::set<std::string> changed_exports;
  for (int a = 5; a < argc; ++a) {
    const std::string lib = argv[a];
    const std::string path = libdir + "/lib" + lib + ".so";
    // RTLD_NOW makes unresolved symbols fail here and not in the middle of a case. RTLD_LOCAL
    // keeps the symbols of one library from satisfying those of the next one loaded.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "golden: cannot load %s: %s\n", path.c_str(), dlerror());
      return 1;
    }
    const battery::Library library(handle);

    std::set<std::string> covered;
    std::vector<golden::Line> lines;
    // At this point covered must hold golden exports only, since the next loop uses it to skip
    // them. Battery exports are added further down, once both loops have run.
    for (const auto& e : golden::Entries())
      if (lib == e.lib) covered.insert(e.name);
    // An export without golden cases of its own is pinned by its battery
    // call, output by output.
    for (const auto& e : battery::Entries()) {
      if (lib != e.lib || covered.count(e.name)) continue;
      battery::Output out;
      try {
        e.call(library, out);
      } catch (const std::exception& ex) {
        std::fprintf(stderr, "golden: %s: %s\n", e.name, ex.what());
        ++problems;
      }
      long index = 0;
      for (const auto& v : out.Values()) {
        // The text is expected as hex, tab, decimal. Without a tab, find returns npos and npos + 1
        // wraps to 0, so both columns receive the whole text.
        const size_t tab = v.find('\t');
        lines.push_back(
            {e.name, "battery call", "value", index++, v.substr(0, tab), v.substr(tab + 1)});
      }
    }
    for (const auto& e : golden::Entries()) {
      if (lib != e.lib) continue;
      // The recorder lives outside the try block, so rows recorded before an exception are still
      // taken over below.
      golden::Recorder rec(e.name);
      try {
        e.call(library, rec);
      } catch (const std::exception& ex) {
        std::fprintf(stderr, "golden: %s: %s\n", e.name, ex.what());
        ++problems;
      }
      lines.insert(lines.end(), rec.Lines().begin(), rec.Lines().end());
    }
    // A battery call counts as coverage too, so an export is reported only if it has neither kind
    // of entry.
    for (const auto& e : battery::Entries())
      if (lib == e.lib) covered.insert(e.name);
    problems += host::ReportUncovered("golden: ", srcdir, lib, covered, "golden case");

    // The map is sorted by key and serves the comparison and the search for duplicates. The vector
    // keeps the recording order, which is the order --write puts in the file.
    std::map<Key, Value> now;
    std::set<std::pair<std::string, std::string>> cases;
    for (const auto& l : lines) {
      const Key k{l.export_name, l.case_name, l.output, l.index};
      // A '|' inside a name could be taken for a separator when the table is read back, so it is
      // refused before anything is written or compared.
      for (const auto* field : {&l.case_name, &l.output})
        if (field->empty() || field->find('|') != std::string::npos) {
          std::fprintf(stderr, "golden: %s: empty name or '|' in \"%s\"\n", Describe(k).c_str(),
                       field->c_str());
          ++problems;
        }
      // emplace keeps the first value when the key exists already, so a repeated case is reported
      // and does not overwrite the earlier one.
      if (!now.emplace(k, Value{l.hex, l.decimal}).second) {
        std::fprintf(stderr, "golden: %s recorded twice (give the cases distinct names)\n",
                     Describe(k).c_str());
        ++problems;
      }
      cases.insert({l.export_name, l.case_name});
    }
    outputs += static_cast<long>(lines.size());
    cases_checked += static_cast<long>(cases.size());

    const std::string table_path = tabledir + "/" + lib + ".txt";
    // The file is written even if problems were counted above; the exit status still reports them.
    if (mode == "--write") {
      std::ofstream out(table_path);
      out << "# Golden digits of lib" << lib << ": export | case | output | index | "
          << "value (%a) | value (%.17g).\n"
          << "# Generated by tests/golden/regenerate.sh from tests/golden/cases/" << lib
          << ".cpp; a change here is a change of the library's results.\n";
      for (const auto& l : lines) out << Format(l) << '\n';
      if (!out) {
        std::fprintf(stderr, "golden: cannot write %s\n", table_path.c_str());
        ++problems;
      }
      continue;
    }

    std::map<Key, Value> table;
    // An unreadable table counts as one problem and the remaining libraries are still checked.
    if (!ReadTable(table_path, table)) {
      ++problems;
      continue;
    }
    // This pass finds new and changed rows. Rows that exist only in the table cannot show up here,
    // so the loop after it looks from the other side.
    for (const auto& [k, v] : now) {
      const auto it = table.find(k);
      if (it == table.end()) {
        std::printf("NEW      %s = %s (%s)\n", Describe(k).c_str(), v.hex.c_str(),
                    v.decimal.c_str());
      } else if (it->second.hex != v.hex && !(IsNaN(it->second.hex) && IsNaN(v.hex))) {
        std::printf("CHANGED  %s from %s (%s) to %s (%s)\n", Describe(k).c_str(),
                    it->second.hex.c_str(), it->second.decimal.c_str(), v.hex.c_str(),
                    v.decimal.c_str());
      } else {
        // Matching rows leave here, so the two lines below the branches count only NEW and CHANGED
        // ones.
        continue;
      }
      ++problems;
      changed_exports.insert(lib + ":" + std::get<0>(k));
    }
    for (const auto& [k, v] : table) {
      if (now.count(k)) continue;
      std::printf("MISSING  %s (was %s (%s))\n", Describe(k).c_str(), v.hex.c_str(),
                  v.decimal.c_str());
      changed_exports.insert(lib + ":" + std::get<0>(k));
      ++problems;
    }
  }
  if (mode == "--write") {
    std::printf("golden: wrote %ld outputs of %ld cases\n", outputs, cases_checked);
    return problems ? 1 : 0;
  }
  if (problems) {
    std::printf("golden: %d differences; exports affected:", problems);
    for (const auto& e : changed_exports) std::printf(" %s", e.c_str());
    std::printf(
        "\n(if the change is intended, run tests/golden/regenerate.sh and say in the "
        "commit message which outputs moved and why)\n");
    return 1;
  }
  std::printf("golden: %ld outputs of %ld cases match the table\n", outputs, cases_checked);
  return 0;
}
