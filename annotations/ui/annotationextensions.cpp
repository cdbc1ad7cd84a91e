/*
 * Wires annotations into the application at start-up and opens the gallery dialog.
 * InstallAnnotations installs the hooks and the painter and routes text questions to CTextDlg. It
 * then defines the commands and gives the tool and weight actions icons that are drawn on first
 * use. ToolIcon draws each tool's picture at two pixel ratios.
 */
#include "annotations/ui/annotationextensions.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "annotations/annotationpicker.h"
#include "annotations/annotationstore.h"
#include "annotations/annotationtools.h"
#include "annotations/paintbase.h"
#include "annotations/paintgallery.h"
#include "annotations/ui/annotationmenu.h"
#include "annotations/ui/paintgallerydlg.h"
#include "annotations/ui/textdlg.h"
#include "annotations/ui/viewannotations.h"
#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "platform/uiseam.h"

namespace {

// A small picture of the shape a tool draws. The tools' icons are drawn when
// first shown: the text tool's letter would load the fonts at start-up.
QIcon ToolIcon(int kind) {
  QIcon icon;
  // Each pixmap is 16 logical pixels wide through its device pixel ratio, and the 2x one keeps the
  // icon sharp on high-density screens.
  for (int scale : {1, 2}) {
    QPixmap pixmap(16 * scale, 16 * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    switch (kind) {
      case CPaintBase::kLine:
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        break;
      case CPaintBase::kRect:
        p.drawRect(QRectF(2.5, 4.5, 11, 8));
        break;
      case CPaintBase::kRoundRect:
        p.drawRoundedRect(QRectF(2.5, 4.5, 11, 8), 3, 3);
        break;
      case CPaintBase::kCircle:
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        break;
      case CPaintBase::kArrow:
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        p.drawPolyline(QPolygonF({QPointF(8, 2), QPointF(14, 2), QPointF(14, 8)}));
        break;
      case CPaintBase::kDoubleArrow:
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        p.drawPolyline(QPolygonF({QPointF(8, 2), QPointF(14, 2), QPointF(14, 8)}));
        p.drawPolyline(QPolygonF({QPointF(2, 8), QPointF(2, 14), QPointF(8, 14)}));
        break;
      case CPaintBase::kText: {
        QFont font = p.font();
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
        break;
      }
      case CPaintBase::kPolygon:
        p.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(6, 3), QPointF(10, 10), QPointF(14, 4)}));
        break;
      // Any other kind yields a transparent, empty icon.
      default:
        break;
    }
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

void InstallAnnotations() {
  InstallAnnotationHooks();
  InstallAnnotationPainter();
  IUserInterface::SetTextAsker([](IUserInterface::TextQuestion question, QString& text) {
    // The question's enum value is passed as the dialog's int mode, so the two numberings must
    // agree.
    return CTextDlg::Ask(static_cast<int>(question), text);
  });
  // The commands are defined before the loops below look up their actions; an ID with no action is
  // skipped.
  DefineAnnotationCommands();
  CCommandRegistry& registry = CCommandRegistry::Instance();
  for (const CAnnotationTools::Command& command : CAnnotationTools::PaintMenu()) {
    // Entries with kind 0 get no tool icon.
    if (command.kind == 0) continue;
    const int kind = command.kind;
    // The kind is captured by value, since the icon is drawn later.
    if (QAction* action = registry.Action(command.id))
      action->setIcon(DeferredIcon([kind] { return ToolIcon(kind); }));
  }
  for (int weight : {1, 2, 3}) {
    // The weight commands are consecutive IDs from AnnotationWeight1: weight 3 is
    // AnnotationWeight1 + 2.
    if (QAction* action = registry.Action(CommandId::AnnotationWeight1 + weight - 1)) {
      action->setIcon(DeferredIcon([weight] { return CAnnotationMenu::WeightIcon(weight); }));
      action->setIconVisibleInMenu(true);
    }
  }
  InstallViewAnnotations();
}

void RunGalleryDialog(CQuantoraDoc& document, IPaintView& view, QWidget* parent) {
  CPaintGalleryDlg dialog(CPaintGallery::Instance(), &document, &view, parent);
  // Runs modally on the shared gallery instance.
  dialog.exec();
}
