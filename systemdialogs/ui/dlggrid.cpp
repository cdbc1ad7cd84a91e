/*
 * Edits a grid system's panel type, units, edge detail, module size, hangers, channels, area,
 * plenum and angle in a dialog whose state lives entirely in a CDlgGridModel. Float edits write
 * their parsed values straight into model members through m_floatEdits. Clicks and list choices
 * call a model handler, after which Refresh copies the model's enablement, lists, selections,
 * captions, picture and, optionally, edit texts back into the widgets. Initialise must succeed
 * before the dialog is shown, and DoModal does this. OK and Guide spec first validate every edit
 * with ReadEdits, then call the model, then move focus to any control the model asked for.
 */
#include "systemdialogs/ui/dlggrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

// The owner-drawn preview of one module turned by the grid angle.
class CModulePreview : public QWidget {
 public:
  // Holds a reference to the dialog's model and reads the module size and grid angle afresh on
  // every paint, so an update() call is enough after either changes.
  explicit CModulePreview(CDlgGridModel& model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("preview"));
    setMinimumSize(104, 104);
    setToolTip(tr("One module of the grid, turned by the grid angle"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    double w = 0.0;
    double l = 0.0;
    m_model.GetModuleSizeMm(w, l);
    // The model fits the module, given in mm, into the widget's size and turns it by the angle,
    // returning the corner points and whether to fill them.
    const CDlgGridModel::Preview preview =
        CDlgGridModel::ModulePreview(width(), height(), w, l, m_model.m_nGridAngle);
    const QPolygon polygon(QList<QPoint>(std::begin(preview.corners), std::end(preview.corners)));
    p.setPen(QPen(Qt::black, 1));
    // The module is filled in orange only when the preview says so; otherwise just its outline is
    // drawn.
    p.setBrush(preview.filled ? QBrush(QColor(255, 128, 0)) : Qt::NoBrush);
    p.drawPolygon(polygon);
  }

 private:
  CDlgGridModel& m_model;
};

namespace {

// Two decimals by default; these are the texts the float edits are filled with and later read back
// with localnumbers::Parse.
QString Number(double value, int decimals = 2) { return localnumbers::Format(value, decimals); }

}  // namespace

CDlgGrid::CDlgGrid(CQuantoraDoc* document, int guideSpecMode, QWidget* parent)
    : QDialog(parent), m_model(document, guideSpecMode) {
  setObjectName(QStringLiteral("DlgGrid"));
  setWindowTitle(tr("Grid & Panels"));
  BuildWidgets();
}

CDlgGrid::~CDlgGrid() = default;

// Draws only the left half of a tee joint, using integer arithmetic. For a 116 x 90 picture, the
// stem runs from (58,15) to (58,60), the flange from x 39 to 77 at y 60, and panelTop is 60 - 11 =
// 49.
QPixmap CDlgGrid::EdgeDetailPicture(int pictureId, const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = size.width();
  const int h = size.height();
  // The profile of a grid tee with a panel resting on its flange; the edge
  // of the panel differs by edge detail.
  const int flange = h * 2 / 3;
  p.setPen(QPen(Qt::darkGray, 2));
  p.drawLine(w / 2, h / 6, w / 2, flange);
  p.drawLine(w / 2 - w / 6, flange, w / 2 + w / 6, flange);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(225, 225, 225));
  const int panelTop = flange - h / 8;
  QPolygon panel;
  switch (pictureId) {
    // The panel reaches in to w/2 - 4 (54) and then steps down below the flange to flange + h/10
    // (69 for h = 90).
    case 180:  // recessed
    case 220:
      panel << QPoint(4, panelTop) << QPoint(w / 2 - 4, panelTop) << QPoint(w / 2 - 4, flange)
            << QPoint(w / 2 - w / 6 - 2, flange + h / 10) << QPoint(4, flange + h / 10);
      break;
    case 181:  // slimline
      panel << QPoint(4, panelTop) << QPoint(w / 2 - 3, panelTop) << QPoint(w / 2 - 3, flange + 2)
            << QPoint(4, flange + 2);
      break;
    // The panel lies under the flange, from flange + 2 to flange + h/8 (62 to 71), and reaches
    // almost to the stem at w/2 - 2.
    case 184:  // concealed
    case 185:
    case 186:
    case 235:
    case 236:
      panel << QPoint(4, flange + 2) << QPoint(w / 2 - 2, flange + 2)
            << QPoint(w / 2 - 2, flange + h / 8) << QPoint(4, flange + h / 8);
      break;
    // Any other id, including ones not listed, draws a panel lying on top of the flange and ending
    // at the flange tip, w/2 - w/6 (39).
    default:  // lay-in
      panel << QPoint(4, panelTop) << QPoint(w / 2 - w / 6, panelTop)
            << QPoint(w / 2 - w / 6, flange) << QPoint(4, flange);
      break;
  }
  p.drawPolygon(panel);
  return pixmap;
}

