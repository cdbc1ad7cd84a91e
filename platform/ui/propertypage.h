#pragma once
// One page of a CPropertySheet: a widget with the hooks the sheet calls as the
// user moves between pages and confirms or cancels. A page keeps its values
// in a model of its own and only shows them; the hooks forward to that model.

#include <QIcon>
#include <QString>
#include <QWidget>

class CPropertySheet;

class CPropertyPage : public QWidget {
  Q_OBJECT

 public:
  // Answers of OnWizardBack and OnWizardNext.
  static constexpr int kWizardDefault = 0;  // go to the previous or next page
  static constexpr int kWizardStay = -1;    // stay on this page

  explicit CPropertyPage(const QString& caption = QString(), QWidget* parent = nullptr);
  ~CPropertyPage() override;

  // The tab text (the wizard's page title).
  QString Caption() const { return m_caption; }
  void SetCaption(const QString& caption);

  // The tab icon; may change while the sheet runs.
  QIcon TabIcon() const { return m_icon; }
  void SetTabIcon(const QIcon& icon);

  // The sheet the page is on, null before it is added and after it is removed.
  CPropertySheet* Sheet() const { return m_sheet; }

  // A modified page enables the sheet's Apply button; a successful apply
  // clears the mark.
  void SetModified(bool modified = true);
  bool IsModified() const { return m_modified; }

  // True once the page has been shown (initialised) on its sheet. Only such
  // pages are confirmed or cancelled when the sheet closes.
  bool IsInitialized() const { return m_initialized; }

  // --- Hooks, called by the sheet ---

  // Once, the first time the page becomes active: fill the controls.
  virtual void OnInitPage() {}
  // The page is about to become active; false refuses.
  virtual bool OnSetActive() { return true; }
  // The page is about to be left (another page, OK, Apply); false keeps it
  // active, typically after telling the user what is wrong.
  virtual bool OnKillActive() { return true; }
  // Confirmation: store the values. Called through OnApply.
  virtual void OnOK() {}
  // The sheet was cancelled.
  virtual void OnCancel() {}
  // OK or Apply: the default confirms with OnOK and clears the modified mark.
  // False refuses the confirmation and keeps the sheet open; a page that
  // refuses usually makes itself active first.
  virtual bool OnApply();
  // Cancel was pressed while this page is active; false keeps the sheet open.
  virtual bool OnQueryCancel() { return true; }
  // Wizard buttons; kWizardStay keeps the page. Finish: false keeps the sheet open.
  virtual int OnWizardBack() { return kWizardDefault; }
  virtual int OnWizardNext() { return kWizardDefault; }
  virtual bool OnWizardFinish() { return true; }
  // Help was asked for while this page is active.
  virtual void OnHelp() {}

 signals:
  void captionChanged();
  void tabIconChanged();
  void modifiedChanged(bool modified);

 private:
  friend class CPropertySheet;

  QString m_caption;
  QIcon m_icon;
  CPropertySheet* m_sheet = nullptr;
  bool m_modified = false;
  bool m_initialized = false;
};
