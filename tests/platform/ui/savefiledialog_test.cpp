// The program's save dialog, offscreen: a name typed without an extension
// gets the chosen type's, and only then is the user asked whether to replace
// the file of that name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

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

// Answers the modal windows one after the other as they show: each step
// gets the next new one. A step runs apart from the polling, so that a
// window it opens in turn (a question while a file dialog accepts) is seen
// as the next one. Whatever shows after the last step is recorded and
// closed, with every window the script met that is still open under it, so
// that a question too many fails the test instead of hanging it.
class ModalScript {
 public:
  using Step = std::function<void(QWidget&)>;
  explicit ModalScript(std::vector<Step> steps) : m_steps(steps.begin(), steps.end()) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
  }
  bool Done() const { return m_steps.empty(); }
  QStringList extra;

 private:
  void Poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || window->property("scripted").toBool()) return;
    window->setProperty("scripted", true);
    m_met.push_back(window);
    if (m_steps.empty()) {
      extra << window->metaObject()->className();
      CloseAll();
      return;
    }
    Step step = m_steps.front();
    m_steps.pop_front();
    QTimer::singleShot(0, window, [step, window] { step(*window); });
  }

  // The newest first, as they lie on top of each other.
  void CloseAll() {
    for (auto it = m_met.rbegin(); it != m_met.rend(); ++it) {
      QWidget* window = *it;
      if (!window || !window->isVisible()) continue;
      if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
      else
        window->close();
    }
  }

  std::deque<Step> m_steps;
  std::vector<QPointer<QWidget>> m_met;
  QTimer m_timer;
};

ModalScript::Step TypeAndSave(const QString& name) {
  return [name](QWidget& window) {
    auto* dialog = qobject_cast<QFileDialog*>(&window);
    ASSERT_NE(dialog, nullptr) << window.metaObject()->className();
    Fill(*dialog, name, QString());
    static_cast<QDialog*>(dialog)->accept();  // as the Save button
  };
}

ModalScript::Step Answer(QMessageBox::StandardButton button, QStringList* questions) {
  return [button, questions](QWidget& window) {
    auto* box = qobject_cast<QMessageBox*>(&window);
    ASSERT_NE(box, nullptr) << window.metaObject()->className();
    *questions << box->text();
    box->button(button)->click();
  };
}

TEST(SaveFileDialog, OnlyTheFileReallyWrittenIsAskedAboutOnce) {
  const QString filters = QStringLiteral("Quantora Files (*.quantora)");
  const QString kQuestion = QStringLiteral("%1 already exists.\nDo you want to replace it?");
  struct Case {
    const char* name;
    const char* existing;
    const char* typed;
    bool replace;
  } cases[] = {
      {"a dotted name, free", "plan.v2", "plan.v2", false},
      {"a dotted name, taken", "plan.v2.quantora", "plan.v2", true},
      {"a number in the name", "Floor 1.5.quantora", "Floor 1.5", true},
      {"the extension in capitals", "PLAN.QUANTORA", "PLAN.QUANTORA", true},
      {"the extension typed", "plan.quantora", "plan.quantora", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    QFile existing(dir.filePath(c.existing));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString target = QFileInfo(c.typed).suffix().toLower() == "quantora"
                               ? QString(c.typed)
                               : QString(c.typed) + ".quantora";
    QStringList questions;
    std::vector<ModalScript::Step> steps{TypeAndSave(c.typed)};
    if (c.replace) steps.push_back(Answer(QMessageBox::Yes, &questions));
    ModalScript script(steps);
    CWidgetUserInterface ui;
    EXPECT_EQ(ui.ChooseSaveFile("Save As", dir.filePath("suggested"), filters),
              dir.filePath(target));
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(script.extra.isEmpty()) << script.extra.join(", ").toStdString();
    EXPECT_EQ(questions, c.replace ? QStringList{kQuestion.arg(target)} : QStringList());
  }
}

TEST(SaveFileDialog, NoKeepsTheFileAndOffersTheChoiceAgain) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("plan.v2.quantora"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  QStringList questions;
  QString offered;
  ModalScript script(
      {TypeAndSave("plan.v2"), Answer(QMessageBox::No, &questions), [&offered](QWidget& window) {
         auto* dialog = qobject_cast<QFileDialog*>(&window);
         ASSERT_NE(dialog, nullptr);
         offered = dialog->selectedFiles().value(0);
         dialog->reject();
       }});
  CWidgetUserInterface ui;
  EXPECT_EQ(ui.ChooseSaveFile("Save As", dir.filePath("suggested"), "Quantora Files (*.quantora)"),
            QString());
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(script.extra.isEmpty()) << script.extra.join(", ").toStdString();
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].startsWith("plan.v2.quantora already exists"))
      << questions[0].toStdString();
  EXPECT_EQ(offered, dir.filePath("plan.v2.quantora"));
}

// A question the script has no step for, asked while a file dialog is still
// open under it: the script closes both and the choice ends, failing the
// test that met it instead of waiting for a click forever.
TEST(SaveFileDialog, AQuestionTooManyUnderTheFileDialogEndsTheChoice) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("plan.xml"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  // Qt's own dialog asks about replacing the file from within its accept.
  QFileDialog dialog(nullptr, QStringLiteral("Save As"), dir.path(), kFilters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  ModalScript script({TypeAndSave(QStringLiteral("plan.xml"))});
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(script.extra, QStringList{QStringLiteral("QMessageBox")});
}

}  // namespace
