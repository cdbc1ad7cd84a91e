#pragma once
// Finds the nearest of many cell centres quickly: the centres are kept in
// square buckets and only the buckets near a point are searched. The answer
// is the one a walk over all centres in order would give: the nearest by
// Distance, the earliest on a tie.

#include <unordered_map>
#include <vector>

#include "geometry/fpoint.h"

class CCellCentreIndex {
 public:
  // `centres` in list order; their positions in it are the answers.
  explicit CCellCentreIndex(std::vector<CFPoint> centres);
  // Index of the nearest centre to `p`, or -1 when there is none.
  int Nearest(const CFPoint& p) const;

 private:
  long long BucketOf(float v) const;
  static long long Key(long long bx, long long by) { return (bx << 32) ^ (by & 0xffffffffLL); }

  std::vector<CFPoint> m_centres;
  std::unordered_map<long long, std::vector<int>> m_buckets;
  double m_size = 1.0;
  long long m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
};
