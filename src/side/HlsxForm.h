#pragma once

#include "TwinOrderWindow.h"

namespace pelm {

// Wedding videography orders ("SX" numbers on 婚礼摄像).
class ThlsxForm : public TwinOrderWindow {
    Q_OBJECT
public:
    explicit ThlsxForm(QWidget* parent = nullptr);

    // The menu's 婚礼摄像 (startPage 0) and the daily hub's 查看 (startPage 3, the query page):
    // the window prepared and shown on that page (the command has checked the right).
    static void OpenFrom(QWidget* from, int startPage = 0);
};

ThlsxForm* hlsxForm();

} // namespace pelm
