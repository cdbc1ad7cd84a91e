/*
 * Backs the start-up menu dialog. The string table supplies the texts and tooltips that Items()
 * refers to by id. Every choice goes through Choose into the caller's int, and StoreOptions writes
 * the three check boxes to both the application and the profile. OnInitDialog should run before
 * the options are read, because it sets all three.
 */
#include "shell/dlgstartupmenumodel.h"

#include "core/quantoraapp.h"
#include "platform/stringtable.h"

// Each of the six items uses a text id from 17723 to 17728 and a tooltip id from 32879 to 32884;
// id 195 holds the menu's own title.
QUANTORA_STRINGS(
    dlgstartupmenu,
    {
        {195, "Fast Start-up Menu"},
        {17723, "Only Surface"},
        {17724, "Rectangular Shape"},
        {17725, "Polygonal Shape"},
        {17726, "Guide spec"},
        {17727, "Acoustic"},
        {17728, "Professional Mode"},
        {32881,
         "Click here if you want to calculate the quantity of all items needed for "
         "the ceiling without drawing the room's shape."},
        {32882,
         "Click here if you want to calculate the quantity of all items needed for "
         "the ceiling of a rectangular room."},
        {32883,
         "Click here if you want to calculate the quantity of all items needed for "
         "the ceiling of a polygonal room."},
        {32880,
         "Click here if you want to create a guide specification for a suspended ceiling system."},
        {32879, "Click here if you want to calculate a room's reverberation time."},
        {32884,
         "Click here if you want to use all the program's features without any "
         "automatic assistance - Professional Mode."},
    })

const std::array<CDlgStartUpMenuModel::Item, 6>& CDlgStartUpMenuModel::Items() {
  // Each result is its position plus one, so OnEnter's index + 1 equals Items()[index].result.
  static const std::array<Item, 6> items = {{{1, 17723, 32881},
                                             {2, 17724, 32882},
                                             {3, 17725, 32883},
                                             {4, 17726, 32880},
                                             {5, 17727, 32879},
                                             {6, 17728, 32884}}};
  return items;
}

CDlgStartUpMenuModel::CDlgStartUpMenuModel(int* result) : m_result(result) {}

void CDlgStartUpMenuModel::OnInitDialog() {
  m_doNotShow = false;
  m_disableWizard = false;
  // Only a stored value of 1 checks the box; any other value leaves it clear.
  m_fastSelection = CQuantoraApp::Instance().GetUseFastSystemSelection() == 1;
}

void CDlgStartUpMenuModel::Choose(int result) {
  // With a null pointer, the choice is dropped.
  if (m_result) *m_result = result;
}

void CDlgStartUpMenuModel::OnDoubleClick(int index) {
  // Indexes 0 to 4 choose results 1 to 5. Index 5, -1 and any other index choose 6 (Professional
  // Mode), so a double-click beside the items still makes a choice.
  Choose(index >= 0 && index < 5 ? index + 1 : kProfessional);
}

bool CDlgStartUpMenuModel::OnEnter(int index) {
  // An out-of-range index leaves the result untouched.
  if (index < 0 || index >= static_cast<int>(Items().size())) return false;
  Choose(index + 1);
  return true;
}

void CDlgStartUpMenuModel::StoreOptions() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetUseFastSystemSelection(m_fastSelection ? 1 : 0);
  app.WriteProfileInt(profilekeys::kUseFastSystemSelection, m_fastSelection ? 1 : 0);
  // The box only turns training cards off; it never turns them on.
  const bool cards = app.UseTrainingCards() != 0 && !m_disableWizard;
  app.SetUseTrainingCards(cards ? 1 : 0);
  app.WriteProfileInt(profilekeys::kUseTrainingCards, cards ? 1 : 0);
  // The stored flag is the inverse of the "do not show" box.
  app.SetShowStartUpMenu(m_doNotShow ? 0 : 1);
  app.WriteProfileInt(profilekeys::kShowStartUpMenu, m_doNotShow ? 0 : 1);
}
