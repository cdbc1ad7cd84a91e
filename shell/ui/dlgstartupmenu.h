#pragma once
// The start-up menu, over CDlgStartUpMenuModel: six ways to start as large icons,
// opening a project, leaving the program, a check for new product data and
// three options.

#include <QDialog>
#include <functional>

#include "shell/dlgstartupmenumodel.h"

class QCheckBox;
class QListWidget;

class CDlgStartUpMenu : public QDialog {
  Q_OBJECT

 public:
  // `result` receives the choice (1 to 8); it is left alone without one.
  explicit CDlgStartUpMenu(int* result, QWidget* parent = nullptr);

  // Opens the product-data update dialog; without one the button is hidden.
  static void SetCheckForUpdatesHandler(std::function<void(QWidget*)> open);

  // The icon of start item `index`, drawn here.
  static QIcon ItemIcon(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Reads the boxes and stores the options, then ends the dialog.
  void Finish(bool accepted);

  CDlgStartUpMenuModel m_model;
  QListWidget* m_list;
  QCheckBox* m_doNotShow;
  QCheckBox* m_disableWizard;
  QCheckBox* m_fastSelection;
  bool m_finished = false;
};

// Shows the start-up menu modally; the choice (1 to 8), or 0 when the menu
// closed without one.
int RunStartUpMenu(QWidget* parent);
