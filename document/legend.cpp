#include "document/legend.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "ceiling/gridsystem.h"
#include "ceiling/panels.h"
#include "ceiling/services.h"
#include "core/quantoraapp.h"
#include "geometry/drawcontext.h"
#include "geometry/stringhelpers.h"
#include "geometry/transfer.h"
#include "platform/stringtable.h"

QUANTORA_IMPLEMENT_SERIAL(CLegend)

QUANTORA_STRINGS(legend, {{32907, "Legend"},
                          {166, "Main Runner Connectors"},
                          {157, "Hangers"},
                          {149, "Main Runners"},
                          {32895, "Perimeter Trims"}})

namespace {

constexpr int kTitleId = 32907;

// A font height from the profile is kept to this many logical units (20 cm
// on paper), so a wrong number cannot make the text unmanageably large.
constexpr int kMaxFontHeight = 2000;
// Screen resolution assumed when no screen is known.
constexpr int kFallbackDpi = 96;

// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  const double v = static_cast<double>(a) * b / c;
  return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

int ScreenDpiY() {
  if (!qGuiApp) return kFallbackDpi;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return kFallbackDpi;
  const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
  return dpi > 0 ? dpi : kFallbackDpi;
}

// Text metrics need the GUI application; without one every extent is 0.
bool CanMeasure() { return qGuiApp != nullptr; }

int Trunc(double v) {
  if (std::isnan(v)) return 0;
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

CLegend::CLegend() {
  m_content = BuildContent(nullptr, nullptr);
  LoadFont();
}

CLegend::~CLegend() = default;

// ---- record ------------------------------------------------------------------

// placed and selected as one byte each, then the two corners as floats. The
// record has no version of its own.
void CLegend::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<uint8_t>(m_placed ? 1 : 0) << static_cast<uint8_t>(m_selected ? 1 : 0);
    ar << m_first.x << m_first.y << m_second.x << m_second.y;
    return;
  }
  uint8_t placed = 0, selected = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ar >> placed >> selected >> x1 >> y1 >> x2 >> y2;
  // A corner that is not a number can only come from a damaged file; it
  // would put the legend nowhere and never let it be hit.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException", "legend corner is not a finite number"));
  m_placed = placed != 0;
  m_selected = selected != 0;
  m_first = CFPoint(x1, y1);
  m_second = CFPoint(x2, y2);
}

// ---- font and contents -----------------------------------------------------------

void CLegend::LoadFont() {
  CQuantoraApp& app = CQuantoraApp::Instance();
  const QString face =
      app.GetProfileString(profilekeys::kLegendFontName, app.GetLanguageFontFace());
  int height = app.GetProfileInt(profilekeys::kLegendFontSize);
  if (height == 0) height = -MulDiv(kDefaultFontPoints, ScreenDpiY(), 72);
  height = std::clamp(height, -kMaxFontHeight, kMaxFontHeight);

  QFont font(face);
  if (height < 0) {
    // The character height without internal leading: Qt's pixel size.
    font.setPixelSize(-height);
  } else {
    // The cell height (ascent plus descent): the pixel size is the smaller em
    // size, so it is scaled down until the cell fits.
    font.setPixelSize(height);
    if (CanMeasure()) {
      const int cell = QFontMetrics(font).height();
      if (cell > height) font.setPixelSize(std::max(1, height * height / cell));
    }
  }
  m_font = font;
  FitToContent();
}

CLegend::Content CLegend::BuildContent(const CServices* services, const GridSystemList* systems) {
  Content c;
  const QString title = CStringTable::Load(kTitleId) + QStringLiteral("\n\n");
  c.text += title;
  c.measured << title;
  c.rows += 2;

  if (systems) {
    const bool numbered = systems->GetCount() > 1;
    int i = 1;
    for (const auto& system : *systems) {
      const CPanels& panels = system->GetPanels();
      // The label is left out of the measure: the box keeps room for it.
      const QString name = panels.GetName();
      const QString item = panels.GetItemNumber();
      const QString code = ExtractBracketCode(panels.GetColour());
      QString body;
      body.reserve(name.size() + item.size() + code.size() + 2);
      body += name;
      body += QLatin1Char(',');
      body += item;
      body += code;
      body += QLatin1Char('\n');
      if (numbered) {
        char digits[24] = {'b'};
        const auto end = std::to_chars(digits + 1, digits + sizeof digits, i).ptr;
        c.text += QLatin1StringView(digits, end - digits);
      } else {
        c.text += QLatin1String("#: ");
      }
      c.text += body;
      c.measured << body;
      ++c.rows;
      ++i;
    }
  }

  c.text += QLatin1Char('\n');
  c.measured << QStringLiteral("\n");
  ++c.rows;

  if (services) {
    for (const auto& service : services->GetList()) {
      bool first = true;
      for (const auto& element : service->GetElements()) {
        QString line =
            first ? QString::number(service->GetType()) + QLatin1Char('.') : QStringLiteral("   ");
        line += element->GetName();
        if (const auto* panel = dynamic_cast<const CPanels*>(element.get())) {
          line +=
              QLatin1Char(',') + panel->GetItemNumber() + ExtractBracketCode(panel->GetColour());
        }
        line += QLatin1Char('\n');
        c.text += line;
        c.measured << line;
        ++c.rows;
        first = false;
      }
    }
  }

  // A last row with nothing in it.
  ++c.rows;

  for (int id : kSampleLabelIds) c.measured << CStringTable::Load(id);
  return c;
}

