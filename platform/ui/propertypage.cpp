/*
 * Stores a page's caption, icon and modified mark, and emits a signal when one is set. Setting the
 * caption or modified mark to the value it already has emits nothing.
 */
#include "platform/ui/propertypage.h"

CPropertyPage::CPropertyPage(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption) {
  setWindowTitle(caption);
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::SetCaption(const QString& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  setWindowTitle(caption);
  emit captionChanged();
}

void CPropertyPage::SetTabIcon(const QIcon& icon) {
  m_icon = icon;
  emit tabIconChanged();
}

void CPropertyPage::SetModified(bool modified) {
  if (modified == m_modified) return;
  m_modified = modified;
  emit modifiedChanged(modified);
}

// Always succeeds; a page that must refuse overrides this.
bool CPropertyPage::OnApply() {
  OnOK();
  SetModified(false);
  return true;
}
