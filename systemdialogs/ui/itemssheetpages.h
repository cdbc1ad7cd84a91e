#pragma once
// The page widget for a page model of the "Ceiling Items" sheet: hangers,
// panels, perimeter and accessory pages have their own classes; the grid
// pages are the plain element page.

#include <memory>

class CElementPropPage;
class CElementPropPageModel;

CElementPropPage* NewItemsSheetPage(std::unique_ptr<CElementPropPageModel> model);