// The id is kept as the "controlId" property. With a non-null member, the edit joins m_floatEdits,
// so Refresh fills it and each keystroke writes the parsed value into the model at once. With a
// null member, the caller connects its own handler.
QLineEdit* CDlgGrid::AddEdit(int id, const QString& name, float* member) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setProperty("controlId", id);
  edit->setAlignment(Qt::AlignRight);
  edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000.00")));
  if (member) {
    m_floatEdits.insert(edit, member);
    connect(edit, &QLineEdit::textEdited, this, [this, edit, member](const QString& text) {
      // Text that does not parse leaves the member at its last good value; ReadEdits refuses such
      // text when OK is pressed.
      if (const auto v = localnumbers::Parse(text)) *member = static_cast<float>(*v);
      if (edit == m_customWidth || edit == m_customLength) m_preview->update();
    });
  }
  return edit;
}

// The builders must run before ConnectChoices and SetTabOrder, which use the widget pointers they
// set. The border group is built but never placed in the layout.
void CDlgGrid::BuildWidgets() {
  auto* layout = new QGridLayout(this);
  QGroupBox* typeGroup = BuildPanelTypeGroup();
  QGroupBox* unitGroup = BuildUnitGroup();
  QGroupBox* edgeGroup = BuildEdgeDetailGroup();
  QGroupBox* moduleGroup = BuildModuleSizeGroup();
  BuildAreaAndPlenum();
  BuildHangersGroup();
  BuildChannelsGroup();
  BuildBorderGroup();
  QHBoxLayout* angleRow = BuildGridAngleRow();
  QGroupBox* previewGroup = BuildPreviewGroup();
  QDialogButtonBox* buttons = BuildButtons();
  layout->addWidget(typeGroup, 0, 0);
  layout->addWidget(unitGroup, 0, 1);
  // The preview spans rows 0 and 1 of the third column.
  layout->addWidget(previewGroup, 0, 2, 2, 1);
  layout->addWidget(edgeGroup, 1, 0, 1, 2);
  layout->addWidget(moduleGroup, 2, 0);
  layout->addWidget(m_hangersGroup, 2, 1);
  layout->addWidget(m_primaryGroup, 2, 2);
  layout->addWidget(m_areaGroup, 3, 0);
  layout->addWidget(m_plenumGroup, 3, 1);
  layout->addLayout(angleRow, 3, 2);
  layout->addWidget(buttons, 4, 0, 1, 3);

  ConnectChoices();
  SetTabOrder();
}

QGroupBox* CDlgGrid::BuildPanelTypeGroup() {
  auto* typeGroup = new QGroupBox(tr("Panel Type"), this);
  m_tile = new QRadioButton(tr("&TILE"), typeGroup);
  m_tile->setObjectName(QStringLiteral("radioTile"));
  m_tile->setToolTip(CStringTable::Load(32923));
  m_planks = new QRadioButton(tr("&PLANKS"), typeGroup);
  m_planks->setObjectName(QStringLiteral("radioPlanks"));
  m_planks->setToolTip(CStringTable::Load(32924));
  auto* typeLayout = new QVBoxLayout(typeGroup);
  typeLayout->addWidget(m_tile);
  typeLayout->addWidget(m_planks);
  return typeGroup;
}

QGroupBox* CDlgGrid::BuildUnitGroup() {
  auto* unitGroup = new QGroupBox(tr("Units"), this);
  m_metric = new QRadioButton(tr("&Metric"), unitGroup);
  m_metric->setObjectName(QStringLiteral("radioMetric"));
  m_imperial = new QRadioButton(tr("&Imperial"), unitGroup);
  m_imperial->setObjectName(QStringLiteral("radioImperial"));
  auto* unitLayout = new QVBoxLayout(unitGroup);
  unitLayout->addWidget(m_metric);
  unitLayout->addWidget(m_imperial);

  return unitGroup;
}

