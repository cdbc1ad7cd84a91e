/*
 * Decides what a treatment dialog does when the chosen material already stands on the surface.
 * Surfaces are compared with a relative tolerance, and the Finding tells the caller to keep the
 * entry, refuse it (after message 7 is added), or ask ReplaceQuestion.
 */
#include "acoustic/sameentry.h"

#include <algorithm>
#include <cmath>

#include "acoustic/acousticstrings.h"
#include "platform/usermessages.h"

namespace sameentry {

const char* const kCoefficientFields[7] = {"SA_125",  "SA_250",  "SA_500", "SA_1000",
                                           "SA_2000", "SA_4000", "NRC"};

bool SameSurface(double a, double b) {
  // The tolerance scales with b: 2,000,000 mm² allows 2 mm², while any b below 1 allows 1e-6.
  return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

Finding Check(const CMaterialInfo& same, double surfaceMm2, bool editing, bool isEdited,
              CUserMessages& messages) {
  const bool sameSize = SameSurface(same.surface, surfaceMm2);
  if (sameSize && isEdited) return Finding::Keep;
  if (sameSize || (editing && !isEdited)) {
    messages.Add(acousticstrings::Message(7), IUserInterface::NoIcon);
    return Finding::Refused;
  }
  return Finding::AskToReplace;
}

QString ReplaceQuestion() { return acousticstrings::Load(8); }

}  // namespace sameentry
