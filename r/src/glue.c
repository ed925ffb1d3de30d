/* The bridge from R to the statsuite libraries: each library is loaded from
 * the directory R passes (or from the loader's search path when it passes
 * ""), each export is looked up by name, and the call goes through a
 * pointer of its exact C type (exports.h, generated from the headers).
 * Arguments arrive as one list in the C order: scalars as R numbers,
 * arrays as R vectors.  Read-only arrays are passed in place; arrays the
 * function writes are fresh copies, returned to R after the call. */
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

typedef void (*ss_fn)(void);
typedef union {
  double d;
  short s;
  int i;
  void *p;
} ss_arg;

#include "exports.h"

#define SS_MAX_ARGS 16
#define SS_MAX_LIBRARIES 32

typedef struct {
  char library[32];
  char path[4096];
  void *handle;
} ss_loaded;

static ss_loaded loaded[SS_MAX_LIBRARIES];
static int loaded_count = 0;

static void *library_handle(const char *library, const char *libdir) {
  char path[4096];
  if (libdir[0] != '\0')
    snprintf(path, sizeof path, "%s/lib%s.so", libdir, library);
  else
    snprintf(path, sizeof path, "lib%s.so.0", library);
  for (int i = 0; i < loaded_count; i++)
    if (strcmp(loaded[i].library, library) == 0 && strcmp(loaded[i].path, path) == 0)
      return loaded[i].handle;
  void *handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (handle == NULL)
    Rf_error(
        "cannot load %s (%s); set options(statsuite.libdir = ) or the environment "
        "variable STATSUITE_LIBDIR to the directory holding the statsuite libraries",
        path, dlerror());
  if (loaded_count < SS_MAX_LIBRARIES) {
    ss_loaded *slot = &loaded[loaded_count++];
    snprintf(slot->library, sizeof slot->library, "%s", library);
    snprintf(slot->path, sizeof slot->path, "%s", path);
    slot->handle = handle;
  }
  return handle;
}

static const ss_export *find_export(const char *library, const char *name) {
  for (int i = 0; i < SS_EXPORT_COUNT; i++)
    if (strcmp(ss_exports[i].library, library) == 0 && strcmp(ss_exports[i].name, name) == 0)
      return &ss_exports[i];
  Rf_error("lib%s has no export %s", library, name);
  return NULL;
}

static ss_fn resolve(const ss_export *e, const char *libdir) {
  void *handle = library_handle(e->library, libdir);
  union {
    void *object;
    ss_fn function;
  } sym;
  dlerror();
  sym.object = dlsym(handle, e->name);
  if (sym.object == NULL) Rf_error("lib%s does not export %s", e->library, e->name);
  return sym.function;
}

static const char *string_arg(SEXP s, const char *what) {
  if (!Rf_isString(s) || XLENGTH(s) != 1 || STRING_ELT(s, 0) == NA_STRING)
    Rf_error("%s must be a single string", what);
  return CHAR(STRING_ELT(s, 0));
}

/* A read or written double array: never a zero-length vector's dummy
 * pointer, which C must not receive even when it reads nothing. */
static double *double_data(SEXP v) {
  return XLENGTH(v) > 0 ? REAL(v) : (double *)R_alloc(1, sizeof(double));
}

