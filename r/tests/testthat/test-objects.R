# The result objects behave as R's own: htest prints, hclust plots and cuts,
# kmeans prints, loadings print with their sums of squares.
test_that("tests return htest objects with the suite's own significance kept", {
  skip_without_libraries()
  t <- mann_whitney_test(x, y)
  expect_s3_class(t, "htest")
  expect_named(t, c("statistic", "p.value", "alternative", "method", "data.name", "level"))
  expect_equal(t$p.value, 2 * (1 - t$level))
  expect_equal(t$data.name, "x and y")
  expect_output(print(t), "U = .*p-value")
  # one-sided p-values of a signed level are complements
  v <- van_der_waerden_test(x, y, "less")$p.value + van_der_waerden_test(x, y, "greater")$p.value
  expect_equal(v, 1)
  f <- fisher_test(matrix(c(3, 1, 7, 9), 2))
  expect_equal(f$p.value, f$negative.part + f$positive.part)
})

test_that("clusterings are hclust and kmeans objects", {
  skip_without_libraries()
  X <- rbind(matrix(c(0, 0.1, 0.2, 0, 0.1, 0.3), 3), matrix(c(5, 5.2, 5.1, 5, 4.9, 5.2), 3))
  rownames(X) <- letters[1:6]
  h <- ward_hclust(X)
  expect_s3_class(h, "hclust")
  expect_equal(unname(cutree(h, 2)), c(1, 1, 1, 2, 2, 2))
  expect_equal(sort(h$order), 1:6)
  pdf(NULL); on.exit(dev.off())
  expect_silent(plot(h))
  k <- mcqueen_kmeans(X, 2)
  expect_s3_class(k, "kmeans")
  expect_equal(unname(k$cluster), c(1, 1, 1, 2, 2, 2))
  expect_equal(k$size, c(3L, 3L))
  expect_output(print(k), "K-means clustering with 2 clusters")
})

test_that("factor loadings carry R's loadings class", {
  skip_without_libraries()
  R <- matrix(c(1, .6, .5, .6, 1, .4, .5, .4, 1), 3)
  L <- varimax_rotation(principal_factors(R)$loadings)
  expect_s3_class(L, "loadings")
  expect_equal(rowSums(unclass(L)^2), rowSums(unclass(principal_factors(R)$loadings)^2), tolerance = 1e-6)
  expect_output(print(L), "SS loadings")
})
