#pragma once

#include "TwinOrderWindow.h"

namespace pelm {

// Bridal make-up orders ("XN" numbers on 新娘妆).
class TxnzForm : public TwinOrderWindow {
    Q_OBJECT
public:
    explicit TxnzForm(QWidget* parent = nullptr);

    // The menu's 新娘妆 (startPage 0) and the daily hub's 查看 (startPage 3, the query page):
    // the window prepared and shown on that page (the command has checked the right).
    static void OpenFrom(QWidget* from, int startPage = 0);
};

TxnzForm* xnzForm();

} // namespace pelm
