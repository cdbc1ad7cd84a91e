/*
 * Builds the About box and its scrolling credits. CCreditsView keeps an offscreen pixmap the size
 * of the widget. On each timer step it asks CAboutDlgModel for the current line, shifts the pixmap
 * up one logical pixel and paints only the new bottom row, and paintEvent then copies the pixmap
 * to the screen. The timer runs only while the view is shown, and a picture line stops it for
 * good. CAboutDlg places the texts, links, credits and OK button in a grid.
 */
#include "shell/ui/aboutdlg.h"

#include <QApplication>
#include <QBasicTimer>
#include <QDate>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QTimerEvent>

#include "core/quantoraapp.h"
#include "platform/uiseam.h"
#include "quantoraversion.h"

CCreditsView::CCreditsView(QWidget* parent)
    : QWidget(parent), m_timer(std::make_unique<QBasicTimer>()) {
  setObjectName(QStringLiteral("credits"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 120);
  m_model.Start();
}

CCreditsView::~CCreditsView() = default;

// The timer restarts on every show unless a picture line has stopped the credits for good.
void CCreditsView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!m_stopped) m_timer->start(CAboutDlgModel::kTimerMs, this);
}

void CCreditsView::hideEvent(QHideEvent* event) {
  m_timer->stop();
  QWidget::hideEvent(event);
}

void CCreditsView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new size starts on a black area.
  m_canvas = QPixmap(size() * devicePixelRatioF());
  m_canvas.setDevicePixelRatio(devicePixelRatioF());
  m_canvas.fill(Qt::black);
}

void CCreditsView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timer->timerId()) return QWidget::timerEvent(event);
  Step();
}

void CCreditsView::Step() {
  // Before the first resize there is no canvas to scroll, so a step does nothing.
  if (m_canvas.isNull()) return;
  m_model.Tick();
  const int w = width(), h = height();
  const QString line = m_model.m_currentLine;
  if (!line.isEmpty() && CAboutDlgModel::KindOf(line) == CAboutDlgModel::Picture) {
    // The program carries no pictures for credit lines.
    m_timer->stop();
    m_stopped = true;
    ShowMessage(QStringLiteral("The picture resource \"%1\" could not be found.")
                    .arg(CAboutDlgModel::TextOf(line)));
    return;
  }
  // Everything moves up a pixel; the new bottom row is painted.
  m_canvas.scroll(0, -qRound(devicePixelRatioF()), m_canvas.rect());
  QPainter p(&m_canvas);
  // The first painted step clears the whole canvas; later steps clear only the bottom row that
  // scrolled in.
  if (m_model.m_firstPaint)
    p.fillRect(QRect(0, 0, w, h), Qt::black);
  else
    p.fillRect(QRect(0, h - 1, w, 1), Qt::black);
  if (!line.isEmpty()) {
    const CAboutDlgModel::Style style = CAboutDlgModel::StyleOf(CAboutDlgModel::KindOf(line));
    QFont font(CQuantoraApp::Instance().GetLanguageFontFace());
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setUnderline(style.underline);
    // The height is that of the whole character cell, as the line's band is.
    for (int px = style.height; px > 6; --px) {
      font.setPixelSize(px);
      if (QFontMetrics(font).height() <= style.height) break;
    }
    p.setFont(font);
    p.setPen(style.colour);
    // Only the row that entered is drawn: the rows above were drawn before.
    p.setClipRect(QRect(0, h - 1, w, 1));
    // With h 180 and m_scrolled 5 the text box starts at 175, so the clipped bottom row 179
    // receives the text's fifth pixel row.
    const int top = h - m_model.m_scrolled;
    p.drawText(QRect(0, top, w, style.height + 4),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, CAboutDlgModel::TextOf(line));
  }
  // Painted tells the model that the step is drawn; update then schedules paintEvent to copy the
  // canvas to the screen.
  m_model.Painted();
  update();
}

void CCreditsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_canvas.isNull())
    p.fillRect(rect(), Qt::black);
  else
    p.drawPixmap(0, 0, m_canvas);
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(tr("About Ceiling Quantora"));

  auto* icon = new QLabel(this);
  QIcon appIcon = QApplication::windowIcon();
  // Without a window icon, the style's information icon is used.
  if (appIcon.isNull()) appIcon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
  icon->setPixmap(appIcon.pixmap(48, 48));

  auto* title =
      new QLabel(CAboutDlgModel::ExpandTitle(tr("Ceiling Quantora Version %1\n"
                                                "Copyright \u00a9 2005-XXXX Quantora")
                                                 .arg(QLatin1String(quantoraversion::kRelease)),
                                             QDate::currentDate().year()),
                 this);
  title->setObjectName(QStringLiteral("title"));
  auto* build = new QLabel(CAboutDlgModel::BuildId(QLatin1String(quantoraversion::kBuildId)), this);
  build->setObjectName(QStringLiteral("buildId"));
  build->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* system = new QLabel(QSysInfo::prettyProductName(), this);
  system->setObjectName(QStringLiteral("systemName"));

  // Both the address and the text are HTML-escaped before going into the anchor, so characters
  // such as & or quotes cannot break the markup; the label opens the link with the desktop's
  // handler.
  auto link = [this](const QString& url, const QString& text, const char* name) {
    auto* l = new QLabel(QStringLiteral("<a href=\"%1\" style=\"text-decoration:none\">%2</a>")
                             .arg(url.toHtmlEscaped(), text.toHtmlEscaped()),
                         this);
    l->setObjectName(QString::fromLatin1(name));
    l->setOpenExternalLinks(true);
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    l->setToolTip(url);
    return l;
  };
  auto* email = link(QStringLiteral("mailto:info@quantora.example"),
                     QStringLiteral("info@quantora.example"), "emailLink");
  auto* web = link(QStringLiteral("https://quantora.example"), QStringLiteral("quantora.example"),
                   "webLink");

  auto* credits = new CCreditsView(this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(title, 0, 1);
  grid->addWidget(build, 1, 1);
  grid->addWidget(system, 2, 1);
  grid->addWidget(email, 3, 1);
  grid->addWidget(web, 4, 1);
  grid->addWidget(credits, 5, 0, 1, 2);
  grid->addWidget(buttons, 6, 0, 1, 2);
  // Only the credits row stretches, so any extra height goes to the animation.
  grid->setRowStretch(5, 1);
}

void ShowAboutBox(QWidget* parent) {
  CAboutDlg box(parent);
  box.exec();
}
