#pragma once
// Rounding for display and money values, and a few tiny numeric helpers.

class CFPoint;

// Rounds |value| to `decimals` places (0 and negative counts allowed) and
// restores the sign. Only the first dropped digit of the double value decides:
// 5 or more rounds the magnitude up. 2.345 gives 2.35 (2.345 x 100 is
// 234.50000000000003) but 1.005 gives 1.0 (1.005 x 100 is 100.49999999999999).
// A value that is not finite is returned as it is.
double RoundHalfUp(double value, int decimals);
double RoundTo2Decimals(double value);
// Both coordinates rounded with RoundHalfUp and stored back as floats.
void RoundPoint(CFPoint* point, int decimals);

// `value` moved on by `step` (above 0) and stored as a float: the nearest
// float, or where that would not move it at all (a float that far out steps
// by more than `step`), the next float above. Loops that move a float on
// until something changes rely on it moving.
float FloatMovedOn(float value, double step);

// The larger value; the first one when they compare equal.
double MaxValue(double a, double b);
double Double(double value);
double Halve(double value);
