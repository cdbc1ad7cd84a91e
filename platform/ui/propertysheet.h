#pragma once
// A dialog of tabbed pages (or, in wizard mode, a sequence of pages with Back,
// Next and Finish). Pages may be added and removed while it runs and be made
// active from code; a page may refuse to be left or to be confirmed.
//
// OK and Apply: the active page is asked to be left (OnKillActive), then every
// page that has been shown is confirmed in order (OnApply, which calls OnOK by
// default); a page that refuses is made active and the sheet stays open.
// Cancel (button, Esc, close box): the active page may refuse
// (OnQueryCancel); then every page that has been shown gets OnCancel.
// Pages never shown are neither confirmed nor cancelled.
//
// The sheet owns its pages (they must be created with new). Activation starts
// when the sheet is first shown; before that SetActivePage only chooses the
// first page.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <memory>

#include "platform/ui/propertypage.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

class CPropertySheet : public QDialog {
  Q_OBJECT

 public:
  // Wizard buttons for SetWizardButtons.
  enum WizardButton {
    WizardBack = 0x1,
    WizardNext = 0x2,
    WizardFinish = 0x4,          // Finish replaces Next
    WizardDisabledFinish = 0x8,  // Finish shown but disabled
  };

  explicit CPropertySheet(const QString& caption, QWidget* parent = nullptr);
  ~CPropertySheet() override;

  // Layout options; set them before the sheet is shown.
  void SetWizardMode(bool wizard = true);
  bool IsWizardMode() const { return m_wizard; }
  void SetApplyButtonShown(bool shown);  // shown by default (not in a wizard)
  void SetHelpButtonShown(bool shown);   // hidden by default

  // Appends a page (ownership passes to the sheet); returns its index.
  int AddPage(CPropertyPage* page);
  // Removes a page. RemovePage deletes it once control returns to the event
  // loop; TakePage hands it back. Removing the active page activates the next
  // one (or the previous one when it was the last) without asking it.
  void RemovePage(int index);
  void RemovePage(CPropertyPage* page);
  std::unique_ptr<CPropertyPage> TakePage(int index);

  int GetPageCount() const { return m_pages.size(); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const { return GetPage(m_active); }
  int GetActiveIndex() const { return m_active; }

  // Makes a page active. The active page is asked first (OnKillActive), then
  // the new one (OnSetActive); false when either refuses or the index is out
  // of range. Before the sheet is shown this only chooses the first page.
  bool SetActivePage(int index);
  bool SetActivePage(CPropertyPage* page);

  // The buttons, also for code and tests. Each returns true when it took
  // effect (the sheet closed, the apply ran, the page changed).
  bool PressOK();
  bool PressCancel();
  bool PressApply();
  bool PressBack();
  bool PressNext();
  bool PressFinish();
  void PressHelp();

  // Wizard mode: which of Back, Next and Finish are offered (WizardButton
  // flags). Each page activation sets the default for its place; a page may
  // change it in OnSetActive.
  void SetWizardButtons(int flags);
  int WizardButtons() const { return m_wizardButtons; }

  bool IsApplyEnabled() const;

  // QDialog's ends go through the page hooks: accept() is OK (Finish in a
  // wizard), reject() is Cancel.
  void accept() override;
  void reject() override;

 signals:
  // Help was pressed; after the active page's OnHelp.
  void helpRequested(CPropertyPage* page);
  // The active page changed.
  void activePageChanged(int index);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Activate(int index, bool askActive);
  bool ApplyPages();
  void Start();
  void UpdateButtons();
  void UpdateApply();
  void UpdateTab(CPropertyPage* page);
  void DetachPage(int index);
  // Puts the focus in the page's first field; `keepInside`: unless it is on
  // the tabs or in the page already.
  void FocusPage(CPropertyPage* page, bool keepInside);
  void FitTabs();

  QList<CPropertyPage*> m_pages;
  int m_active = -1;
  int m_startIndex = 0;
  bool m_started = false;
  bool m_wizard = false;
  bool m_applyShown = true;
  bool m_helpShown = false;
  bool m_applyEnabled = false;
  int m_wizardButtons = 0;

  QLabel* m_title = nullptr;
  QTabBar* m_tabs = nullptr;
  QStackedWidget* m_stack = nullptr;
  QDialogButtonBox* m_buttonBox = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
  QPushButton* m_apply = nullptr;
  QPushButton* m_help = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_finish = nullptr;
};