QGroupBox* CDlgGrid::BuildEdgeDetailGroup() {
  auto* edgeGroup = new QGroupBox(tr("Edge Detail"), this);
  m_typeList = new QComboBox(edgeGroup);
  m_typeList->setObjectName(QStringLiteral("listSystemType"));
  m_typeList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_picture = new QLabel(edgeGroup);
  m_picture->setObjectName(QStringLiteral("edgePicture"));
  m_picture->setFixedSize(116, 90);
  auto* edgeLayout = new QHBoxLayout(edgeGroup);
  edgeLayout->addWidget(m_typeList, 1, Qt::AlignTop);
  edgeLayout->addWidget(m_picture);

  return edgeGroup;
}

QGroupBox* CDlgGrid::BuildModuleSizeGroup() {
  auto* moduleGroup = new QGroupBox(tr("Module size"), this);
  m_moduleList = new QComboBox(moduleGroup);
  m_moduleList->setObjectName(QStringLiteral("listModuleSize"));
  m_custom = new QCheckBox(tr("&Custom"), moduleGroup);
  m_custom->setObjectName(QStringLiteral("checkCustom"));
  m_customWidth = AddEdit(1026, QStringLiteral("editCustomWidth"), &m_model.m_fCustomWidth);
  m_customLength = AddEdit(1027, QStringLiteral("editCustomLength"), &m_model.m_fCustomLength);
  auto* moduleLayout = new QGridLayout(moduleGroup);
  moduleLayout->addWidget(m_moduleList, 0, 0, 1, 3);
  moduleLayout->addWidget(m_custom, 1, 0, 1, 3);
  moduleLayout->addWidget(m_customWidth, 2, 0);
  moduleLayout->addWidget(new QLabel(QStringLiteral("x"), moduleGroup), 2, 1);
  moduleLayout->addWidget(m_customLength, 2, 2);

  return moduleGroup;
}

void CDlgGrid::BuildAreaAndPlenum() {
  m_areaGroup = new QGroupBox(this);
  // The area is a double, and m_floatEdits maps only float members, so this edit gets its own
  // handler and Refresh sets its text separately.
  m_area = AddEdit(1058, QStringLiteral("editArea"), nullptr);
  connect(m_area, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (const auto v = localnumbers::Parse(text)) m_model.m_dArea = *v;
  });
  (new QVBoxLayout(m_areaGroup))->addWidget(m_area);
  m_plenumGroup = new QGroupBox(this);
  m_plenum = AddEdit(1090, QStringLiteral("editPlenum"), &m_model.m_fPlenumDepth);
  (new QVBoxLayout(m_plenumGroup))->addWidget(m_plenum);
}

void CDlgGrid::BuildHangersGroup() {
  m_hangersGroup = new QGroupBox(this);
  m_hangerDistance =
      AddEdit(1048, QStringLiteral("editHangerDistance"), &m_model.m_fHangerDistance);
  m_maxToWall = AddEdit(1047, QStringLiteral("editMaxToWall"), &m_model.m_fMaxToWall);
  m_nextToConnection = new QRadioButton(tr("Hangers next to MR co&nnection"), m_hangersGroup);
  m_nextToConnection->setObjectName(QStringLiteral("radioNextToConnection"));
  m_evenly = new QRadioButton(tr("Hangers spaced &evenly"), m_hangersGroup);
  m_evenly->setObjectName(QStringLiteral("radioEvenly"));
  auto* hangerLayout = new QGridLayout(m_hangersGroup);
  auto* distanceLabel = new QLabel(tr("&Distance:"), m_hangersGroup);
  distanceLabel->setBuddy(m_hangerDistance);
  auto* wallLabel = new QLabel(tr("Max to &wall:"), m_hangersGroup);
  wallLabel->setBuddy(m_maxToWall);
  hangerLayout->addWidget(distanceLabel, 0, 0);
  hangerLayout->addWidget(m_hangerDistance, 0, 1);
  hangerLayout->addWidget(wallLabel, 1, 0);
  hangerLayout->addWidget(m_maxToWall, 1, 1);
  hangerLayout->addWidget(m_nextToConnection, 2, 0, 1, 2);
  hangerLayout->addWidget(m_evenly, 3, 0, 1, 2);
}

