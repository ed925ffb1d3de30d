# Cluster analysis (libpartition).  Objects are the rows of the data matrix;
# R's column-major storage is the layout the library reads.

distances <- c(euclidean = 0, manhattan = 1, mahalanobis = 2, maximum = 3, pearson = 4, spearman = 5,
               kendall = 6, jaccard = 7, russellrao = 8, phi = 9, yule = 10, kemeny = 11)

distance_arg <- function(distance) {
  if (is.character(distance)) {
    code <- distances[match.arg(distance, names(distances))]
    return(as.integer(code))
  }
  whole_arg(distance, "distance", -INT_MAX, INT_MAX)
}

partition_data <- function(x, na.action) {
  x <- matrix_arg(x, "x", na.action, INT_MAX)
  if (nrow(x) < 1L) stop("x has no objects", call. = FALSE)
  x
}

# An hclust object from a merge list of positions (first, second) in the
# shrinking list of clusters.
merge_list_hclust <- function(first, second, height, labels, method, dist.method, call) {
  m <- length(labels)
  ids <- -seq_len(m)
  merge <- matrix(0L, max(m - 1L, 0L), 2L)
  for (i in seq_len(m - 1L)) {
    a <- ids[first[i] + 1L]; b <- ids[second[i] + 1L]
    merge[i, ] <- if (a < 0 && b < 0) c(max(a, b), min(a, b)) else if (a < 0 || b < 0) c(min(a, b), max(a, b)) else sort(c(a, b))
    ids[first[i] + 1L] <- i
    ids <- ids[-(second[i] + 1L)]
  }
  leaves <- function(node) if (node < 0) -node else c(leaves(merge[node, 1L]), leaves(merge[node, 2L]))
  order <- if (m > 1L) leaves(m - 1L) else 1L
  structure(list(merge = merge, height = height, order = order, labels = labels, method = method,
                 call = call, dist.method = dist.method), class = "hclust")
}

#: export partition.McQueen
#: title k-means clustering
#: arg x a matrix or data frame, one row per object.
#: arg centers the number of clusters K; the centres start at the first K objects.
#: arg distance a distance code (0 to 10, other Kemeny) or name: "euclidean", "manhattan", "mahalanobis", "maximum", "pearson", "spearman", "kendall", "jaccard", "russellrao", "phi", "yule", "kemeny".
#: value An object of class `kmeans`: `cluster` (1-based), `centers`, `totss`, `withinss`, `tot.withinss`, `betweenss` (Euclidean sums of squares, whatever the distance), `size`, `iter` (NA) and `ifault` (0).
#: differs The start is fixed (the first K objects), and passes repeat until the total absolute deviation repeats; `kmeans(x, x[1:K, ], algorithm = "Lloyd")` reaches the same partition on well-separated data.
mcqueen_kmeans <- function(x, centers, distance = "euclidean", na.action = na.fail) {
  x <- partition_data(x, na.action)
  m <- nrow(x); p <- ncol(x)
  K <- whole_arg(centers, "centers", 1, m)
  r <- ccall("partition", "McQueen", x, m, p, K, distance_arg(distance), integer(m), rep(NA_real_, K * p))
  status_check("McQueen", r[[1L]], c("-2" = "a singular covariance matrix for the Mahalanobis distance",
                                     "-3" = "no convergence within 10000 passes"))
  cluster <- r[[7L]] + 1L
  centres <- matrix(r[[8L]], K, p, dimnames = list(seq_len(K), colnames(x)))
  names(cluster) <- rownames(x)
  withinss <- vapply(seq_len(K), function(k) sum(scale(x[cluster == k, , drop = FALSE], centres[k, ], FALSE)^2), numeric(1))
  totss <- sum(scale(x, colMeans(x), FALSE)^2)
  structure(list(cluster = cluster, centers = centres, totss = totss, withinss = withinss,
                 tot.withinss = sum(withinss), betweenss = totss - sum(withinss),
                 size = tabulate(cluster, K), iter = NA_integer_, ifault = 0L), class = "kmeans")
}

#: export partition.King
#: title Agglomerative clustering with merging into the average profile
#: arg x a matrix or data frame, one row per object.
#: arg distance a distance code (0 to 10, other Kemeny) or name, as for `mcqueen_kmeans`.
#: value An `hclust` object (`plot()` draws the dendrogram, `cutree()` cuts it); `height` holds the distances of the merges.
#: differs Two clusters merge into the plain average of their profiles (as R's `"median"` method, whose Lance-Williams update on squared Euclidean distances gives the squared heights of the Euclidean case); heights can decrease from one merge to the next.
king_hclust <- function(x, distance = "euclidean", na.action = na.fail) {
  x <- partition_data(x, na.action)
  m <- nrow(x)
  s <- max(m - 1L, 0L)
  r <- ccall("partition", "King", x, m, ncol(x), distance_arg(distance), integer(s), integer(s), rep(NA_real_, s))
  status_check("King", r[[1L]], c("-2" = "a singular covariance matrix for the Mahalanobis distance"))
  merge_list_hclust(r[[6L]][seq_len(s)], r[[7L]][seq_len(s)], r[[8L]][seq_len(s)],
                    rownames(x) %||% as.character(seq_len(m)), "king", as.character(distance), match.call())
}

#: export partition.Ward
#: title Ward's agglomerative clustering
#: arg x a matrix or data frame, one row per object.
#: value An `hclust` object; `height` holds the criterion values of the merges.
#: differs The criterion is the unsquared Euclidean distance of the profiles times n_j n_l/(n_j + n_l), and merged clusters take the plain (unweighted) average of the two profiles, so heights differ from `hclust(dist(x), "ward.D2")`; on well-separated data `cutree()` gives the same groups.
ward_hclust <- function(x, na.action = na.fail) {
  x <- partition_data(x, na.action)
  m <- nrow(x)
  s <- max(m - 1L, 0L)
  r <- ccall("partition", "Ward", x, m, ncol(x), integer(s), integer(s), rep(NA_real_, s))
  status_check("Ward", r[[1L]])
  merge_list_hclust(r[[5L]][seq_len(s)], r[[6L]][seq_len(s)], r[[7L]][seq_len(s)],
                    rownames(x) %||% as.character(seq_len(m)), "ward", "euclidean", match.call())
}
