#pragma once
// What the benchmark programs share: the goals a program checks after its
// benchmarks ran, the fastest run of a step, and the process's memory.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// The process's processor time (all its threads, user and system, page
// faults included) in seconds: what a step costs, whatever else the machine
// runs at the same time.
inline double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The shortest processor time of the runs of a step, in seconds: on a
// loaded machine the cheapest run is the one least disturbed by others.
class Fastest {
 public:
  void Start() { m_start = ProcessSeconds(); }
  void Stop() { m_best = std::min(m_best, ProcessSeconds() - m_start); }
  double Seconds() const { return m_best; }

 private:
  double m_start = 0;
  double m_best = std::numeric_limits<double>::infinity();
};

// Figures recorded by the benchmarks, by name.
inline std::map<std::string, double>& Figures() {
  static std::map<std::string, double> figures;
  return figures;
}
inline void Record(const std::string& name, double value) { Figures()[name] = value; }
inline bool Has(const std::string& name) { return Figures().count(name) != 0; }

// Prints a goal and whether the figure meets it (at most `limit`); figures
// not measured in this run are left out.
inline void Check(const std::string& goal, double value, double limit, const char* unit) {
  std::printf("GOAL %-58s %10.3f %-3s (at most %.3f): %s\n", goal.c_str(), value, unit, limit,
              value <= limit ? "met" : "MISSED");
}
inline void CheckRatio(const std::string& goal, const std::string& a, const std::string& b,
                       double limit) {
  if (!Has(a) || !Has(b)) return;
  Check(goal, Figures()[a] / Figures()[b], limit, "x");
}
inline void CheckValue(const std::string& goal, const std::string& a, double limit,
                       const char* unit) {
  if (!Has(a)) return;
  Check(goal, Figures()[a], limit, unit);
}

// The process's resident memory now and at its peak, in bytes, from
// /proc/self/status; 0 where it cannot be read.
inline double StatusBytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kilobytes = 0;
  while (status >> name) {
    if (name == key) {
      status >> kilobytes;
      return kilobytes * 1024.0;
    }
    std::getline(status, name);
  }
  return 0;
}
inline double ResidentBytes() { return StatusBytes("VmRSS:"); }
inline double PeakResidentBytes() { return StatusBytes("VmHWM:"); }
// Starts the peak over from the memory resident now.
inline void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

}  // namespace benchsupport
