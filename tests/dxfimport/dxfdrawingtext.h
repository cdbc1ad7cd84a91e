/*
 * Builds small DXF drawings as lists of group-code and value pairs, and writes them out as text
 * for the DXF import tests. Line, LwPolyline, Rectangle and LayerTable each return pairs. Join and
 * Section concatenate pairs. Drawing assembles a HEADER, an optional TABLES section and ENTITIES,
 * then closes with EOF. Text turns any pair list into the two-lines-per-group layout a DXF reader
 * expects. Files writes either bytes or pairs into a QTemporaryDir, which deletes the folder when
 * the Files object is destroyed.
 */
#pragma once
// Small DXF drawings written as text for the tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace dxftest {

using Pairs = std::vector<std::pair<int, std::string>>;

// Group code right-aligned in three columns, as CAD programs write it.
inline QByteArray Text(const Pairs& pairs, const char* eol = "\n") {
  QByteArray text;
  for (const auto& [code, value] : pairs) {
    // Each pair becomes two lines: the code right-aligned to three characters (8 is written as two
    // spaces then 8), then the value.
    text += QByteArray::number(code).rightJustified(3, ' ') + eol;
    text += QByteArray::fromStdString(value) + eol;
  }
  return text;
}

// Writing 17 significant digits in 'g' form is enough for a double to read back unchanged, so a
// coordinate like 0.1 is parsed as the same double.
inline std::string Num(double value) { return QByteArray::number(value, 'g', 17).toStdString(); }

inline Pairs Line(const std::string& layer, double x1, double y1, double x2, double y2,
                  const Pairs& extra = {}) {
  // Every line gets handle 1F. Extra groups go after the layer and before the AcDbLine subclass
  // marker and the coordinates.
  Pairs p{{0, "LINE"}, {5, "1F"}, {100, "AcDbEntity"}, {8, layer}};
  p.insert(p.end(), extra.begin(), extra.end());
  Pairs coords{{100, "AcDbLine"}, {10, Num(x1)}, {20, Num(y1)}, {30, "0.0"},
               {11, Num(x2)},     {21, Num(y2)}, {31, "0.0"}};
  p.insert(p.end(), coords.begin(), coords.end());
  return p;
}

struct Vertex {
  double x;
  double y;
  Pairs after = {};  // groups after the vertex (widths, bulge)
};

inline Pairs LwPolyline(const std::string& layer, const std::vector<Vertex>& vertices,
                        const Pairs& extra = {}, int flags = 1) {
  // Group 90 is the vertex count taken from the vector, and group 70 holds the flags. The default
  // of 1 sets the closed bit.
  Pairs p{{0, "LWPOLYLINE"},          {5, "2A"},
          {100, "AcDbEntity"},        {8, layer},
          {100, "AcDbPolyline"},      {90, std::to_string(vertices.size())},
          {70, std::to_string(flags)}};
  p.insert(p.end(), extra.begin(), extra.end());
  for (const Vertex& v : vertices) {
    p.push_back({10, Num(v.x)});
    p.push_back({20, Num(v.y)});
    // A vertex's own groups, such as widths or a bulge, follow directly after its 10/20
    // coordinates.
    p.insert(p.end(), v.after.begin(), v.after.end());
  }
  return p;
}

inline Pairs Rectangle(const std::string& layer, double x0, double y0, double x1, double y1) {
  Pairs p;
  // Four lines run from (x0, y0) through (x1, y0), (x1, y1) and (x0, y1), then back to the start.
  for (const Pairs& line : {Line(layer, x0, y0, x1, y0), Line(layer, x1, y0, x1, y1),
                            Line(layer, x1, y1, x0, y1), Line(layer, x0, y1, x0, y0)})
    p.insert(p.end(), line.begin(), line.end());
  return p;
}

inline Pairs Join(std::initializer_list<Pairs> parts) {
  Pairs all;
  for (const Pairs& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline Pairs Section(const std::string& name, const Pairs& body) {
  return Join({{{0, "SECTION"}, {2, name}}, body, {{0, "ENDSEC"}}});
}

inline Pairs LayerTable(const std::vector<std::string>& names) {
  // The table's 70 group holds the number of layer records that follow.
  Pairs p{{0, "TABLE"}, {2, "LAYER"}, {70, std::to_string(names.size())}};
  for (const std::string& name : names) {
    Pairs record{{0, "LAYER"}, {2, name}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}};
    p.insert(p.end(), record.begin(), record.end());
  }
  p.push_back({0, "ENDTAB"});
  return p;
}

// A whole drawing: a LAYER table (when layers are given) and the entities.
inline Pairs Drawing(const std::vector<std::string>& layers, const Pairs& entities,
                     const Pairs& header = {{9, "$ACADVER"}, {1, "AC1027"}}) {
  Pairs p = Section("HEADER", header);
  // With no layers, the TABLES section is left out entirely.
  if (!layers.empty()) {
    Pairs tables = Section("TABLES", LayerTable(layers));
    p.insert(p.end(), tables.begin(), tables.end());
  }
  Pairs body = Section("ENTITIES", entities);
  p.insert(p.end(), body.begin(), body.end());
  p.push_back({0, "EOF"});
  return p;
}

// Files in a temporary folder that lives as long as the object.
class Files {
 public:
  QString write(const QByteArray& bytes, const QString& name = "drawing.dxf") {
    const QString path = dir_.filePath(name);
    QFile file(path);
    // If the file cannot be opened, nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
  }
  QString write(const Pairs& pairs, const QString& name = "drawing.dxf") {
    return write(Text(pairs), name);
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace dxftest
