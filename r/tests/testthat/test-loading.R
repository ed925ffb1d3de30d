test_that("every export of the twelve libraries resolves by name", {
  skip_without_libraries()
  names <- statsuite_exports()
  expect_length(names, 139L)
  expect_false(anyDuplicated(names) > 0)
  expect_setequal(unique(sub("\\..*", "", names)),
                  c("tailprob", "location", "meantest", "normalize", "rankscore", "enumtest",
                    "groupcomp", "assoc", "latent", "partition", "consensus", "trendfit"))
})

test_that("the option statsuite.libdir takes precedence and a wrong one says where it looked", {
  skip_without_libraries()
  old <- options(statsuite.libdir = file.path(tempdir(), "no-such-dir"))
  on.exit(options(old))
  expect_error(normal_distribution(0), "no-such-dir/libtailprob.so.*STATSUITE_LIBDIR")
})
