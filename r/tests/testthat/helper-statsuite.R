# The tests call the shipped libraries: found through STATSUITE_LIBDIR (set
# by run_tests.sh) or the loader's path; without them every test is skipped.
skip_without_libraries <- function() {
  ok <- tryCatch({ statsuite_exports(); TRUE }, error = function(e) FALSE)
  if (!ok) skip("statsuite libraries not found (set STATSUITE_LIBDIR)")
}

# Untied fixtures: R's own tie handling plays no part in the comparisons.
x <- c(1.83, 0.50, 1.62, 2.48, 1.68, 1.88, 1.55, 3.06, 1.30)
y <- c(0.878, 0.647, 0.598, 2.05, 1.06, 1.29, 1.06 + 0.01, 3.14, 1.29 + 0.02)
z <- c(2.9, 3.7, 1.1, 4.2, 3.3, 2.6, 5.0)
