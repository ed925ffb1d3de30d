// McNemar's tests as internal routines, for the libraries that compile
// rankscore/mcnemar.cpp in.
#pragma once

namespace rankscore {

// χ² = (b - c)²/(b + c) with its upper-tail probability on 1 df written to p;
// 0 with p = 0.5 when b + c is exactly 0.
double McNemarTest(double b, double c, double* p);
// As McNemarTest with χ² = (|b - c| - 1)²/(b + c), the difference unclamped.
double McNemarYates(double b, double c, double* p);

}  // namespace rankscore
