// Registration of the demo sections: each demo_<lib>.cpp defines one section
// with STATSUITE_DEMO(order, lib) { ... } and prints a short worked table.
#pragma once
#include <dlfcn.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace demo {

class Library {
 public:
  explicit Library(void* handle) : handle_(handle) {}
  // The export `name`, typed as the declaration `F` of the public header.
  template <class F>
  F get(const char* name, F /*declared*/) const {
    void* p = dlsym(handle_, name);
    if (!p) throw std::runtime_error(std::string("missing export ") + name);
    return reinterpret_cast<F>(p);
  }

 private:
  void* handle_;
};

using Section = void (*)(const Library&);
bool add(int order, const char* lib, Section section);

}  // namespace demo

// Looks an export up by its plain name with the type of its declaration.
#define DEMO_FN(library, fn) (library).get(#fn, decltype(&fn){})

#define STATSUITE_DEMO_CAT2(a, b) a##b
#define STATSUITE_DEMO_CAT(a, b) STATSUITE_DEMO_CAT2(a, b)
#define STATSUITE_DEMO(order, lib)                                          \
  static void STATSUITE_DEMO_CAT(demo_section_, lib)(const demo::Library&); \
  static const bool STATSUITE_DEMO_CAT(demo_registered_, lib) =             \
      demo::add(order, #lib, &STATSUITE_DEMO_CAT(demo_section_, lib));      \
  static void STATSUITE_DEMO_CAT(demo_section_, lib)(const demo::Library& library)