void CDlgGrid::BuildChannelsGroup() {
  m_primaryGroup = new QGroupBox(this);
  m_channelMaxBorder =
      AddEdit(1020, QStringLiteral("editChannelMaxBorder"), &m_model.m_fChannelMaxBorder);
  m_channelDistance =
      AddEdit(1021, QStringLiteral("editChannelDistance"), &m_model.m_fChannelDistance);
  auto* primaryLayout = new QGridLayout(m_primaryGroup);
  auto* borderLabel = new QLabel(tr("Max. &border:"), m_primaryGroup);
  borderLabel->setBuddy(m_channelMaxBorder);
  auto* channelLabel = new QLabel(tr("Dist&ance:"), m_primaryGroup);
  channelLabel->setBuddy(m_channelDistance);
  primaryLayout->addWidget(borderLabel, 0, 0);
  primaryLayout->addWidget(m_channelMaxBorder, 0, 1);
  primaryLayout->addWidget(channelLabel, 1, 0);
  primaryLayout->addWidget(m_channelDistance, 1, 1);
}

// The smallest border panel the layout may leave at the walls, in x and in
// y of the room. The group is hidden and disabled and never shown: its edits
// only carry the system's values through the dialog, so that OK stores them
// as they came.
void CDlgGrid::BuildBorderGroup() {
  m_borderGroup = new QGroupBox(this);
  m_borderGroup->setObjectName(QStringLiteral("groupMinBorder"));
  m_borderX = AddEdit(CDlgGridModel::IdBorderX, QStringLiteral("editBorderX"), &m_model.m_fBorderX);
  m_borderX->setToolTip(tr("Smallest width of a border panel in x"));
  m_borderY = AddEdit(CDlgGridModel::IdBorderY, QStringLiteral("editBorderY"), &m_model.m_fBorderY);
  m_borderY->setToolTip(tr("Smallest width of a border panel in y"));
  auto* xLabel = new QLabel(tr("&x:"), m_borderGroup);
  xLabel->setBuddy(m_borderX);
  auto* yLabel = new QLabel(tr("&y:"), m_borderGroup);
  yLabel->setBuddy(m_borderY);
  auto* borderLayout = new QGridLayout(m_borderGroup);
  borderLayout->addWidget(xLabel, 0, 0);
  borderLayout->addWidget(m_borderX, 0, 1);
  borderLayout->addWidget(yLabel, 1, 0);
  borderLayout->addWidget(m_borderY, 1, 1);
  // Each widget is disabled and hidden, so neither the user nor a label shortcut can reach the
  // values it carries.
  for (QWidget* w :
       std::initializer_list<QWidget*>{m_borderGroup, xLabel, yLabel, m_borderX, m_borderY}) {
    w->setEnabled(false);
    w->setHidden(true);
  }
}

// The grid angle with its label, in a row of its own.
QHBoxLayout* CDlgGrid::BuildGridAngleRow() {
  m_angle = AddEdit(1007, QStringLiteral("editGridAngle"), nullptr);
  m_angle->setToolTip(tr("Grid angle in degrees, 0 to 180"));
  connect(m_angle, &QLineEdit::textEdited, this, [this](const QString& text) {
    const auto v = numbers::ParseInt(text);
    // m_nGridAngle is unsigned, so the range is checked before the cast. Out-of-range or
    // non-integer text keeps the previous angle and preview; ReadEdits refuses it on OK.
    if (v && *v >= 0 && *v <= 180) {
      m_model.m_nGridAngle = static_cast<unsigned>(*v);
      m_preview->update();
    }
  });
  auto* angleLabel = new QLabel(tr("&Grid angle:"), this);
  angleLabel->setBuddy(m_angle);

  auto* angleRow = new QHBoxLayout;
  angleRow->addWidget(angleLabel);
  angleRow->addWidget(m_angle);
  angleRow->addStretch();
  return angleRow;
}

QGroupBox* CDlgGrid::BuildPreviewGroup() {
  auto* previewGroup = new QGroupBox(tr("Preview"), this);
  m_preview = new CModulePreview(m_model, previewGroup);
  (new QVBoxLayout(previewGroup))->addWidget(m_preview);

  return previewGroup;
}

QDialogButtonBox* CDlgGrid::BuildButtons() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // In ActionRole the button does not close the dialog; OK goes through the accept() override so
  // that the edits are validated first.
  m_guideSpec = buttons->addButton(tr("G&uide spec ..."), QDialogButtonBox::ActionRole);
  m_guideSpec->setObjectName(QStringLiteral("buttonGuideSpec"));
  m_guideSpec->setToolTip(tr("Apply the choice and write the guide specification"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("buttonOk"));
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgGrid::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgGrid::reject);
  connect(m_guideSpec, &QPushButton::clicked, this, &CDlgGrid::OnGuideSpec);

  return buttons;
}

