/*
 * Builds the data of one grid system as ISO-8859-1 XML in a byte buffer. The settings, panels,
 * main channel, runner and tees, perimeter, hangers and accessories follow in that order, each as
 * a tab-indented block of value lines. The writers append to m_bytes in call order, so a block
 * opened with end false must be closed by its caller after its extra lines. SaveGridSystem writes
 * the buffer to a file and puts any error text into the messages.
 */
#include "results/xmlexport.h"

#include <cmath>

#include "ceiling/accessories.h"
#include "ceiling/element.h"
#include "ceiling/gridelement.h"
#include "ceiling/gridsystem.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/usermessages.h"
#include "results/markuptext.h"

namespace {

// Every line ends in CR LF.
constexpr char kLineEnd[] = "\r\n";

// Distances are whole millimetres as a rule; a fraction is rounded to the
// nearest, and a value that is no number at all is written as 0.
QString WholeNumber(double value) {
  // NaN, infinities and values beyond 9e15 are written as 0, which keeps llround within range.
  // Others round half away from zero: 1199.5 gives 1200 and -2.5 gives -3.
  if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return QStringLiteral("0");
  return numbers::FormatInt(std::llround(value));
}

// Prices are written with three decimals.
QString Price(double value) { return numbers::FormatFixed(value, 3); }

// NAME and ITEM_NR open every block; the line after NAME begins with a blank.
void WriteNameAndItem(CXmlExport& file, const CElement& element) {
  file.ValueLine(QStringLiteral("NAME"), element.GetName(), true);
  file.ValueLine(QStringLiteral("ITEM_NR"), element.GetItemNumber());
}

void WritePacking(CXmlExport& file, const CElement& element) {
  file.ValueLine(QStringLiteral("CARTON_PCS"),
                 numbers::FormatInt(element.GetCarton().GetPiecesPerCarton()));
  file.ValueLine(QStringLiteral("PRICE"), Price(element.GetUnitPrice()));
}

}  // namespace

void CXmlExport::Line(const char* markup) {
  m_bytes += markup;
  m_bytes += kLineEnd;
}

void CXmlExport::OpenTag(const QString& tag) {
  m_bytes += '\t';
  m_bytes += '<' + tag.toLatin1() + '>';
  m_bytes += kLineEnd;
}

void CXmlExport::CloseTag(const QString& tag) {
  m_bytes += '\t';
  m_bytes += "</" + tag.toLatin1() + '>';
  m_bytes += kLineEnd;
}

// Writes a line such as "\t\t<NAME> Tile</NAME>" with a blank after the opening tag. With
// spaceAfter set, a blank follows the line end and so starts the next line.
void CXmlExport::ValueLine(const QString& tag, const QString& value, bool spaceAfter) {
  const QByteArray name = tag.toLatin1();
  m_bytes += "\t\t<" + name + "> ";
  // The value goes through markuptext::Escape, so its text cannot end the element early.
  m_bytes += markuptext::Escape(value, 0xFF);
  m_bytes += "</" + name + '>';
  m_bytes += kLineEnd;
  if (spaceAfter) m_bytes += ' ';
}

void WriteGridElementXml(CXmlExport* file, const CGridElement& element, const QString& tag,
                         bool end) {
  // A null file writes nothing; with end false the block stays open for the caller.
  if (!file) return;
  file->OpenTag(tag);
  WriteNameAndItem(*file, element);
  file->ValueLine(QStringLiteral("LENGTH"), numbers::FormatFixed(element.GetLength(), 1));
  WritePacking(*file, element);
  if (end) file->CloseTag(tag);
}

void WriteElementXml(CXmlExport* file, const CElement& element, const QString& tag, bool end) {
  if (!file) return;
  file->OpenTag(tag);
  WriteNameAndItem(*file, element);
  WritePacking(*file, element);
  if (end) file->CloseTag(tag);
}

