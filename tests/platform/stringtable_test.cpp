/*
 * Checks the global string table. Texts registered at static initialisation by QUANTORA_STRINGS
 * can be loaded by id, and an unknown id reads as absent and empty. When two Add calls give the
 * same id, the later text wins over the earlier one.
 */
#include "platform/stringtable.h"

#include <gtest/gtest.h>

QUANTORA_STRINGS(stringtable_test,
                 {{990201, "Registered where it is used"}, {990202, "Größe × 600 €"}})

namespace {

TEST(StringTable, TextsRegisteredWithTheMacroAreThere) {
  EXPECT_TRUE(CStringTable::Has(990201));
  EXPECT_EQ(CStringTable::Load(990201), u"Registered where it is used");
  EXPECT_EQ(CStringTable::Load(990202), QString::fromUtf8("Größe × 600 €"));  // UTF-8 in the source
}

TEST(StringTable, AnUnknownIdIsEmpty) {
  EXPECT_FALSE(CStringTable::Has(990299));
  EXPECT_TRUE(CStringTable::Load(990299).isEmpty());
}

TEST(StringTable, ALaterTextReplacesAnEarlierOne) {
  CStringTable::Add({{990210, "English"}});
  CStringTable::Add({{990210, "Deutsch"}, {990211, ""}});
  EXPECT_EQ(CStringTable::Load(990210), u"Deutsch");
  EXPECT_TRUE(CStringTable::Has(990211));  // an empty text is still a text
}

}  // namespace
