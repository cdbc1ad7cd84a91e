#pragma once
// Makes a predefined ceiling system the way a user would: a room laid out
// with a choice of the "Grid & Panels" dialog, products chosen on the pages
// of the "Ceiling Items" sheet, the sheet confirmed; the ceiling system
// (without its room) is then written as a ".egs" file. The products carry the
// catalogue's prices: the project takes no global discount. The
// installation's predefined systems are made with it from the sample
// databases.

#include <QString>
#include <map>

class CGridSystem;
class CQuantoraDoc;

struct PredefinedSystemSpec {
  // The name of the system and of its file.
  QString name;
  // The texts of the "Grid & Panels" type and module lists.
  QString systemType;
  QString module;
  bool planks = false;
  bool imperial = false;
  // Item numbers by the sheet's start-page code: 1 main runner, 2 main
  // channel, 3 long cross tee, 4 short cross tee, 5 panels, 6 hangers,
  // 7 perimeter trim.
  std::map<int, QString> items;
  // Item numbers of the accessory pages by accessory type (8 the hold-down
  // clip, 9 wedges, ...).
  std::map<int, QString> accessories;
};

class CPredefinedSystemMaker {
 public:
  // `document` gets a room for the layout; the application's profile and
  // databases must be those of the market.
  explicit CPredefinedSystemMaker(CQuantoraDoc& document) : m_doc(document) {}

  // Writes `folder`/<name>.egs. FALSE with `error` saying what did not fit
  // (a type, module or product the market does not list).
  bool Make(const PredefinedSystemSpec& spec, const QString& folder, QString* error);

 private:
  // The products of `spec` chosen on the sheet of `system` and confirmed.
  bool ChooseProducts(const PredefinedSystemSpec& spec, CGridSystem& system, QString* error);

  CQuantoraDoc& m_doc;
};