void WriteAccessoryXml(CXmlExport* file, const CAccessories& accessory, const QString& tag) {
  if (!file) return;
  // The accessory is written as an element block kept open, so its TYPE line can follow before the
  // tag is closed.
  WriteElementXml(file, accessory, tag, false);
  file->ValueLine(QStringLiteral("TYPE"), numbers::FormatInt(accessory.GetAccessoryType()));
  file->CloseTag(tag);
}

QByteArray CXmlExport::GridSystemXml(const CGridSystem& system, const QString& currency) {
  CXmlExport file;
  const CGridSettings& settings = system.GetSettings();
  file.Line("<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>");
  file.Line("<CQFORWEBDATA21>");

  file.OpenTag(QStringLiteral("SETTINGS"));
  file.ValueLine(QStringLiteral("CURRENCY"), currency, true);
  file.ValueLine(QStringLiteral("TYPE"), settings.GetSystemText(), true);
  // The module size has no decimals: 600.0 and 1200.0 give "600 x 1200".
  file.ValueLine(QStringLiteral("SIZE"),
                 numbers::FormatFixed(settings.GetModuleWidth(), 0) + QStringLiteral(" x ") +
                     numbers::FormatFixed(settings.GetModuleLength(), 0),
                 true);
  file.ValueLine(QStringLiteral("HANGER_DIST"), WholeNumber(settings.GetHangerDistance()), true);
  file.CloseTag(QStringLiteral("SETTINGS"));

  const CPanels& panels = system.GetPanels();
  file.OpenTag(QStringLiteral("PANELS"));
  WriteNameAndItem(file, panels);
  file.ValueLine(QStringLiteral("LENGTH"), numbers::FormatFixed(panels.GetLength(), 1));
  file.ValueLine(QStringLiteral("WIDTH"), numbers::FormatFixed(panels.GetWidth(), 1));
  WritePacking(file, panels);
  file.CloseTag(QStringLiteral("PANELS"));

  // The channel block stays open for its distance.
  WriteGridElementXml(&file, system.GetChannel(), QStringLiteral("MAINCHANNEL"), false);
  file.ValueLine(QStringLiteral("DISTANCE"), WholeNumber(settings.GetChannelDistance()));
  file.CloseTag(QStringLiteral("MAINCHANNEL"));
  WriteGridElementXml(&file, system.GetMainRunner(), QStringLiteral("MAINRUNNER"), true);
  WriteGridElementXml(&file, system.GetLongCrossTee(), QStringLiteral("LONGCROSSTEE"), true);
  WriteGridElementXml(&file, system.GetShortCrossTee(), QStringLiteral("SHORTCROSSTEE"), true);

  const CPerimeter& perimeter = system.GetPerimeter();
  file.OpenTag(QStringLiteral("PERIMETER"));
  WriteNameAndItem(file, perimeter);
  // The perimeter's length is its stock length as a whole number.
  file.ValueLine(QStringLiteral("LENGTH"), numbers::FormatInt(perimeter.GetStockLength()));
  WritePacking(file, perimeter);
  file.CloseTag(QStringLiteral("PERIMETER"));

  WriteElementXml(&file, system.GetHanger(), QStringLiteral("HANGER"), true);
  // Each hanger accessory is written as another HANGER block after the hanger itself.
  for (const auto& accessory : system.GetHangerAccessories())
    WriteElementXml(&file, *accessory, QStringLiteral("HANGER"), true);
  for (const auto& accessory : system.GetAccessories())
    WriteAccessoryXml(&file, *accessory, QStringLiteral("ACCESSORIE"));

  file.Line("</CQFORWEBDATA21>");
  // A tab follows the root's closing line.
  file.Append("\t");
  return file.m_bytes;
}

bool CXmlExport::SaveGridSystem(const CGridSystem& system, const QString& currency,
                                const QString& path, CUserMessages& messages) {
  QString error;
  // On failure the error text goes into messages and false is returned; a write that succeeds adds
  // nothing to them.
  if (files::WriteFileAtomic(path, GridSystemXml(system, currency), &error)) return true;
  messages.Add(error);
  return false;
}
