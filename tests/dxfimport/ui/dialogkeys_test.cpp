// The DXF import dialog opens with the focus in its first field, Tab follows
// the layout, and no mnemonic is used twice.
#include <gtest/gtest.h>

#include "../dxfdrawingtext.h"
#include "dxfimport/dxfimport.h"
#include "dxfimport/ui/dxfimportdlg.h"
#include "keywalk.h"

namespace {

using namespace dxftest;

TEST(DxfImportKeys, TheDialogOpensReadyForTheKeyboard) {
  Files files;
  CDxfImport import;
  ASSERT_TRUE(import.readLayers(files.write(Text(Drawing({"WALLS", "ROOMS"}, {})))));
  CDxfImportDlg dialog(import);
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&dialog, "QComboBox"));
}

}  // namespace
