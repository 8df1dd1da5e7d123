#pragma once

#include "Refusal.h"

class QWidget;

namespace pelm {

// Shows a rule's refusal in the window: the message under "提示信息" with its icon, then empties the
// controls it names (line, date and money edits, text edits, drop-down lists, spinners) and gives
// the focus to the one it names. Controls are found by objectName among the window's children.
//   if (auto r = CheckSomething(...)) { refuse(this, *r); return; }
void refuse(QWidget* window, const Refusal& refusal);

} // namespace pelm
