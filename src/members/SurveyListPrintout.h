#pragma once

#include "Printout.h"

namespace pelm {

// The page both survey lists print on: A4 portrait with 10 mm margins, a title band with the
// centred title (QRLabel1, 华文中宋 16 pt bold) and below it, at the left, the period line (QRLabel2).
Printout SurveyListPage(const QString& title);

} // namespace pelm
