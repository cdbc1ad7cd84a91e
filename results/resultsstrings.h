#pragma once
// String ids of the results pages' texts. The English texts are registered
// with the string table in resultspage.cpp.

enum ResultsStringId : int {
  // headings
  kStrNumber = 17669,       // "Nr."
  kStrDescription = 17670,  // "Description"
  kStrItemNumber = 17671,   // "Item no."
  kStrPieces = 17672,       // "pcs"
  kStrCartons = 17673,      // "Cart."
  kStrKilograms = 17674,    // "kg"
  kStrPounds = 32920,       // "Pounds"
  kStrMaterial = 17691,     // "Material"
  kStrLabour = 17687,       // "Labour"
  kStrTotal = 17678,        // "Total"
  kStrNettPrice = 17675,    // "Nett pr."
  kStrGrossPrice = 17677,   // "Gross pr."
  kStrRatePerHour = 17692,  // "Rate/h"
  kStrQuantity = 17693,     // "Quantity"
  // section titles
  kStrPanels = 156,
  kStrMainRunners = 149,
  kStrCrossSections = 32894,
  kStrHangers = 157,
  kStrAccessories = 158,
  kStrPerimeterTrims = 32895,
  kStrLights = 32896,
  // Detailed and Waste pages
  kStrWastePercent = 17680,        // "Waste (%)"
  kStrCarpenterLabour = 17710,     // "Carpenter Labour"
  kStrTotalSurface = 17682,        // "Total Surface :"
  kStrSquareMetres = 18535,        // "m2"
  kStrSquareFeet = 18537,          // "sf."
  kStrSquareMetresMetres = 17679,  // "m2/m"
  kStrSquareFeetFeet = 32889,      // "sf./feet"
  kStrSquareInchesInches = 32940,  // "sq.in./inches"
  // Overhead and Profit page
  kStrDirectCost = 17695,
  kStrMaterialAndCarpenter = 17704,
  kStrAtticStock = 17709,
  kStrExtraLabour = 17694,
  kStrNonSkilled = 17696,
  kStrForeman = 17697,
  kStrOverheadAndProfit = 18522,
  kStrExtraordinaryCost = 17703,
  kStrOverheadLabour = 17698,
  kStrOverheadMaterial = 17699,
  kStrBreakEvenCost = 17700,
  kStrProfitPercent = 17701,
  kStrTax = 17711,
  kStrOnPanels = 17712,
  kStrOther = 17713,
  kStrOnLabour = 17714,
  kStrTotalInstallationCost = 17702,
  // Order Form page
  kStrOrderTo = 32860,
  kStrDate = 18475,
  kStrCompanyName = 32885,
  kStrTelFax = 32886,
  kStrOrderNumber = 18477,
  kStrDeliveryAddress = 18478,
  kStrRequestedDelivery = 18476,
  kStrMethodOfPayment = 18479,
  kStrMethodOfTransport = 18480,
  kStrOrderedBy = 18481,
  kStrComments = 32891,
  kStrProductName = 32887,
  kStrProductCode = 32888,
  kStrPrepayment = 18482,
  kStrOnCredit = 18483,
  kStrPickUp = 18484,
};
