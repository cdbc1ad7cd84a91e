#pragma once
// The import's questions answered for a test: the drawing in `file`, its
// first layer, in metres.

#include <QString>

#include "dxfimport/dxfimport.h"
#include "dxfimport/dxfimportprompt.h"

class CDxfMetrePrompt : public CDxfImportPrompt {
 public:
  QString chooseFile() override { return file; }
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override {
    *layerIndex = 0;
    *scale = CDxfImport::ScaleForRatio(import.units, 1000);
    return true;
  }
  void showError(const QString&) override {}
  QString file;
};
