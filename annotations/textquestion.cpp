/*
 * Applies the same acceptance rules as CTextDlgModel, with fixed English texts in place of
 * translated ones. An empty text is refused. In system-name mode the name must be plain and its
 * file must not exist yet. The text is stored only when it is accepted.
 */
#include "annotations/textquestion.h"

#include "platform/files.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "shell/quantoraapp.h"

QUANTORA_STRINGS(textquestion, {{CTextQuestion::kStringSystemName, "New system name"}});

QString CTextQuestion::Caption() const {
  if (m_mode == kSystemName) return CStringTable::Load(kStringSystemName);
  // Every mode but system name shares this caption.
  return QStringLiteral("Dialog");
}

QString CTextQuestion::Label() const {
  if (m_mode == kGalleryName) return QStringLiteral("Type name of new gallery item:");
  // Only the gallery mode has its own label.
  return QStringLiteral("Name:");
}

QString CTextQuestion::SystemFilePath(const QString& name) {
  return CQuantoraApp::Instance().GetGridSystemsFolder() + u'/' + name + QStringLiteral(".egs");
}

bool CTextQuestion::IsPlainFileName(const QString& name) {
  // Blank or overlong names fail before any character is inspected.
  if (name.trimmed().isEmpty() || name.size() > kMaxNameLength) return false;
  if (name.startsWith(u'.') || name.contains(QStringLiteral(".."))) return false;
  for (const QChar c : name)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
  return true;
}

bool CTextQuestion::Confirm(const QString& typed) {
  if (typed.isEmpty()) {
    UserInterface().MessageBox(QStringLiteral("Enter a text and then press OK or press Cancel."),
                               IUserInterface::Ok, IUserInterface::Exclamation,
                               QStringLiteral("Quantora"));
    return false;
  }
  if (m_mode == kSystemName) {
    if (!IsPlainFileName(typed)) {
      // The length is inserted without locale formatting.
      UserInterface().MessageBox(
          QStringLiteral("A ceiling system name cannot contain \"/\", \"\\\", \"..\" or "
                         "control characters, cannot begin with a dot and has at most %1 "
                         "characters.")
              .arg(kMaxNameLength),
          IUserInterface::Ok, IUserInterface::Exclamation, QStringLiteral("Quantora"));
      return false;
    }
    // This runs only after the form check, so the path joins the folder and a plain name.
    if (files::PathExists(SystemFilePath(typed))) {
      UserInterface().MessageBox(QStringLiteral("File Exist, write another name"),
                                 IUserInterface::Ok);
      return false;
    }
  }
  m_text = typed;
  return true;
}
