#!/usr/bin/python3
"""Checks the fitted lines of a results listing against scipy.

Reads one JSON object per line: the test's name, its fitted points x and y,
and what the program computed for them: the slope, its standard error (null
for two points), the coefficient k and its 95 % interval k_low, k_high (null
where there is none), and whether k is proportional to |slope| (JFT) or to
1 / |slope| (pumping and injection). Computes the same with
scipy.stats.linregress and scipy.stats.t.ppf, prints "checked N" and one line
per difference, and exits 1 when there is any.
"""
import json
import sys

from scipy import stats

RELATIVE = 1e-6


def near(a, b, scale):
    return abs(a - b) <= RELATIVE * max(abs(scale), 1e-300)


def expected_interval(k, slope, se, n, proportional):
    half = stats.t.ppf(0.975, n - 2) * se
    b = abs(slope)
    steepest, flattest = b + half, max(0.0, b - half)
    if proportional:
        return k * flattest / b, k * steepest / b
    return k * b / steepest, (k * b / flattest if flattest > 0 else None)


def main():
    problems = []
    checked = 0
    with open(sys.argv[1], encoding="utf-8") as lines:
        for line in lines:
            test = json.loads(line)
            name, x, y, n = test["name"], test["x"], test["y"], len(test["x"])
            fit = stats.linregress(x, y)
            if not near(test["slope"], fit.slope, fit.slope):
                problems.append("%s: slope %r, scipy %r" % (name, test["slope"], fit.slope))
            if n < 3:
                if test["se"] is not None or test["k_low"] is not None or test["k_high"] is not None:
                    problems.append("%s: %d points give no interval" % (name, n))
                checked += 1
                continue
            # The error may be 0 for points exactly on a line: compare on the slope's scale.
            if test["se"] is None or not near(test["se"], fit.stderr, max(fit.stderr, 1e-9 * abs(fit.slope))):
                problems.append("%s: standard error %r, scipy %r" % (name, test["se"], fit.stderr))
            low, high = expected_interval(test["k"], fit.slope, fit.stderr, n, test["proportional"])
            if test["k_low"] is None or not near(test["k_low"], low, test["k"]):
                problems.append("%s: k_low %r, scipy %r" % (name, test["k_low"], low))
            if (high is None) != (test["k_high"] is None) or (high is not None and not near(test["k_high"], high, high)):
                problems.append("%s: k_high %r, scipy %r" % (name, test["k_high"], high))
            checked += 1
    print("checked %d" % checked)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
