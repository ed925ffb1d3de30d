/* statsuite normalize: normalizing transformations.
 *
 * Six one-parameter families.  For each, three functions:
 *   <Family>Transform(x, λ)   the transformed value of one x;
 *   <Family>ML(x, n, λ)       the profile log-likelihood of λ for the sample
 *                             x[0 … n−1]: L(λ) = J(λ) − n·(0.5·ln v), J the
 *                             log-Jacobian and v = (Q − S²/n)/(n − 1) the
 *                             one-pass unbiased variance of the transformed
 *                             sample (the divisor n − 1 shifts L by a
 *                             constant and leaves the estimate unchanged);
 *   <Family>(x, n)            the maximum-likelihood estimate of λ.
 *
 * Offset data.  Where Q − S²/n has cancelled (Q more than 4096 times it, or
 * it is not positive: transformed values on a baseline far from their
 * spread, or all equal), v is formed instead from the shifted two-pass sum
 * of squares of the transformed values (deviations from the first one,
 * corrected for their mean's rounding) over n − 1.  Elsewhere the one-pass
 * arithmetic stands, bit for bit.  A constant transformed sample thus has
 * v = 0 exactly and L = +∞ (or NaN where J is −∞).
 *
 * The estimate bisects a fixed bracket [lo, hi] on the sign of the score
 * dL/dλ at the midpoint (a rise or a zero keeps the upper half) until the
 * bracket is at most 2e-7 wide, and returns the centre of that final
 * bracket.  It never leaves the bracket: where the likelihood still rises at
 * an end, the estimate comes back within 1.2e-7 of that end.  The score is
 * formed analytically, J'(λ) − n·Σ(y − ȳ)(y' − ȳ')/Σ(y − ȳ)², with y the
 * transformed values in a cancellation-free form (expm1, log1p, asinh),
 * y' = ∂y/∂λ (by its series where the closed form cancels) and the second
 * moments from shifted two-pass sums; it keeps its digits near the maximum,
 * where a difference of two log-likelihoods is rounding noise.  So when the
 * profile likelihood has a single maximum inside the bracket, the estimate
 * lies within 1e-7 of it (checked for 10 to 32767 values against an
 * independent maximiser).  Where the score is NaN (n < 2, a constant
 * sample, values outside the domain, overflowing transforms) a step falls
 * back on the sign of L(mid + 1e-8) − L(mid − 1e-8), formed like the
 * exported log-likelihood (with expm1 and log1p for Box–Cox, Yeo–Johnson,
 * John–Draper and Manly).  The
 * exported Transform and ML functions use the formulas stated below.
 *
 * NaN and infinite input.  A NaN in any sample value an estimate or a
 * log-likelihood reads, or a NaN parameter of a log-likelihood or a
 * transform, or a NaN x of a transform, gives NaN.  An infinite sample
 * value gives NaN in an estimate and a log-likelihood (its transform makes
 * the sums and the variance meaningless).  A transform of x = ±inf is
 * computed by its formula (BoxCoxTransform(inf, 0.5) = inf; the literal
 * asinh of −inf is −inf + inf, NaN).
 *
 * Caller's limits: n >= 2, a sample that is not constant (v > 0), and the
 * family's domain.  Nothing else is validated or reported.  Outside the limits
 * the logarithms and powers produce NaN (or infinities): a log-likelihood is
 * then NaN or infinite, and an estimate still finishes its fixed number of
 * steps inside its bracket.  A comparison with NaN counts as a fall, so when
 * the likelihood is NaN everywhere (n = 0 or 1, a value outside the domain)
 * the estimate is the lower end of the bracket plus less than 1.2e-7.  A
 * negative n makes the likelihood −∞ everywhere, every step a tie, and the
 * estimate the upper end of the bracket minus less than 1.2e-7; so does a
 * constant sample (L = +∞ everywhere).  No function allocates or keeps
 * state; all may run on several threads at once. */
#ifndef STATSUITE_NORMALIZE_H
#define STATSUITE_NORMALIZE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Box–Cox, x > 0: T = ln x at λ = 0, else (x^λ − 1)/λ; J = (λ − 1)·Σ ln x.
 * Estimate bracket [−2, 2] (25 steps). */
double BoxCox(const double* x, short n);
double BoxCoxML(const double* x, short n, double lambda);
double BoxCoxTransform(double x, double lambda);

/* Inverse hyperbolic sine, all x, scale θ > 0: T = asinh(θx)/θ with
 * asinh(v) = ln(v + √(v² + 1)) (θ = 0 is not special-cased and gives NaN);
 * J = −0.5·Σ ln(1 + θ²x²).  Estimate bracket [1e-7, 2] (24 steps). */
double Asinh(const double* x, short n);
double AsinhML(const double* x, short n, double theta);
double AsinhTransform(double x, double theta);

/* Zellner–Revankar, x > 0, θ > 0: T = ln x + θx²; J = Σ ln(1/x + 2θx).
 * Estimate bracket [1e-7, 1] (23 steps). */
double ZellnerRevankar(const double* x, short n);
double ZellnerRevankarML(const double* x, short n, double theta);
double ZellnerRevankarTransform(double x, double theta);

/* Yeo–Johnson, all x: for x >= 0, T = ln(x + 1) at λ = 0, else
 * ((x + 1)^λ − 1)/λ; for x < 0, T = −ln(1 − x) at λ = 2, else
 * −((1 − x)^(2 − λ) − 1)/(2 − λ).  J = Σ ln((x + 1)^(λ − 1)) over x >= 0
 * plus Σ ln((1 − x)^(1 − λ)) over x < 0.  Estimate bracket [−2, 2] (25 steps). */
double YeoJohnson(const double* x, short n);
double YeoJohnsonML(const double* x, short n, double lambda);
double YeoJohnsonTransform(double x, double lambda);

/* John–Draper (modulus), all x, with s = +1 for x >= 0 (−0 included) and −1
 * otherwise, a = |x|: T = s·ln(a + 1) at λ = 0, else s·((a + 1)^λ − 1)/λ, so
 * T(−x) = −T(x); J = Σ ln(1/(a + 1)) at λ = 0, else Σ ln((a + 1)^(λ − 1)).
 * Estimate bracket [−2, 2] (25 steps). */
double JohnDraper(const double* x, short n);
double JohnDraperML(const double* x, short n, double lambda);
double JohnDraperTransform(double x, double lambda);

/* Manly (exponential), all x: T = x at λ = 0, else (e^(λx) − 1)/λ;
 * J = Σ ln(e^(λx)) (infinite once e^(λx) overflows or underflows).
 * Estimate bracket [−2, 2] (25 steps). */
double Manly(const double* x, short n);
double ManlyML(const double* x, short n, double lambda);
double ManlyTransform(double x, double lambda);

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_NORMALIZE_H */
