/* The loops of the Python batches over columns: one foreign call runs an
 * export of a statsuite library on a range of columns, so that a thread
 * holds no interpreter lock while its chunk runs and short columns do not
 * pay one ctypes call each.  The export comes as a function pointer taken
 * from the loaded library; these loops only address the columns and pass
 * them on, the numerics are all the export's.
 *
 * Column j of x starts at x + j * x_stride (strides counted in doubles; 0
 * passes the same column to every call).  statistic[j] receives what the
 * export returns and significance[j] what it writes through its pointer.
 * extra holds the export's trailing short arguments, n_extra of them. */
#include <stddef.h>

typedef void (*export_fn)(void);

typedef double (*two_sample_0)(const double*, short, const double*, short, double*);
typedef double (*two_sample_1)(const double*, short, const double*, short, double*, short);
typedef double (*two_sample_2)(const double*, short, const double*, short, double*, short, short);
typedef double (*paired_0)(const double*, short, const double*, double*);
typedef double (*paired_1)(const double*, short, const double*, double*, short);

/* fn(x_j, nx, y_j, ny, &significance[j], extra...) for j in [lo, hi).
 * Returns 0, or -1 (nothing called) for an n_extra above 2. */
int two_sample_columns(export_fn fn, int n_extra, const short* extra, const double* x, short nx,
                       ptrdiff_t x_stride, const double* y, short ny, ptrdiff_t y_stride,
                       double* statistic, double* significance, ptrdiff_t lo, ptrdiff_t hi) {
  ptrdiff_t j;
  switch (n_extra) {
    case 0:
      for (j = lo; j < hi; ++j)
        statistic[j] =
            ((two_sample_0)fn)(x + j * x_stride, nx, y + j * y_stride, ny, significance + j);
      return 0;
    case 1:
      for (j = lo; j < hi; ++j)
        statistic[j] = ((two_sample_1)fn)(x + j * x_stride, nx, y + j * y_stride, ny,
                                          significance + j, extra[0]);
      return 0;
    case 2:
      for (j = lo; j < hi; ++j)
        statistic[j] = ((two_sample_2)fn)(x + j * x_stride, nx, y + j * y_stride, ny,
                                          significance + j, extra[0], extra[1]);
      return 0;
    default:
      return -1;
  }
}

/* fn(x_j, n, y_j, &significance[j], extra...) for j in [lo, hi), x and y
 * of n rows with contiguous columns.  Returns 0, or -1 for an n_extra
 * above 1. */
int paired_columns(export_fn fn, int n_extra, const short* extra, const double* x, const double* y,
                   short n, double* statistic, double* significance, ptrdiff_t lo, ptrdiff_t hi) {
  ptrdiff_t j;
  switch (n_extra) {
    case 0:
      for (j = lo; j < hi; ++j)
        statistic[j] = ((paired_0)fn)(x + j * n, n, y + j * n, significance + j);
      return 0;
    case 1:
      for (j = lo; j < hi; ++j)
        statistic[j] = ((paired_1)fn)(x + j * n, n, y + j * n, significance + j, extra[0]);
      return 0;
    default:
      return -1;
  }
}
