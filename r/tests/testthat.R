library(testthat)
library(statsuite)
test_check("statsuite")
