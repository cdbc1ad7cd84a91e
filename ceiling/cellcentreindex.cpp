/*
 * Puts cell centres into a grid of square buckets and finds the centre nearest a point by
 * searching rings of buckets outward from the point's own bucket. The constructor chooses a bucket
 * size that gives about one centre per bucket and records the range of buckets in use. Nearest
 * stops once no unsearched ring can hold anything closer, and scans every centre when the point's
 * bucket lies outside that range.
 */
#include "ceiling/cellcentreindex.h"

#include <algorithm>
#include <cmath>

#include "geometry/geomfunctions.h"

CCellCentreIndex::CCellCentreIndex(std::vector<CFPoint> centres) : m_centres(std::move(centres)) {
  if (m_centres.empty()) return;
  float minX = m_centres[0].x, maxX = minX, minY = m_centres[0].y, maxY = minY;
  for (const CFPoint& c : m_centres) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // About one centre per bucket.
  const double extent =
      std::max(static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY);
  // Example: 100 centres spread over 900 by 400 give a size of 900 / 10 = 90, which is 10 by 5
  // buckets. The floor of 1 keeps a single centre, or centres that all coincide (extent 0), from
  // giving a size of zero.
  m_size = std::max(extent / std::sqrt(static_cast<double>(m_centres.size())), 1.0);
  m_minX = m_maxX = BucketOf(m_centres[0].x);
  m_minY = m_maxY = BucketOf(m_centres[0].y);
  for (size_t i = 0; i < m_centres.size(); ++i) {
    const long long bx = BucketOf(m_centres[i].x);
    const long long by = BucketOf(m_centres[i].y);
    m_minX = std::min(m_minX, bx);
    m_maxX = std::max(m_maxX, bx);
    m_minY = std::min(m_minY, by);
    m_maxY = std::max(m_maxY, by);
    // Indices are pushed in ascending order, so each bucket lists its centres in list order.
    m_buckets[Key(bx, by)].push_back(static_cast<int>(i));
  }
}

long long CCellCentreIndex::BucketOf(float v) const {
  return static_cast<long long>(std::floor(v / m_size));
}

int CCellCentreIndex::Nearest(const CFPoint& p) const {
  int best = -1;
  float bestDistance = 0.0f;
  auto consider = [&](int i) {
    const float d = Distance(m_centres[static_cast<size_t>(i)], p);
    // On equal distance the lower index wins, so the answer does not depend on the order in which
    // buckets are visited.
    if (best < 0 || d < bestDistance || (d == bestDistance && i < best)) {
      best = i;
      bestDistance = d;
    }
  };
  const long long px = BucketOf(p.x);
  const long long py = BucketOf(p.y);
  if (px < m_minX || px > m_maxX || py < m_minY || py > m_maxY) {
    // Far off the cells (an item of an old layout): look at them all.
    for (size_t i = 0; i < m_centres.size(); ++i) consider(static_cast<int>(i));
    return best;
  }
  auto bucket = [&](long long bx, long long by) {
    auto it = m_buckets.find(Key(bx, by));
    if (it != m_buckets.end())
      for (int i : it->second) consider(i);
  };
  // The ring at this distance reaches every bucket in use, so without a break the loop sees every
  // centre.
  const long long last = std::max({px - m_minX, m_maxX - px, py - m_minY, m_maxY - py});
  for (long long r = 0; r <= last; ++r) {
    if (r == 0) {
      bucket(px, py);
    } else {
      // The ring's top and bottom rows run its full width, and the side columns below skip their
      // corners, so each bucket is visited once.
      for (long long bx = px - r; bx <= px + r; ++bx) {
        bucket(bx, py - r);
        bucket(bx, py + r);
      }
      for (long long by = py - r + 1; by <= py + r - 1; ++by) {
        bucket(px - r, by);
        bucket(px + r, by);
      }
    }
    // A centre beyond ring r lies more than r bucket sizes from the point
    // (1 mm of margin for the rounding of Distance).
    if (best >= 0 && bestDistance + 1.0 < r * m_size) break;
  }
  return best;
}
