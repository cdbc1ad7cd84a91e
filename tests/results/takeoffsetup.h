#pragma once
// A ceiling system with hand-made grid lines, cells and outline, the cost
// values of a project and the data of its space, for the take-off tests and
// the fuzz programs: no test framework needed.

#include <QMap>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ceiling/cell.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangersgraphic.h"
#include "ceiling/services.h"
#include "results/projectcosts.h"
#include "results/results.h"
#include "results/takeoff.h"

struct TakeoffSetup {
  TakeoffSetup() {
    costs.waste = 0;
    costs.carpenterRate = 30.0;
    costs.taxOther = 20.0;
    costs.taxOnPanels = 10.0;
  }

  CTakeoff::Context MakeContext(bool areaOnly) {
    CTakeoff::Context c;
    c.costs = &costs;
    c.areaOnly = areaOnly;
    c.services = &services;
    c.offcutRecord = [this](const QString& item, double price, double discount,
                            double stock) -> CLengthOffcuts& {
      offcutRefs[item] = {price, discount, stock};
      return offcuts[item];
    };
    c.findExtraData = [this](const QString& item, const QString& type, const QString& subType,
                             QString& out) {
      const auto it = extra.find(item + "|" + type + "|" + subType);
      if (it == extra.end()) return false;
      out = it->second;
      return true;
    };
    return c;
  }

  CTakeoff::Report Run(bool areaOnly) {
    return CTakeoff::CalculateSystem(results, &system, MakeContext(areaOnly));
  }

  // The layout choice: system type, module text and system text.
  void SetLayout(uint16_t type, const char* module, const char* systemText) {
    system.GetSettings().SetLayout(type, module, systemText, 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
  }

  void AddLine(CGridSettings::LineList& list, double x0, double y0, double x1, double y1,
               uint8_t kind) {
    list.AddTail(std::make_unique<CCeils>(CDPoint(x0, y0), CDPoint(x1, y1), kind, 0));
  }

  void SetRoom(std::initializer_list<std::pair<double, double>> corners) {
    CRoofShape& room = system.GetRoofShape();
    room.RemoveAllPoints();
    for (const auto& [x, y] : corners) {
      room.InsertAfter(room.GetPointList().end(), CFPoint(x, y));
    }
  }

  void AddHangerMarks(int n) {
    for (int i = 0; i < n; ++i) {
      system.GetSettings().GetHangerMarks().AddTail(std::make_unique<CHangersGraphic>(
          CDPoint(0, 0), CDPoint(1000, 0), CDPoint(100.0 * i, 0)));
    }
  }

  // A rectangular cell of w x h of the given service code; with `placed` a
  // placed item of that code too.
  void AddCell(float w, float h, uint8_t code = 0, bool placed = false) {
    auto cell = std::make_unique<CCell>(w, h);
    cell->SetType(code);
    if (placed) system.GetCells().GetPlacedItems().AddTail(std::make_unique<CCell>(*cell));
    system.GetCells().GetCells().AddTail(std::move(cell));
  }

  static void SetElement(CElement& e, const char* name, const char* item, double price,
                         double discount = 0.0, double time = 0.0) {
    e.SetName(name);
    e.SetItemNumber(item);
    e.SetUnitPrice(price);
    e.SetDiscount(discount);
    e.SetInstallationTime(time);
  }

  // A Flatpan 600 x 600 ceiling with every element priced and timed, the
  // stock lengths the sample data give.
  void PriceEveryElement() {
    SetElement(system.GetChannel(), "Channel", "CH", 1.0, 0.0, 0.1);
    system.GetChannel().SetLength(4000.0);
    SetElement(system.GetMainRunner(), "Main runner", "MR", 1.0, 0.0, 0.1);
    system.GetMainRunner().SetLength(3600.0);
    SetElement(system.GetLongCrossTee(), "Long tee", "LCT", 1.0, 0.0, 0.1);
    system.GetLongCrossTee().SetLength(1200.0);
    SetElement(system.GetShortCrossTee(), "Short tee", "SCT", 1.0, 0.0, 0.1);
    system.GetShortCrossTee().SetLength(600.0);
    CPanels& panels = system.GetPanels();
    SetElement(panels, "Flatpan", "FP", 20.0, 0.0, 0.5);
    panels.SetWidth(600.0);
    panels.SetLength(600.0);
    CPerimeter& trim = system.GetPerimeter();
    SetElement(trim, "Wall angle", "TR", 2.0, 0.0, 0.1);
    trim.SetStockLength(3000);
    SetElement(system.GetHanger(), "Hanger", "HW", 0.5, 0.0, 0.05);
  }

  CProjectCosts costs;
  CServices services;
  CGridSystem system;
  CResults results;
  std::map<QString, CLengthOffcuts> offcuts;
  std::map<QString, std::vector<double>> offcutRefs;
  // "item|type|sub-type" to extra information.
  std::map<QString, QString> extra;
};
