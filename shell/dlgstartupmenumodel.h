#pragma once
// The start-up menu's decisions: its six start items, the choice reported to
// the caller, and the three options stored when the menu closes with one.

#include <array>

class CDlgStartUpMenuModel {
 public:
  struct Item {
    int result;  // reported to the caller
    int textId;  // string ids of the text and the tooltip
    int tipId;
  };
  // Results beside the six items.
  static constexpr int kProfessional = 6;
  static constexpr int kOpenExisting = 7;
  static constexpr int kExit = 8;

  static const std::array<Item, 6>& Items();

  // `result` receives the choice; it is written only by a choice.
  explicit CDlgStartUpMenuModel(int* result);

  // Both boxes start unchecked; fast selection as the application has it.
  void OnInitDialog();

  // A double-click on item `index` (-1 beside the items).
  void OnDoubleClick(int index);
  // Enter with item `index` selected (-1 none: no choice).
  bool OnEnter(int index);
  // A single click on item `index` chooses it as Enter does; a click beside
  // the items (-1) chooses nothing.
  bool OnClick(int index) { return OnEnter(index); }
  void OnOpenExisting() { Choose(kOpenExisting); }
  void OnExit() { Choose(kExit); }

  // Stores the three options in the application and the profile.
  void StoreOptions();

  bool m_doNotShow = false;      // "Do not show this start-up menu next time"
  bool m_disableWizard = false;  // "Disable Wizard assistant"
  bool m_fastSelection = false;  // "Use "Select Ceiling System" dialog ..."

 private:
  void Choose(int result);
  int* m_result;
};
