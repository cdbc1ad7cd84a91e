#include "acoustic/sameentry.h"

#include <algorithm>
#include <cmath>

#include "acoustic/acousticstrings.h"
#include "platform/uiseam.h"

namespace sameentry {

const char* const kCoefficientFields[7] = {"SA_125",  "SA_250",  "SA_500", "SA_1000",
                                           "SA_2000", "SA_4000", "NRC"};

bool SameSurface(double a, double b) {
  return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

Answer Check(const CMaterialInfo& same, double surfaceMm2, bool editing, bool isEdited) {
  const bool sameSize = SameSurface(same.surface, surfaceMm2);
  if (sameSize && isEdited) return Answer::Keep;
  if (sameSize || (editing && !isEdited)) {
    acousticstrings::Show(7);
    return Answer::Refused;
  }
  if (UserInterface().MessageBox(acousticstrings::Load(8), IUserInterface::YesNo,
                                 IUserInterface::Question) != IUserInterface::IdYes)
    return Answer::Refused;
  return Answer::Replace;
}

}  // namespace sameentry
