#pragma once
// The check both treatment dialogs run on OK when the chosen material
// already stands on the surface. It tells what it finds; the dialog models
// show the refusal and ask the question.

#include <QString>

#include "acoustic/materialinfo.h"

class CUserMessages;

namespace sameentry {

// The coefficient fields of a material row, in band order.
extern const char* const kCoefficientFields[7];

// Two surfaces in mm² count as one within a relative 1e-6.
bool SameSurface(double a, double b);

enum class Finding { Keep, Refused, AskToReplace };

// `same` is the entry of the chosen material, `editing` tells whether the
// dialog edits an entry and `isEdited` whether `same` is that entry. An
// entry of the same size is refused (message 7, "This selection already
// exists.", added to `messages`) unless it is the edited one; a second entry
// while editing another is refused too; otherwise the user is to be asked
// ReplaceQuestion(): Yes replaces the entry, No refuses.
Finding Check(const CMaterialInfo& same, double surfaceMm2, bool editing, bool isEdited,
              CUserMessages& messages);
// Message 8, "This material is already selected with a different surface
// value. Do you want to update it ...", asked with Yes and No.
QString ReplaceQuestion();

}  // namespace sameentry