// The user's acts go to the model's handlers.
void CDlgGrid::ConnectChoices() {
  // Each handler calls the model and then Refresh(true), because a model handler may change lists,
  // enablement and edit values elsewhere in the dialog.
  connect(m_tile, &QRadioButton::clicked, this, [this] {
    m_model.OnTile();
    Refresh(true);
  });
  connect(m_planks, &QRadioButton::clicked, this, [this] {
    m_model.OnPlanks();
    Refresh(true);
  });
  connect(m_metric, &QRadioButton::clicked, this, [this] {
    m_model.OnMetric();
    Refresh(true);
  });
  connect(m_imperial, &QRadioButton::clicked, this, [this] {
    m_model.OnImperial();
    Refresh(true);
  });
  // The hanger spacing radios only set the model field, so they need no Refresh.
  connect(m_nextToConnection, &QRadioButton::clicked, this,
          [this] { m_model.m_nHangerSpacing = 0; });
  connect(m_evenly, &QRadioButton::clicked, this, [this] { m_model.m_nHangerSpacing = 1; });
  connect(m_custom, &QCheckBox::toggled, this, [this](bool on) {
    // toggled also fires when Refresh calls setChecked, so the guard keeps a refresh from calling
    // OnCustom again. clicked and activated fire only on user actions, so the other handlers need
    // no guard.
    if (m_refreshing) return;
    m_model.OnCustom(on);
    Refresh(true);
  });
  connect(m_typeList, &QComboBox::activated, this, [this](int index) {
    m_model.OnSelChangeSystemType(index);
    Refresh(true);
  });
  connect(m_moduleList, &QComboBox::activated, this, [this](int index) {
    m_model.OnSelChangeModuleSize(index);
    Refresh(true);
  });
}

void CDlgGrid::SetTabOrder() {
  // The hidden border edits, the preview and the buttons are left out of the chain.
  setTabOrder(m_tile, m_planks);
  setTabOrder(m_planks, m_metric);
  setTabOrder(m_metric, m_imperial);
  setTabOrder(m_imperial, m_typeList);
  setTabOrder(m_typeList, m_moduleList);
  setTabOrder(m_moduleList, m_custom);
  setTabOrder(m_custom, m_customWidth);
  setTabOrder(m_customWidth, m_customLength);
  setTabOrder(m_customLength, m_hangerDistance);
  setTabOrder(m_hangerDistance, m_maxToWall);
  setTabOrder(m_maxToWall, m_nextToConnection);
  setTabOrder(m_nextToConnection, m_evenly);
  setTabOrder(m_evenly, m_channelMaxBorder);
  setTabOrder(m_channelMaxBorder, m_channelDistance);
  setTabOrder(m_channelDistance, m_area);
  setTabOrder(m_area, m_plenum);
  setTabOrder(m_plenum, m_angle);
}

bool CDlgGrid::Initialise() {
  // If the model cannot initialise, the dialog is never shown; DoModal then returns 0, otherwise 1
  // for OK and 2 for Cancel.
  if (!m_model.Initialise()) return false;
  Refresh(true);
  return true;
}

int CDlgGrid::DoModal() {
  if (!Initialise()) return 0;
  return exec() == QDialog::Accepted ? 1 : 2;
}

