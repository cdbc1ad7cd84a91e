// The keyboard order of a dialog: Tab follows the layouts, whatever order the
// widgets were made in, and the focus starts in the first field.
#include "platform/ui/focusorder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "keywalk.h"

namespace {

template <class W>
W* Make(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A dialog whose widgets are made bottom-up: a button box, a stack of two
// pages, a grid of two rows of two, a form of a line and a spin box (its
// focus goes to its own line) and a disabled field.
struct Sample {
  QDialog dialog;
  QStackedWidget* stack;
  QLineEdit* disabled;
  Sample() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    stack = Make<QStackedWidget>(&dialog, "stack");
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    (new QVBoxLayout(page1))->addWidget(Make<QCheckBox>(page1, "pageOneBox"));
    (new QVBoxLayout(page2))->addWidget(Make<QCheckBox>(page2, "pageTwoBox"));
    stack->addWidget(page1);
    stack->addWidget(page2);
    auto* group = new QGroupBox("Grid", &dialog);
    auto* grid = new QGridLayout(group);
    grid->addWidget(Make<QLineEdit>(group, "bottomRight"), 1, 1);
    grid->addWidget(Make<QLineEdit>(group, "bottomLeft"), 1, 0);
    grid->addWidget(Make<QLineEdit>(group, "topRight"), 0, 1);
    grid->addWidget(Make<QLineEdit>(group, "topLeft"), 0, 0);
    auto* form = new QFormLayout;
    disabled = Make<QLineEdit>(&dialog, "disabled");
    disabled->setEnabled(false);
    form->addRow("Spin", Make<QSpinBox>(&dialog, "spin"));
    form->addRow("Name", Make<QLineEdit>(&dialog, "name"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(disabled);
    layout->addLayout(form);
    layout->addWidget(group);
    layout->addWidget(stack);
    layout->addWidget(buttons);
  }
};

TEST(FocusOrder, TabFollowsTheLayoutsAndStartsInTheFirstField) {
  Sample s;
  EXPECT_EQ(keywalk::Describe(focusorder::LayoutOrder(&s.dialog)),
            QStringList({"disabled", "spin", "name", "topLeft", "topRight", "bottomLeft",
                         "bottomRight", "pageOneBox", "ok", "cancel"}));
  focusorder::Arrange(&s.dialog);
  EXPECT_EQ(focusorder::FirstField(&s.dialog)->objectName(), "spin") << "not the disabled one";
  EXPECT_TRUE(keywalk::OpensReadyForTheKeyboard(&s.dialog, "spin"));
  // Another page: its own widgets, still in place.
  s.stack->setCurrentIndex(1);
  focusorder::ChainTabs(&s.dialog);
  EXPECT_EQ(keywalk::Describe(keywalk::TabChain(&s.dialog)),
            QStringList({"spin", "name", "topLeft", "topRight", "bottomLeft", "bottomRight",
                         "pageTwoBox", "ok", "cancel"}));
}

}  // namespace
