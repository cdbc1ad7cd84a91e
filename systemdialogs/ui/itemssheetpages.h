#pragma once
// The page widget for a page model of the "Ceiling Items" sheet: the hangers
// and panels pages have their own, every other page is the plain one.

#include <memory>

class CElementPropPage;
class CItemPageModel;

CElementPropPage* NewItemsSheetPage(std::unique_ptr<CItemPageModel> model);
