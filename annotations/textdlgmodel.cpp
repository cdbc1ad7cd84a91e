/*
 * Decides the one-line text dialog's caption, label and acceptance by mode. Confirm reports each
 * rejection through the user-interface seam's message box. It stores the text only when it
 * accepts. In system-name mode it checks the name's form with IsPlainFileName first, and only then
 * looks for an existing file at SystemFilePath.
 */
#include "annotations/textdlgmodel.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/quantoraapp.h"
#include "platform/files.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

// Pairs kStringSystemName with a default text, which Caption loads through CStringTable.
QUANTORA_STRINGS(textdlgmodel, {{CTextDlgModel::kStringSystemName, "New Ceiling System Name"}});

QString CTextDlgModel::Caption() const {
  switch (m_mode) {
    case kSystemName:
      return CStringTable::Load(kStringSystemName);
    case kGalleryName:
      return QCoreApplication::translate("CTextDlgModel", "New Gallery Item");
    // Any mode other than 1 and 2 gets the annotation caption.
    default:
      return QCoreApplication::translate("CTextDlgModel", "Text Annotation");
  }
}

QString CTextDlgModel::Label() const {
  switch (m_mode) {
    case kSystemName:
      return QCoreApplication::translate("CTextDlgModel", "Name:");
    case kGalleryName:
      return QCoreApplication::translate("CTextDlgModel", "Type the name of the new gallery item:");
    default:
      return QCoreApplication::translate("CTextDlgModel", "Text:");
  }
}

QString CTextDlgModel::SystemFilePath(const QString& name) {
  return CQuantoraApp::Instance().GetGridSystemsFolder() + u'/' + name + QStringLiteral(".egs");
}

bool CTextDlgModel::IsPlainFileName(const QString& name) {
  // Whitespace-only names fail, and the length counts UTF-16 units.
  if (name.trimmed().isEmpty() || name.size() > kMaxNameLength) return false;
  // ".hidden" and "a..b" are both rejected; "Grid 1" passes.
  if (name.startsWith(u'.') || name.contains(QStringLiteral(".."))) return false;
  for (const QChar c : name)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
  return true;
}

bool CTextDlgModel::Confirm(const QString& typed) {
  // Only a truly empty text is refused here; a text of spaces passes in the annotation and gallery
  // modes.
  if (typed.isEmpty()) {
    UserInterface().MessageBox(
        QCoreApplication::translate("CTextDlgModel", "Enter a text and press OK, or press Cancel."),
        IUserInterface::Ok, IUserInterface::Exclamation, QStringLiteral("Quantora"));
    return false;
  }
  if (m_mode == kSystemName) {
    if (!IsPlainFileName(typed)) {
      UserInterface().MessageBox(
          QCoreApplication::translate("CTextDlgModel",
                                      "A ceiling system name cannot contain \"/\", \"\\\", "
                                      "\"..\" or control characters, cannot begin with a dot "
                                      "and has at most %1 characters.")
              .arg(QLocale().toString(kMaxNameLength)),
          IUserInterface::Ok, IUserInterface::Exclamation, QStringLiteral("Quantora"));
      return false;
    }
    // The form is checked first, so this path is built only from a plain name.
    if (files::PathExists(SystemFilePath(typed))) {
      UserInterface().MessageBox(
          QCoreApplication::translate("CTextDlgModel",
                                      "A file with this name already exists. Enter another name."),
          IUserInterface::Ok);
      return false;
    }
  }
  m_text = typed;
  return true;
}