CLegend::Size CLegend::Measure(const Content& content, const QFont& font) {
  Size s;
  s.rows = content.rows;
  int spaceWidth = 0;
  if (CanMeasure()) {
    const QFontMetrics metrics(font);
    // Rooms on one product give one text: each text is measured once.
    QSet<QString> measured;
    measured.reserve(content.measured.size());
    for (const QString& t : content.measured) {
      if (measured.contains(t)) continue;
      measured.insert(t);
      s.largestExtent.setWidth(std::max(s.largestExtent.width(), metrics.horizontalAdvance(t)));
      s.largestExtent.setHeight(std::max(s.largestExtent.height(), metrics.height()));
    }
    spaceWidth = metrics.horizontalAdvance(QLatin1Char(' '));
  }
  // Model units of the legend's own transform, which has zoom 100.
  const CTransfer local;
  s.width = Trunc(local.LogicalToWorldLength(s.largestExtent.width() + spaceWidth + kLabelRoom));
  s.rowHeight =
      std::max(kMinRowHeight, Trunc(local.LogicalToWorldLength(s.largestExtent.height())));
  return s;
}

void CLegend::SetContent(const CServices* services, const GridSystemList* systems) {
  m_content = BuildContent(services, systems);
}

void CLegend::UpdateContent(const CServices* services, const GridSystemList* systems) {
  SetContent(services, systems);
  FitToContent();
}

CLegend::Size CLegend::GetContentSize() const { return Measure(m_content, m_font); }

void CLegend::FitToContent() {
  if (!m_placed) return;
  const Size s = GetContentSize();
  m_second = CFPoint(static_cast<double>(m_first.x) + s.width,
                     static_cast<double>(m_first.y) - static_cast<double>(s.BoxHeight()));
}

// ---- geometry ----------------------------------------------------------------------

CTransfer CLegend::LocalTransform(const CTransfer& transfer) const {
  CTransfer local(transfer);
  local.SetZoom(CTransfer::kDefaultZoom);
  local.SetOffset(CTransfer::ConvertBetweenZooms(transfer.GetZoom(), CTransfer::kDefaultZoom,
                                                 m_first, transfer.GetOffset()));
  return local;
}

void CLegend::SetCorners(const CFPoint& a, const CFPoint& b, bool upward) {
  const float left = std::min(a.x, b.x);
  const float right = std::max(a.x, b.x);
  const float low = std::min(a.y, b.y);
  const float high = std::max(a.y, b.y);
  m_first = CFPoint(left, upward ? high : low);
  m_second = CFPoint(right, upward ? low : high);
  m_placed = true;
  // The box takes the size of its contents at once, so the record holds the
  // corner that is shown.
  FitToContent();
}

void CLegend::MoveTo(const CFPoint& p) {
  m_second = CFPoint(static_cast<double>(m_second.x) + (static_cast<double>(p.x) - m_first.x),
                     static_cast<double>(m_second.y) + (static_cast<double>(p.y) - m_first.y));
  m_first = p;
}

bool CLegend::HitTest(const CFPoint& p, const CTransfer& transfer) {
  if (!m_placed) return false;
  const QPoint logical = transfer.WorldToLogical(p);
  const CDPoint q = LocalTransform(transfer).LogicalToWorld(logical.x(), logical.y());
  m_selected = m_first.x <= q.x && q.x <= m_second.x && m_second.y <= q.y && q.y <= m_first.y;
  return m_selected;
}

QRect CLegend::GetDeviceRect(const CDrawContext& dc, const CTransfer& transfer) const {
  const CTransfer local = LocalTransform(transfer);
  const QPoint a = dc.LogicalToDevice(local.WorldToLogical(m_first));
  const QPoint b = dc.LogicalToDevice(local.WorldToLogical(m_second));
  QRect r;
  r.setCoords(std::min(a.x(), b.x()) - 10, std::min(a.y(), b.y()) - 10, std::max(a.x(), b.x()) + 10,
              std::max(a.y(), b.y()) + 10);
  return r;
}

bool CLegend::ExtendBounds(CFPoint& min, CFPoint& max, bool first) const {
  if (first) {
    min = m_first;
    max = m_first;
  }
  for (const CFPoint* c : {&m_first, &m_second}) {
    if (c->x < min.x) min.x = static_cast<float>(c->x - 1.0);
    if (c->y < min.y) min.y = static_cast<float>(c->y - 1.0);
    if (c->x > max.x) max.x = static_cast<float>(c->x + 1.0);
    if (c->y > max.y) max.y = static_cast<float>(c->y + 1.0);
  }
  return true;
}
