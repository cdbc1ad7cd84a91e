/*
 * Builds a table of every floating-point field in a ceiling-system record, for tests that corrupt
 * one field at a time. Fixed entries cover the settings, outline, placed items, panel, hanger and
 * trim. Two loops add four sizes for each of four grid components and five price or carton values
 * for each of six products. Each entry gives a setter that writes a value into a system, whether
 * the field is stored as a float or a double, and the damage text its readers should name.
 * ReplaceMarker swaps the marker's stored bytes for a bad value and reports how many copies it
 * rewrote. kNotNumbers gives the three bad values to try.
 */
#pragma once
// Every floating-point field of a ceiling-system record: how a test puts a
// marker value into it in memory, how wide the field is stored, and the
// damage its readers name when the stored value is no number or infinite.
// A test stores the system, puts the bad value in the marker's place and
// reads the bytes back: the project reader and the preset reader alike.

#include <QByteArray>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ceiling/gridsystem.h"

// `set` writes a value into the system in memory. `stored4Bytes` decides which byte pattern
// ReplaceMarker searches for. `damage` is the text a reader's refusal should contain.
struct SystemNumberField {
  std::string name;
  std::function<void(CGridSystem&, double)> set;
  bool stored4Bytes;  // a float; else a double
  const char* damage;
};

// A value no fixture holds, exact as a float too.
inline constexpr double kNumberMarker = 7654.25;

// `bytes` with every copy of the marker, stored as the field stores it,
// replaced by `value`; how many copies there were goes to `copies`.
inline QByteArray ReplaceMarker(QByteArray bytes, bool stored4Bytes, double value, int* copies,
                                double marker = kNumberMarker) {
  QByteArray from;
  QByteArray to;
  if (stored4Bytes) {
    // The marker is exact as a float, so narrowing it gives the same bits a float field holds
    // after its setter narrowed the marker too.
    const float f = static_cast<float>(marker);
    const float t = static_cast<float>(value);
    // The raw bytes of the value in memory order are searched for, matching a record that stores
    // numbers that way.
    from = QByteArray(reinterpret_cast<const char*>(&f), 4);
    to = QByteArray(reinterpret_cast<const char*>(&t), 4);
  } else {
    from = QByteArray(reinterpret_cast<const char*>(&marker), 8);
    to = QByteArray(reinterpret_cast<const char*>(&value), 8);
  }
  *copies = 0;
  // The search resumes after each rewritten copy, so no byte is replaced twice. With no match the
  // bytes come back unchanged and the count stays 0.
  for (qsizetype at = bytes.indexOf(from); at >= 0; at = bytes.indexOf(from, at + from.size())) {
    memcpy(bytes.data() + at, to.constData(), static_cast<size_t>(to.size()));
    ++*copies;
  }
  return bytes;
}