static SEXP ss_call(SEXP library, SEXP name, SEXP args, SEXP libdir) {
  const ss_export *e = find_export(string_arg(library, "library"), string_arg(name, "name"));
  const char *codes = ss_params[e->signature];
  int n = (int)strlen(codes);
  if (!Rf_isNewList(args) || XLENGTH(args) != n) Rf_error("%s takes %d arguments", e->name, n);
  ss_fn fn = resolve(e, string_arg(libdir, "libdir"));

  ss_arg a[SS_MAX_ARGS];
  SEXP out = PROTECT(Rf_allocVector(VECSXP, n + 1));
  for (int i = 0; i < n; i++) {
    SEXP v = VECTOR_ELT(args, i);
    SET_VECTOR_ELT(out, i + 1, v);
    switch (codes[i]) {
      case 'd':
        if (!Rf_isReal(v) || XLENGTH(v) != 1)
          Rf_error("%s: argument %d must be one double", e->name, i + 1);
        a[i].d = REAL(v)[0];
        break;
      case 's':
      case 'i': {
        if (!Rf_isInteger(v) || XLENGTH(v) != 1 || INTEGER(v)[0] == NA_INTEGER)
          Rf_error("%s: argument %d must be one integer", e->name, i + 1);
        int k = INTEGER(v)[0];
        if (codes[i] == 's') {
          if (k < -32768 || k > 32767)
            Rf_error("%s: argument %d (%d) does not fit a 16-bit count", e->name, i + 1, k);
          a[i].s = (short)k;
        } else {
          a[i].i = k;
        }
        break;
      }
      case 'D':
      case 'P': {
        if (!Rf_isReal(v)) Rf_error("%s: argument %d must be a double vector", e->name, i + 1);
        if (codes[i] == 'P') {
          v = Rf_duplicate(v);
          SET_VECTOR_ELT(out, i + 1, v);
        }
        a[i].p = double_data(v);
        break;
      }
      case 'T':
      case 'S': {
        if (!Rf_isInteger(v)) Rf_error("%s: argument %d must be an integer vector", e->name, i + 1);
        R_xlen_t len = XLENGTH(v);
        short *buf = (short *)R_alloc(len > 0 ? len : 1, sizeof(short));
        for (R_xlen_t j = 0; j < len; j++) {
          int k = INTEGER(v)[j];
          if (k == NA_INTEGER || k < -32768 || k > 32767)
            Rf_error("%s: argument %d holds a value that does not fit a 16-bit count", e->name,
                     i + 1);
          buf[j] = (short)k;
        }
        a[i].p = buf;
        break;
      }
      case 'J':
      case 'I': {
        if (!Rf_isInteger(v)) Rf_error("%s: argument %d must be an integer vector", e->name, i + 1);
        if (codes[i] == 'I') {
          v = Rf_duplicate(v);
          SET_VECTOR_ELT(out, i + 1, v);
        }
        a[i].p = XLENGTH(v) > 0 ? (void *)INTEGER(v) : (void *)R_alloc(1, sizeof(int));
        break;
      }
      default:
        Rf_error("%s: unknown parameter code", e->name);
    }
  }

  SET_VECTOR_ELT(out, 0, ss_invoke(e->signature, fn, a));

  for (int i = 0; i < n; i++)
    if (codes[i] == 'S') {
      SEXP v = VECTOR_ELT(args, i);
      R_xlen_t len = XLENGTH(v);
      SEXP back = PROTECT(Rf_allocVector(INTSXP, len));
      const short *buf = (const short *)a[i].p;
      for (R_xlen_t j = 0; j < len; j++) INTEGER(back)[j] = buf[j];
      SET_VECTOR_ELT(out, i + 1, back);
      UNPROTECT(1);
    }
  UNPROTECT(1);
  return out;
}

/* Every export in the call table as "library.Name", each resolved from the
 * libraries in libdir, so that a test sees a missing or renamed export. */
static SEXP ss_exports_resolved(SEXP libdir) {
  const char *dir = string_arg(libdir, "libdir");
  SEXP names = PROTECT(Rf_allocVector(STRSXP, SS_EXPORT_COUNT));
  for (int i = 0; i < SS_EXPORT_COUNT; i++) {
    char full[128];
    resolve(&ss_exports[i], dir);
    snprintf(full, sizeof full, "%s.%s", ss_exports[i].library, ss_exports[i].name);
    SET_STRING_ELT(names, i, Rf_mkChar(full));
  }
  UNPROTECT(1);
  return names;
}

static const R_CallMethodDef call_methods[] = {
    {"ss_call", (DL_FUNC)&ss_call, 4},
    {"ss_exports_resolved", (DL_FUNC)&ss_exports_resolved, 1},
    {NULL, NULL, 0},
};

void R_init_statsuite(DllInfo *dll) {
  R_registerRoutines(dll, NULL, call_methods, NULL, NULL);
  R_useDynamicSymbols(dll, FALSE);
  R_forceSymbols(dll, TRUE);
}
