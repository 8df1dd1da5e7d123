#pragma once

#include "PageView.h"
#include "PrintLayout.h"

#include <QDialog>
#include <QPrinter>
#include <vector>

class QPushButton;
class QSlider;
class QToolBar;
class QToolButton;

namespace pelm {

// The print preview: one page at a time on a green ground (only that page is placed and painted), zoomed by the slider (twice its position,
// in percent; it opens at 33, so 66 percent), to the page's height or width or to its real size,
// paged with the four page buttons, with the printer set-up and printing. ui::preview() shows a new
// one modally for each printout and frees it when it closes.
class TVeskPreview : public QDialog {
    Q_OBJECT
public:
    explicit TVeskPreview(const Printout& printout, QWidget* parent = nullptr);
    ~TVeskPreview() override;

    QToolBar* ToolBar1;
    QToolButton* ToolButton1;   // 按页面高度显示
    QToolButton* ToolButton2;   // 按页面宽度显示
    QToolButton* ToolButton3;   // 按实际大小显示
    QSlider* TrackBar1;         // 任意比例调节
    QToolButton* ToolButton5;   // 第一页
    QToolButton* ToolButton6;   // 前一页
    QToolButton* ToolButton7;   // 后一页
    QToolButton* ToolButton8;   // 最后一页
    QToolButton* ToolButton10;  // 打印机和页面设置
    QToolButton* ToolButton11;  // 打印
    QPushButton* BitBtn1;       // 关闭
    PageView* QRPreview1;

    // The zoom in percent, the page shown (from 1) and the number of pages.
    double zoomPercent() const;
    int currentPage() const;
    int pageCount() const;
    QPrinter& printer() { return printer_; }

public slots:
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void TrackBar1Change();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton10Click();
    void ToolButton11Click();
    void BitBtn1Click();

private:
    void setZoomPercent(int percent);
    void goToPage(int page);

    PageLayout pages_;
    QPrinter printer_;
};

} // namespace pelm
