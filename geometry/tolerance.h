#pragma once
// The one length below which the layout takes two places as one: how far a
// corner may stand off the line of its walls for them to count as one
// straight wall, how close two coordinates of neighbouring corners must be
// to be taken as one, how far two walls must fold back over each other to
// cross, and how close a column must stand to a wall to touch it. A
// micrometre, far below what anyone draws or builds, far above the noise of
// the numbers.
constexpr double kGeometryTolerance = 0.001;
