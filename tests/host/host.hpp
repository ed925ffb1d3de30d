// The host side of the suite-wide load check: a library's host_probe.cpp
// defines host_probe(), which looks up one export by name and calls it.
#pragma once
#include <dlfcn.h>

#include <cmath>
#include <cstdio>

namespace host {

// Looks up `name` in `handle` with the type of the declared export `F`.
template <class F>
F lookup(void* handle, const char* name, F /*declared*/) {
  return reinterpret_cast<F>(dlsym(handle, name));
}

inline bool near(double got, double want, double tol, const char* what) {
  if (std::fabs(got - want) <= tol) return true;
  std::fprintf(stderr, "%s: got %.12g, want %.12g (tolerance %g)\n", what, got, want, tol);
  return false;
}

}  // namespace host

// Calls one export of the library behind `handle`; returns true on success.
bool host_probe(void* handle);

// Looks up the export `fn` (declared in the library's public header) by its
// plain name: auto f = HOST_LOOKUP(handle, NormalDistribution);
#define HOST_LOOKUP(handle, fn) host::lookup((handle), #fn, decltype(&fn){})
