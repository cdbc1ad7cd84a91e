// Reads any bytes as a DXF drawing, as the import does: the layer listing,
// where each layer lies, each of the first layers' outlines as rooms, and the
// whole import of one layer into a project. The input's last byte chooses
// the scale and the layer imported.
#include <algorithm>

#include "document/quantoradoc.h"
#include "dxfimport/dxfimport.h"
#include "dxfimport/dxfimportprompt.h"
#include "fuzzsupport.h"
#include "view/dxfroomimport.h"
#include "view/editadapter.h"
#include "view/editcontroller.h"

namespace {

// Millimetres per drawing unit: a drawing in millimetres, metres, inches,
// and at the largest ratio the dialog takes.
constexpr double kScales[] = {1, 1000, 25.4, 1e6};

class Prompt : public CDxfImportPrompt {
 public:
  Prompt(QString file, int layer, double scale) : file_(file), layer_(layer), scale_(scale) {}
  QString chooseFile() override { return file_; }
  bool chooseLayer(const CDxfImport& import, int* layerIndex, double* scale) override {
    *layerIndex =
        import.getLayers().empty() ? -1 : layer_ % static_cast<int>(import.getLayers().size());
    *scale = scale_;
    return true;
  }
  void showError(const QString&) override {}

 private:
  QString file_;
  int layer_;
  double scale_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.dxf"));
  const int choice = size > 0 ? data[size - 1] : 0;
  const double scale = kScales[choice % std::size(kScales)];
  CDxfImport import;
  if (!import.readLayers(path)) return 0;
  const int layers = std::min(static_cast<int>(import.getLayers().size()), 4);
  for (int i = 0; i < layers; ++i) {
    const CDxfDrawingPlace::Place place = import.layerPlace(i, scale, CDxfRoomImport::MaxReach());
    if (!import.readLayer(path, i, scale)) continue;
    CDxfRoomImport::LeftOut left;
    CDxfRoomImport::Outlines(*import.getSelectedLayer(), scale,
                             CDxfRoomImport::DrawingShift(place.group), &left);
  }
  CQuantoraDoc doc;
  CSilentEditAdapter adapter;
  CEditController controller(doc, adapter);
  Prompt prompt(path, choice / static_cast<int>(std::size(kScales)), scale);
  CDxfRoomImport::Run(controller, prompt, choice % 4);
  return 0;
}
