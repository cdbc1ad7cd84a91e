#pragma once
// The area typed in the system dialogs of an area-only project, handed to
// the document: an area of 0 is asked about first (OK/Cancel), and why an
// area was refused is shown.

class CQuantoraDoc;

// FALSE when the area was refused or the user cancelled at 0.
bool TakeCeilingArea(CQuantoraDoc& doc, double area);
