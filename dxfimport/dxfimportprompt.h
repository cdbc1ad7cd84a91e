#pragma once
// What a DXF import asks of the user: the program's dialogs answer it.

#include <QString>

#include "dxfimport/quantoraimportexport.h"

class CDxfImport;

class QUANTORA_IMPORT_EXPORT CDxfImportPrompt {
 public:
  virtual ~CDxfImportPrompt();

  // The drawing to import; empty when the user cancelled.
  virtual QString chooseFile() = 0;
  // The layer (an index into import.getLayers(), -1 when the drawing has
  // none) and the scale in millimetres per drawing unit; false on cancel.
  virtual bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) = 0;
  // Tells the user why a drawing cannot be imported.
  virtual void showError(const QString& message) = 0;
};