inline std::vector<SystemNumberField> SystemNumberFields() {
  // Several fields share one damage text, such as all three outline and column corners, so the
  // readers are expected to name the same damage for each of them.
  const char* const notANumberCorner = "an outline corner that is not a number";
  const char* const gridLine = "a grid line's end point that is not a number";
  const char* const cellCorner = "a cell corner that is not a number";
  const char* const itemValue = "an item price, discount or installation time that is not a number";
  // One of the four sizes of the layout, the others kept.
  const auto layout = [](int which) {
    return [which](CGridSystem& s, double v) {
      CGridSettings& g = s.GetSettings();
      uint16_t type = 0, angle = 0;
      QString module, system;
      int custom = 0;
      float sizes[4] = {};
      g.GetLayout(&type, &module, &system, &custom, &sizes[0], &sizes[1], &sizes[2], &sizes[3],
                  &angle);
      // Index 0 and 1 are the custom module width and length, and 2 and 3 the two minimum borders,
      // as the table's names show.
      sizes[which] = static_cast<float>(v);
      g.SetLayout(type, module, system, custom, sizes[0], sizes[1], sizes[2], sizes[3], angle);
    };
  };
  // The picked grid row with one of its four coordinates set.
  const auto pickedRow = [](int which) {
    return [which](CGridSystem& s, double v) {
      // A fixed row from (0, 100) to (3000, 100), none of whose coordinates equals the marker, so
      // only the replaced coordinate is found.
      float c[4] = {0.0f, 100.0f, 3000.0f, 100.0f};
      c[which] = static_cast<float>(v);
      s.GetSettings().GetCurrentSegment() = CCeils(CDPoint(c[0], c[1]), CDPoint(c[2], c[3]), 1, 4);
    };
  };
  // A project drops the placed items of services it does not hold.
  const auto placedItem = [](CGridSystem& s) -> CCell& {
    CCells::CellList& items = s.GetCells().GetPlacedItems();
    // A 600 x 300 item is added when the fixture holds none, so the corner fields always have a
    // record to carry the marker. Only the head item is changed.
    if (items.IsEmpty()) items.AddTail(std::make_unique<CCell>(600.0f, 300.0f));
    return *items.GetHead();
  };
  std::vector<SystemNumberField> fields = {
      {"ceiling area", [](CGridSystem& s, double v) { s.SetManualArea(v); }, false,
       "a ceiling area that is not a number"},
      {"outline corner x",
       [](CGridSystem& s, double v) {
         // The outline's first point gets the x value and its last point the y value.
         s.GetRoofShape().GetPointList().GetHead()->x = static_cast<float>(v);
       },
       true, notANumberCorner},
      {"outline corner y",
       [](CGridSystem& s, double v) {
         s.GetRoofShape().GetPointList().GetTail()->y = static_cast<float>(v);
       },
       true, notANumberCorner},
      {"column corner",
       [](CGridSystem& s, double v) {
         s.GetColumns().GetList().GetHead()->GetPointList().GetHead()->y = static_cast<float>(v);
       },
       true, notANumberCorner},
      {"custom module width", layout(0), true, "a custom module width that is not a number"},
      {"custom module length", layout(1), true, "a custom module length that is not a number"},
      {"minimum border across", layout(2), true, "a minimum border size that is not a number"},
      {"minimum border along", layout(3), true, "a minimum border size that is not a number"},
      {"hanger distance",
       [](CGridSystem& s, double v) {
         // The other hanger distance is kept at a fixed 600, and at 1200 in the next entry, so
         // each entry puts the marker in only one of the two.
         s.GetSettings().SetHangerDistances(static_cast<float>(v), 600.0f);
       },
       true, "a hanger distance below 0 or not a number"},
      {"largest distance to the wall",
       [](CGridSystem& s, double v) {
         s.GetSettings().SetHangerDistances(1200.0f, static_cast<float>(v));
       },
       true, "a largest distance of a hanger to the wall that is not a number"},
      {"channel shift",
       [](CGridSystem& s, double v) { s.GetSettings().SetChannelShift(static_cast<float>(v)); },
       true, "a channel shift that is not a number"},
      {"channel distance",
       [](CGridSystem& s, double v) { s.GetSettings().SetChannelDistance(static_cast<float>(v)); },
       true, "a channel distance that is not a number"},
      {"largest channel border",
       [](CGridSystem& s, double v) { s.GetSettings().SetChannelMaxBorder(static_cast<float>(v)); },
       true, "a largest channel border that is not a number"},
      {"plenum depth",
       [](CGridSystem& s, double v) { s.GetSettings().SetPlenumDepth(static_cast<float>(v)); },
       true, "a plenum depth that is not a number"},
      {"picked grid row, start x", pickedRow(0), true, gridLine},
      {"picked grid row, start y", pickedRow(1), true, gridLine},
      {"picked grid row, end x", pickedRow(2), true, gridLine},
      {"picked grid row, end y", pickedRow(3), true, gridLine},
      {"kind of a grid row",
       [](CGridSystem& s, double v) {
         // A new row kind is appended whose end x takes the value, the rest of the row being
         // fixed.
         s.GetSettings().GetRowKinds().AddTail(
             std::make_unique<CCeils>(CDPoint(0.0, 100.0), CDPoint(v, 100.0), 0, 2));
       },
       true, gridLine},
      {"placed item corner x",
       [placedItem](CGridSystem& s, double v) {
         // Corner 1 takes x and corner 2 takes y, so each entry changes one coordinate of a single
         // corner.
         placedItem(s).GetCorners()[1].x = static_cast<float>(v);
       },
       true, cellCorner},
      {"placed item corner y",
       [placedItem](CGridSystem& s, double v) {
         placedItem(s).GetCorners()[2].y = static_cast<float>(v);
       },
       true, cellCorner},
      {"panel width", [](CGridSystem& s, double v) { s.GetPanels().SetWidth(v); }, false,
       "a panel size that is not a number or below 0"},
      {"panel length", [](CGridSystem& s, double v) { s.GetPanels().SetLength(v); }, false,
       "a panel size that is not a number or below 0"},
      {"panel thickness", [](CGridSystem& s, double v) { s.GetPanels().SetThickness(v); }, false,
       "a panel thickness that is not a number"},
      {"panel sound absorption",
       [](CGridSystem& s, double v) { s.GetPanels().SetSoundAbsorption(v); }, false,
       "a panel's sound absorption that is not a number"},
      {"panel sound attenuation",
       [](CGridSystem& s, double v) { s.GetPanels().SetSoundAttenuation(v); }, false,
       "a panel's sound attenuation that is not a number"},
      {"panel light reflectance",
       [](CGridSystem& s, double v) { s.GetPanels().SetLightReflectance(v); }, false,
       "a panel's light reflectance that is not a number"},
      {"hanger gauge", [](CGridSystem& s, double v) { s.GetHanger().SetGauge(v); }, false,
       "a hanger gauge that is not a number"},
      {"trim gauge", [](CGridSystem& s, double v) { s.GetPerimeter().SetGauge(v); }, false,
       "a trim gauge that is not a number"},
  };

  // Every grid component, each of its sizes.
  const std::pair<const char*, CGridElement& (*)(CGridSystem&)> components[] = {
      {"main runner", [](CGridSystem& s) -> CGridElement& { return s.GetMainRunner(); }},
      {"long cross tee", [](CGridSystem& s) -> CGridElement& { return s.GetLongCrossTee(); }},
      {"short cross tee", [](CGridSystem& s) -> CGridElement& { return s.GetShortCrossTee(); }},
      {"channel", [](CGridSystem& s) -> CGridElement& { return s.GetChannel(); }},
  };
  // Each of the four components gets four entries, 16 in all. `of` is copied to a plain local
  // because a lambda cannot capture a structured binding before C++20.
  for (const auto& [component, of] : components) {
    const std::string name(component);
    const auto get = of;
    fields.push_back({name + " exposed width",
                      [get](CGridSystem& s, double v) { get(s).SetExposedWidth(v); }, false,
                      "a grid component's exposed width that is not a number"});
    fields.push_back({name + " stock length",
                      [get](CGridSystem& s, double v) { get(s).SetLength(v); }, false,
                      "a grid component's stock length that is not a number"});
    fields.push_back({name + " height", [get](CGridSystem& s, double v) { get(s).SetHeight(v); },
                      false, "a grid component's height that is not a number"});
    fields.push_back({name + " thickness",
                      [get](CGridSystem& s, double v) { get(s).SetThickness(v); }, false,
                      "a grid component's thickness that is not a number"});
  }

  // The element part and the carton, which every product shares.
  const std::pair<const char*, CElement& (*)(CGridSystem&)> products[] = {
      {"main runner", [](CGridSystem& s) -> CElement& { return s.GetMainRunner(); }},
      {"panel", [](CGridSystem& s) -> CElement& { return s.GetPanels(); }},
      {"hanger", [](CGridSystem& s) -> CElement& { return s.GetHanger(); }},
      {"trim", [](CGridSystem& s) -> CElement& { return s.GetPerimeter(); }},
      {"hanger accessory",
       [](CGridSystem& s) -> CElement& { return *s.GetHangerAccessories().GetHead(); }},
      {"accessory", [](CGridSystem& s) -> CElement& { return *s.GetAccessories().GetTail(); }},
  };
  // Each of the six products gets five entries, 30 in all. The hanger accessory and accessory
  // entries take the head and the tail of their lists, so the system must hold at least one of
  // each.
  for (const auto& [product, of] : products) {
    const std::string name(product);
    const auto get = of;
    fields.push_back({name + " price", [get](CGridSystem& s, double v) { get(s).SetUnitPrice(v); },
                      false, itemValue});
    fields.push_back({name + " discount",
                      [get](CGridSystem& s, double v) { get(s).SetDiscount(v); }, false,
                      itemValue});
    fields.push_back({name + " installation time",
                      [get](CGridSystem& s, double v) { get(s).SetInstallationTime(v); }, false,
                      itemValue});
    fields.push_back(
        {name + " surface per carton",
         [get](CGridSystem& s, double v) { get(s).GetCarton().SetSurfacePerCarton(v); }, false,
         "a surface per carton that is not a number"});
    fields.push_back({name + " carton weight",
                      [get](CGridSystem& s, double v) { get(s).GetCarton().SetCartonWeight(v); },
                      false, "a carton weight that is not a number"});
  }
  // The table holds 29 fixed entries plus 16 and 30 from the loops, 75 in all.
  return fields;
}

// The three values no field may hold.
inline const double kNotNumbers[] = {std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity()};
