// The program's save dialog, offscreen: a name typed without an extension
// gets the chosen type's, before the dialog asks whether to replace a file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/ui/widgetuserinterface.h"

namespace {

const QString kFilters = QStringLiteral("XML files (*.xml);;All files (*)");

// Runs `act` on the modal window of type T once it shows.
template <class T>
void WhenShown(std::function<void(T&)> act) {
  QTimer::singleShot(0, [act] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    act(*window);
  });
}

// Types `name` into the dialog and chooses the type `filter` (empty: the one
// it opened with).
void Fill(QFileDialog& dialog, const QString& name, const QString& filter) {
  if (!filter.isEmpty()) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    const int index = types->findText(filter);
    ASSERT_GE(index, 0);
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(filter);
  }
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(name);
}

TEST(SaveFileDialog, ANameWithoutExtensionGetsTheChosenTypes) {
  QTemporaryDir dir;
  const struct Case {
    const char* typed;
    const char* filter;
    const char* saved;
  } cases[] = {
      {"en-system", "", "en-system.xml"},
      {"en-system.xml", "", "en-system.xml"},
      {"en-system", "All files (*)", "en-system"},
      {"Floor 1.5", "", "Floor 1.5.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CWidgetUserInterface ui;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      Fill(dialog, c.typed, c.filter);
      static_cast<QDialog&>(dialog).accept();
    });
    QString chosen;
    const QString path = ui.ChooseSaveFile("Export ceiling system as XML",
                                           dir.filePath("suggested"), kFilters, &chosen);
    EXPECT_EQ(path, dir.filePath(c.saved));
    EXPECT_EQ(chosen, *c.filter ? c.filter : "XML files (*.xml)");
  }
}

TEST(SaveFileDialog, ReplacingTheFileWithTheAddedExtensionIsAsked) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("report.xml"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  CWidgetUserInterface ui;
  QString question;
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    Fill(dialog, "report", QString());
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      question = box.text();
      box.button(QMessageBox::No)->click();
    });
    static_cast<QDialog&>(dialog).accept();  // as the Save button
    // Not replaced: the dialog stays for another name.
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
  });
  EXPECT_EQ(ui.ChooseSaveFile("Save", dir.filePath("suggested"), kFilters), QString());
  EXPECT_TRUE(question.contains("report.xml")) << qPrintable(question);
}

}  // namespace
