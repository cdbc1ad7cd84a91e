#pragma once
// The kinds of the cross-tee pieces, the cut of the runners and channels
// into stock lengths, the hanger marks along them and the stock lengths
// counted for the take-off, worked out again from the lines a layout
// splits and leaves, in numbers of 256 bits: every step along a line is the
// truncation of its exact value, and every comparison is exact. What the
// layout makes of the same lines must be this, piece for piece, mark for
// mark and count for count. No test framework needed: the fuzz programs use
// it too.

#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ceiling/ceils.h"
#include "ceiling/gridcounting.h"
#include "ceiling/gridsettings.h"
#include "ceiling/gridsystem.h"
#include "geometry/fpoint.h"
#include "platform/numbers.h"

namespace cutoracle {

namespace mp = boost::multiprecision;
using Real = mp::number<mp::cpp_bin_float<256, mp::digit_base_2>, mp::et_off>;

struct Piece {
  CFPoint start;
  CFPoint end;
  int kind = 0;
  int row = 0;
  int state = 1;
  // The length field: for a runner before the cut, the distance from its
  // start to its first cross line.
  float length = 0.0f;
};
using Pieces = std::vector<Piece>;

inline Pieces PiecesOf(const CGridSettings::LineList& list) {
  Pieces out;
  for (const auto& seg : list)
    out.push_back({seg->GetStart(), seg->GetEnd(), seg->GetKind(), seg->GetNumber(),
                   seg->GetState(), seg->GetLength()});
  return out;
}

// The distance of two points as the layout measures it: the sum of the
// squares rounded to float before the root, the root rounded to float.
inline float Dist(const CFPoint& a, const CFPoint& b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const float sum = static_cast<float>(dx * dx + dy * dy);
  return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

// Truncated toward zero. A value this close to a whole number is that
// number: the values truncated here are roots and quotients of floats,
// which are either whole or far from whole at this precision.
inline Real Trunc(const Real& v) {
  const Real whole = mp::round(v);
  if (mp::abs(v - whole) < Real(1e-50)) return whole;
  return mp::trunc(v);
}

// A float coordinate moved by a whole number of millimetres, stored as the
// layout stores it.
inline float Moved(float x, const Real& whole) {
  return static_cast<float>(static_cast<double>(x) + whole.convert_to<double>());
}

// The point at distance |d| from a on the line a-b, toward b; false when it
// passes beyond b. Each axis moves by the truncation of the exact step.
inline bool PointAt(const CFPoint& a, const CFPoint& b, const Real& d, CFPoint* out) {
  CFPoint c1;
  CFPoint c2;
  const Real len = mp::abs(d);
  if (a.x == b.x) {
    c1 = CFPoint(a.x, Moved(a.y, Trunc(len)));
    c2 = CFPoint(a.x, Moved(a.y, Trunc(-len)));
  } else {
    const Real m = (Real(b.y) - Real(a.y)) / (Real(b.x) - Real(a.x));
    const Real root = mp::sqrt(1 + m * m);
    const Real ux = len / root;
    const Real uy = m * len / root;
    c1 = CFPoint(Moved(a.x, Trunc(ux)), Moved(a.y, Trunc(uy)));
    c2 = CFPoint(Moved(a.x, Trunc(-ux)), Moved(a.y, Trunc(-uy)));
  }
  *out = Dist(c1, b) < Dist(c2, b) ? c1 : c2;
  return !(Dist(a, b) < Dist(a, *out));
}

// The kinds of the cross-tee pieces (kinds 2 and 3) of `list`: long when
// the piece, measured as the layout measures it, is longer than the short
// cross tee `shortLength` plus 5 mm, or in a plank system; the first piece
// of another kind, or an empty text.
inline std::string KindDifference(const Pieces& list, double shortLength, bool planks) {
  const Real bound = Real(shortLength) + 5;
  for (size_t i = 0; i < list.size(); ++i) {
    const Piece& p = list[i];
    if (p.kind != CCeils::KindLongCrossTee && p.kind != CCeils::KindShortCrossTee) continue;
    const int exact = planks || Real(Dist(p.start, p.end)) > bound ? CCeils::KindLongCrossTee
                                                                   : CCeils::KindShortCrossTee;
    if (p.kind != exact)
      return "cross tee (" + std::to_string(p.start.x) + ", " + std::to_string(p.start.y) + ")-(" +
             std::to_string(p.end.x) + ", " + std::to_string(p.end.y) + "), " +
             std::to_string(Dist(p.start, p.end)) + " mm: kind " + std::to_string(exact) +
             " expected, got " + std::to_string(p.kind);
  }
  return {};
}

// Stock lengths of one kind, and the offcuts left.
struct StockTally {
  int64_t count = 0;
  int offcutCount = 0;
  double offcutLength = 0.0;
};

// The stock lengths `stock` long the pieces of `kind` of `lists` take, in
// list order with one list of offcuts: the whole stock lengths in a piece's
// length field, then for a rest above 1 mm the first offcut at least that
// long, else a new stock length whose rest goes to the head of the offcuts
// at once. The rests of offcuts join the tail of the offcuts when their
// list is done. Band edges are not counted, and a stock length below 1 mm
// is not a usable one.
inline StockTally CountStock(const std::vector<const Pieces*>& lists, int kind, double stock) {
  StockTally t;
  if (!(stock >= 1.0)) return t;
  const Real s = stock;
  std::deque<Real> offcuts;
  for (const Pieces* list : lists) {
    std::deque<Real> usedRests;
    for (const Piece& p : *list) {
      if (p.kind != kind || p.state == CCeils::StateBandFirstEdge ||
          p.state == CCeils::StateBandFarEdge)
        continue;
      Real rest = p.length;
      while (rest >= s) {
        ++t.count;
        rest -= s;
      }
      if (!(rest > 1)) continue;
      const auto fit =
          std::find_if(offcuts.begin(), offcuts.end(), [&](const Real& v) { return v >= rest; });
      if (fit != offcuts.end()) {
        const Real left = *fit - rest;
        offcuts.erase(fit);
        if (left > 0) usedRests.push_front(left);
      } else {
        ++t.count;
        offcuts.push_front(s - rest);
      }
    }
    offcuts.insert(offcuts.end(), usedRests.begin(), usedRests.end());
  }
  Real sum = 0;
  for (const Real& v : offcuts) sum += v;
  t.offcutCount = static_cast<int>(offcuts.size());
  t.offcutLength = mp::trunc(sum).convert_to<double>();
  return t;
}

struct CutRules {
  double stock = 0.0;
  double module = 600.0;
  double firstSlot = 75.0;
  double slotSpacing = 150.0;
  bool band = false;
  double bandLength = 0.0;
};

// The module and slot distances the cut of `settings` takes when the main
// runner names `endSlots` and `middleSlots` (none: the defaults).
inline CutRules RulesOf(const CGridSettings& settings, double stock, double endSlots = 0.0,
                        double middleSlots = 0.0) {
  CutRules r;
  r.stock = stock;
  const bool imperial = settings.GetMeasurementSystem() != 0;
  r.module = imperial ? 609.6 : 600.0;
  if (endSlots > 0.0 && middleSlots > 0.0) {
    r.firstSlot = endSlots;
    r.slotSpacing = middleSlots;
  } else if (!imperial) {
    const bool metric = settings.GetModuleClassText() == QLatin1String("M");
    r.firstSlot = metric ? 75.0 : 78.125;
    r.slotSpacing = metric ? 150.0 : 156.25;
  } else {
    r.firstSlot = 76.2;
    r.slotSpacing = 152.4;
  }
  r.band = settings.IsBandGrid() != 0;
  r.bandLength = settings.GetBandLength();
  return r;
}

namespace detail {

inline Real EndRule(Real x, const Real& d, const CutRules& r) {
  Real a = x;
  while (a + r.stock < d) a += r.stock;
  const Real rest = d - a;
  if (rest > 0 && rest < r.module) x -= r.module - rest;
  return x;
}

// Cuts `seg` into a first piece of `first` and stock lengths after it;
// returns the offcut carried on.
inline Real CutSegment(const Piece& seg, const Real& first, int state, const CutRules& r,
                       Pieces& out) {
  const auto add = [&](const CFPoint& s, const CFPoint& e) {
    out.push_back({s, e, seg.kind, seg.row, state, Dist(s, e)});
  };
  CFPoint p;
  if (!PointAt(seg.start, seg.end, first, &p)) {
    add(seg.start, seg.end);
    return first - Real(Dist(seg.start, seg.end));
  }
  add(seg.start, p);
  CFPoint q = p;
  for (int guard = 0; guard < 1000000; ++guard) {
    CFPoint next;
    if (!PointAt(q, seg.end, Real(r.stock), &next)) break;
    if (!(Dist(next, seg.end) < Dist(q, seg.end))) break;
    add(q, next);
    q = next;
  }
  const float rest = Dist(q, seg.end);
  if (rest > 1.0f) {
    add(q, seg.end);
    return Real(r.stock) - Real(rest);
  }
  return 0;
}

}  // namespace detail

// The main runner pieces of kind 1 of `list` cut into stock lengths whose
// slots fall on the first cross line, the offcut carried from row to row.
inline Pieces CutMainRunners(const Pieces& list, const CutRules& r) {
  Pieces out;
  Real carry = 0;
  for (const Piece& seg : list) {
    const bool cut = seg.kind == CCeils::KindMainRunner &&
                     (!r.band || seg.state == CCeils::StatePlain ||
                      (seg.state == CCeils::StateBandMiddle && r.bandLength > 0.0));
    if (!cut) {
      out.push_back(seg);
      out.back().length = Dist(seg.start, seg.end);
      continue;
    }
    const Real l0 = seg.length;
    const Real d = Dist(seg.start, seg.end);
    Real x = 0;
    bool placed = false;
    if (carry > r.module) {
      Real p = r.slotSpacing;
      while (l0 > p) p += r.slotSpacing;
      x = detail::EndRule(carry - (p - l0), d, r);
      placed = x > r.module;
    }
    if (!placed) {
      Real p = r.firstSlot;
      while (l0 > p) p += r.slotSpacing;
      x = detail::EndRule(Real(r.stock) - (p - l0), d, r);
    }
    carry = detail::CutSegment(seg, x, seg.state, r, out);
  }
  return out;
}

// The channel pieces of kind 7 of `list` cut into stock lengths.
inline Pieces CutChannels(const Pieces& list, const CutRules& r) {
  Pieces out;
  Real carry = 0;
  for (const Piece& seg : list) {
    if (seg.kind != CCeils::KindChannel) {
      out.push_back(seg);
      out.back().state = CCeils::StatePlain;
      out.back().length = Dist(seg.start, seg.end);
      continue;
    }
    const Real d = Dist(seg.start, seg.end);
    Real x = 0;
    bool placed = false;
    if (carry > r.module) {
      x = detail::EndRule(carry, d, r);
      placed = x > r.module;
    }
    if (!placed) x = detail::EndRule(Real(r.stock), d, r);
    carry = detail::CutSegment(seg, x, CCeils::StatePlain, r, out);
  }
  return out;
}

// The hanger marks along the pieces of `list`, in the order they are placed:
// `mode` 0 next to the joints of the stock lengths, 1 evenly spaced.
inline std::vector<CFPoint> PlaceHangers(const Pieces& list, double distance, double maxToWall,
                                         int mode) {
  constexpr double kJoint = 75.0;
  const Real D = distance;
  const Real W = maxToWall;
  std::vector<CFPoint> marks;
  const auto dist = [](const CFPoint& a, const CFPoint& b) { return Real(Dist(a, b)); };
  // A mark `d` from `from` toward `to`; false (no mark) beyond `to`.
  const auto markToward = [&](const CFPoint& from, const CFPoint& to, const Real& d,
                              CFPoint* placed) {
    CFPoint p;
    if (!PointAt(from, to, d, &p)) return false;
    marks.push_back(p);
    if (placed) *placed = p;
    return true;
  };
  // Without a spacing (0) the runs get their end and joint marks only.
  const auto repeat = [&](CFPoint& r, const CFPoint& target, const Real& less, const Real& limit) {
    if (!(distance > 0.0)) return;
    while (dist(r, target) - less > limit) {
      CFPoint next;
      if (!PointAt(r, target, D, &next)) return;
      if (!(Dist(next, target) < Dist(r, target))) return;
      marks.push_back(next);
      r = next;
    }
  };
  const auto endRule = [&](const CFPoint& e, const CFPoint& r) {
    const Real gap = dist(r, e);
    if (gap > W && gap <= 2 * W)
      markToward(e, r, gap / 2, nullptr);
    else if (gap > 2 * W)
      markToward(e, r, W, nullptr);
  };
  const auto jointMark = [&](const CFPoint& s, const CFPoint& e, const CFPoint& ns,
                             const CFPoint& ne) {
    CFPoint p;
    if (markToward(e, s, kJoint, &p)) return p;
    if (markToward(ns, ne, kJoint, &p)) return p;
    return ns;
  };
  const auto single = [&](const CFPoint& s, const CFPoint& e) {
    const Real length = dist(s, e);
    if (length <= W) return;
    const Real d = length < 2 * W ? length / 2 : W;
    CFPoint r = s;
    markToward(s, e, d, &r);
    repeat(r, e, 0, D + W);
    endRule(e, r);
  };
  bool newRun = true;
  CFPoint r;
  for (size_t i = 0; i < list.size(); ++i) {
    const Piece& seg = list[i];
    const bool carries =
        (seg.kind == CCeils::KindMainRunner && seg.state != CCeils::StateBandFirstEdge &&
         seg.state != CCeils::StateBandFarEdge) ||
        seg.kind == CCeils::KindChannel;
    if (!carries) continue;
    const Piece* next = nullptr;
    if (i + 1 < list.size()) {
      const Piece& n = list[i + 1];
      if ((n.kind == CCeils::KindMainRunner || n.kind == CCeils::KindChannel) && n.start == seg.end)
        next = &n;
    }
    const CFPoint s = seg.start;
    const CFPoint e = seg.end;
    if (newRun && next) {
      newRun = false;
      if (mode == 0) {
        r = jointMark(s, e, next->start, next->end);
        CFPoint q = r;
        repeat(q, s, 0, D + W);
        endRule(s, q);
        repeat(r, next->end, 0, D + W);
      } else {
        r = s;
        if (!markToward(s, e, W, &r)) markToward(s, next->end, W, &r);
        repeat(r, e, 0, D + W);
      }
    } else if (!newRun) {
      repeat(r, e, mode == 0 ? Real(kJoint) : Real(0), D);
      if (next) {
        if (mode == 0 && dist(r, e) > kJoint) r = jointMark(s, e, next->start, next->end);
      } else {
        newRun = true;
        endRule(e, r);
      }
    } else {
      single(s, e);
    }
  }
  return marks;
}

// Where two lists of pieces part, or an empty text.
inline std::string FirstDifference(const Pieces& expected, const Pieces& actual) {
  const auto text = [](const Piece& p) {
    return "(" + std::to_string(p.start.x) + ", " + std::to_string(p.start.y) + ")-(" +
           std::to_string(p.end.x) + ", " + std::to_string(p.end.y) + ") kind " +
           std::to_string(p.kind) + " row " + std::to_string(p.row) + " state " +
           std::to_string(p.state);
  };
  for (size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    const Piece& a = expected[i];
    const Piece& b = actual[i];
    if (!(a.start == b.start) || !(a.end == b.end) || a.kind != b.kind || a.row != b.row ||
        a.state != b.state)
      return "piece " + std::to_string(i) + ": expected " + text(a) + ", got " + text(b);
  }
  if (expected.size() != actual.size())
    return std::to_string(expected.size()) + " pieces expected, got " +
           std::to_string(actual.size());
  return {};
}

// The lines of a layout as split where they cross, before any is cut; and
// as cut, with the hanger marks along them.
struct SplitLines {
  Pieces main;
  Pieces cross;
  Pieces channel;
  Pieces mainCut;
  Pieces channelCut;
  std::vector<CFPoint> marks;
};

// What a layout's `linesSplit` is given to keep them in `into`.
inline std::function<void(const CGridSettings&)> Keep(SplitLines* into) {
  return [into](const CGridSettings& settings) {
    into->main = PiecesOf(settings.GetMainLines());
    into->cross = PiecesOf(settings.GetCrossLines());
    into->channel = PiecesOf(settings.GetChannelLines());
  };
}

// What a layout's `linesHung` is given to keep the cut lines and the marks
// in `into`.
inline std::function<void(const CGridSettings&)> KeepCut(SplitLines* into) {
  return [into](const CGridSettings& settings) {
    into->mainCut = PiecesOf(settings.GetMainLines());
    into->channelCut = PiecesOf(settings.GetChannelLines());
    into->marks.clear();
    for (const auto& mark : settings.GetHangerMarks()) into->marks.push_back(mark->GetPosition());
  };
}

inline std::string Text(const CFPoint& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The take-off's stock lengths of `system`: channels, main runners, long
// and short cross tees, each with the kind of piece it is cut into.
struct StockCounts {
  StockTally channels;
  StockTally mainRunners;
  StockTally longTees;
  StockTally shortTees;
};

struct Check {
  // Where the layout parts from the exact kinds, cut, marks and stock
  // lengths, or empty.
  std::string difference;
  size_t hangers = 0;
  size_t exactHangers = 0;
  // The stock lengths the layout's lines take, counted by the take-off.
  StockCounts stock;
};

// The four stock lengths of the take-off of `system` as the take-off counts
// them from its lines (`exact` false) or as worked out here.
inline StockCounts CountStockOf(const CGridSystem& system, bool exact) {
  const CGridSettings& settings = system.GetSettings();
  const bool h4j4 = settings.GetSystemText().contains(QLatin1String("H4J4"));
  std::vector<CGridCounting::StockCount> counts = {
      {h4j4 ? CCeils::KindMainRunner : CCeils::KindChannel, system.GetChannel().GetLength()},
      {h4j4 ? CCeils::KindChannel : CCeils::KindMainRunner, system.GetMainRunner().GetLength()},
      {CCeils::KindLongCrossTee, system.GetLongCrossTee().GetLength()},
      {CCeils::KindShortCrossTee, system.GetShortCrossTee().GetLength()}};
  StockTally tallies[4];
  if (exact) {
    const Pieces channel = PiecesOf(settings.GetChannelLines());
    const Pieces main = PiecesOf(settings.GetMainLines());
    const Pieces cross = PiecesOf(settings.GetCrossLines());
    for (size_t i = 0; i < 4; ++i)
      tallies[i] = CountStock({&channel, &main, &cross}, counts[i].kind, counts[i].stock);
  } else {
    CGridCounting::CountStockLengths(settings, counts);
    for (size_t i = 0; i < 4; ++i)
      tallies[i] = {counts[i].count, counts[i].offcutCount, counts[i].offcutLength};
  }
  return {tallies[0], tallies[1], tallies[2], tallies[3]};
}

// Where two stock counts part, or an empty text.
inline std::string StockDifference(const StockCounts& exact, const StockCounts& counted) {
  const std::pair<const char*, const StockTally StockCounts::*> rows[] = {
      {"channels", &StockCounts::channels},
      {"main runners", &StockCounts::mainRunners},
      {"long cross tees", &StockCounts::longTees},
      {"short cross tees", &StockCounts::shortTees}};
  for (const auto& [name, member] : rows) {
    const StockTally& e = exact.*member;
    const StockTally& c = counted.*member;
    if (e.count != c.count || e.offcutCount != c.offcutCount || e.offcutLength != c.offcutLength)
      return std::string("stock lengths of the ") + name + ": expected " + std::to_string(e.count) +
             " leaving " + std::to_string(e.offcutCount) + " offcuts of " +
             std::to_string(e.offcutLength) + " mm, counted " + std::to_string(c.count) +
             " leaving " + std::to_string(c.offcutCount) + " offcuts of " +
             std::to_string(c.offcutLength) + " mm";
  }
  return {};
}

// The pieces and hanger marks `split` kept of a full layout of `system`
// (Keep and KeepCut), against the exact kinds of its cross-tee pieces, the
// exact cut of its split lines and the exact marks along it; and the stock
// lengths the take-off counts from the lines the layout leaves, against
// the exact count. Hook-on systems drop the channels they hang from, and
// plank layouts without main lines hang from their cross tees: their cuts
// and marks are not compared.
inline Check CheckLayout(const CGridSystem& system, const SplitLines& split) {
  Check out;
  const CGridSettings& settings = system.GetSettings();
  const double shortLength = system.GetShortCrossTee().GetLength();
  const bool planks = settings.GetSystemType() == CGridSettings::TypePlanks;
  out.stock = CountStockOf(system, false);
  out.difference = KindDifference(split.main, shortLength, planks);
  if (out.difference.empty()) out.difference = KindDifference(split.cross, shortLength, planks);
  if (out.difference.empty())
    out.difference = StockDifference(CountStockOf(system, true), out.stock);
  if (!out.difference.empty()) return out;

  const QString text = settings.GetSystemText();
  if (text.contains(QLatin1String("Hook-on"))) return out;
  const CGridElement& runner = system.GetMainRunner();
  if (runner.GetLength() == 0.0) return out;
  const CutRules runnerRules =
      RulesOf(settings, runner.GetLength(), numbers::ParseLeadingDouble(runner.GetEndSlots()),
              numbers::ParseLeadingDouble(runner.GetMiddleSlots()));
  Pieces runners;
  if (text.contains(QLatin1String("H4J4"))) {
    Pieces mains = CutMainRunners(split.main, runnerRules);
    for (auto& p : mains) p.kind = CCeils::KindChannel;
    runners = CutChannels(split.channel, RulesOf(settings, system.GetChannel().GetLength()));
    for (auto& p : runners) p.kind = CCeils::KindMainRunner;
    out.difference = FirstDifference(mains, split.mainCut);
    if (out.difference.empty()) out.difference = FirstDifference(runners, split.channelCut);
  } else {
    runners = CutMainRunners(split.main, runnerRules);
    out.difference = FirstDifference(runners, split.mainCut);
  }
  if (!out.difference.empty() || system.IsPlankLayoutWithoutGrid()) return out;

  std::vector<CFPoint> marks = split.marks;
  std::reverse(marks.begin(), marks.end());  // each was put at the head
  const auto whole = [](float v) { return v > 0.0f ? std::min(std::trunc(v), 65535.0f) : 0.0f; };
  const std::vector<CFPoint> exact =
      PlaceHangers(runners, whole(settings.GetHangerDistance()),
                   whole(settings.GetHangerMaxToWall()), settings.GetHangerSpacingMode());
  out.hangers = marks.size();
  out.exactHangers = exact.size();
  for (size_t i = 0; i < exact.size() && i < marks.size(); ++i) {
    if (!(exact[i] == marks[i])) {
      out.difference = "hanger " + std::to_string(i) + ": expected at " + Text(exact[i]) +
                       ", placed at " + Text(marks[i]);
      return out;
    }
  }
  if (exact.size() != marks.size())
    out.difference = std::to_string(exact.size()) + " hangers expected, " +
                     std::to_string(marks.size()) + " placed";
  return out;
}

}  // namespace cutoracle