void CDlgGrid::Refresh(bool edits) {
  // m_refreshing stays true for the whole pass so that signals fired by the setters below are
  // ignored.
  m_refreshing = true;
  CDlgGridModel& m = m_model;
  m_tile->setEnabled(m.m_tileEnabled);
  m_planks->setEnabled(m.m_planksEnabled);
  m_metric->setEnabled(m.m_metricEnabled);
  m_imperial->setEnabled(m.m_imperialEnabled);
  m_tile->setChecked(m.m_nPanelType == 0);
  m_planks->setChecked(m.m_nPanelType == 1);
  m_metric->setChecked(m.m_nPanelUnits == 0);
  m_imperial->setChecked(m.m_nPanelUnits == 1);
  m_nextToConnection->setChecked(m.m_nHangerSpacing == 0);
  m_evenly->setChecked(m.m_nHangerSpacing == 1);

  // The lists are cleared and refilled from the model every time, so m_typeSel and m_moduleSel
  // must index the model's current lists.
  m_typeList->clear();
  for (const auto& item : m.m_typeList) m_typeList->addItem(item.text, item.data);
  m_typeList->setCurrentIndex(m.m_typeSel);
  m_moduleList->clear();
  for (const auto& item : m.m_moduleList) m_moduleList->addItem(item.text);
  m_moduleList->setCurrentIndex(m.m_moduleSel);
  m_moduleList->setEnabled(m.m_moduleListEnabled);
  m_custom->setChecked(m.m_bCustom);
  m_customWidth->setEnabled(m.m_customEditsEnabled);
  m_customLength->setEnabled(m.m_customEditsEnabled);
  m_channelMaxBorder->setEnabled(m.m_channelEditsEnabled);
  m_channelDistance->setEnabled(m.m_channelEditsEnabled);
  m_area->setEnabled(m.m_areaEnabled);

  m_areaGroup->setTitle(m.m_areaCaption);
  m_plenumGroup->setTitle(m.m_plenumCaption);
  m_hangersGroup->setTitle(m.m_hangersCaption);
  m_primaryGroup->setTitle(m.m_primaryGridCaption);
  m_borderGroup->setTitle(m.m_borderCaption);
  // A picture id of 0 leaves the previous picture in place.
  if (m.m_pictureId != 0) {
    // Drawn at the screen's pixel density.
    const qreal ratio = devicePixelRatioF();
    // The pixmap is made at device pixels and marked with the ratio so it shows sharp at the
    // label's logical size; at ratio 2, a 116 x 90 label gets a 232 x 180 pixmap.
    QPixmap picture = EdgeDetailPicture(m.m_pictureId, m_picture->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    m_picture->setPixmap(picture);
  }

  // With edits false, the texts the user typed are left as they are.
  if (edits) {
    for (auto it = m_floatEdits.begin(); it != m_floatEdits.end(); ++it)
      it.key()->setText(Number(*it.value()));
    m_area->setText(Number(m.m_dArea));
    m_angle->setText(QString::number(m.m_nGridAngle));
  }
  m_preview->update();
  m_refreshing = false;
}

bool CDlgGrid::ReadEdits() {
  const auto refuse = [](QLineEdit* edit, const QString& text) {
    ShowMessage(text, IUserInterface::Ok, IUserInterface::Exclamation);
    edit->setFocus();
    edit->selectAll();
    return false;
  };
  // The angle is checked first and is the only value written here; the others were already written
  // while typing.
  const auto angle = numbers::ParseInt(m_angle->text());
  if (!angle || *angle < 0 || *angle > 180)
    return refuse(m_angle, tr("Please enter an integer between 0 and 180."));
  m_model.m_nGridAngle = static_cast<unsigned>(*angle);
  // The area is only checked for being a number; it has no range test.
  if (!localnumbers::Parse(m_area->text())) return refuse(m_area, tr("Please enter a number."));
  for (QLineEdit* edit : {m_customWidth, m_customLength, m_channelMaxBorder, m_channelDistance,
                          m_hangerDistance, m_maxToWall, m_plenum}) {
    const auto v = localnumbers::Parse(edit->text());
    // A value can parse as a double yet overflow a float. For example, 1e39 becomes infinity as a
    // float and is refused. The first failing edit gets the message, focus and selection.
    if (!v || !std::isfinite(static_cast<float>(*v)))
      return refuse(edit, tr("Please enter a number."));
  }
  return true;
}

void CDlgGrid::TakeFocusRequest() {
  const int id = m_model.m_focusRequest;
  // The request is cleared before it is used, so each request moves focus once; ids other than the
  // two below are dropped.
  m_model.m_focusRequest = 0;
  QWidget* target = nullptr;
  if (id == CDlgGridModel::IdHangerDistance) target = m_hangerDistance;
  if (id == CDlgGridModel::IdTypeList) target = m_typeList;
  if (!target) return;
  target->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
}

void CDlgGrid::accept() {
  if (!ReadEdits()) return;
  // The wait cursor covers only OnOK and is restored before focus moves.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = m_model.OnOK();
  QApplication::restoreOverrideCursor();
  TakeFocusRequest();
  // If the model refuses, the dialog stays open, with focus on any control the model named.
  if (ok) QDialog::accept();
}

void CDlgGrid::OnGuideSpec() {
  // The edits are validated as for OK, but the dialog stays open after the guide specification.
  if (!ReadEdits()) return;
  m_model.OnGuideSpec();
  TakeFocusRequest();
}
