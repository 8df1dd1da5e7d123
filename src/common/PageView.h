#pragma once

#include "PrintLayout.h"

#include <QGraphicsScene>
#include <QGraphicsView>

class QGraphicsRectItem;
class QPrinter;

namespace pelm {

// The preview's page view: one page of a printout at a time, on the paper and at the resolution of
// the printer it is bound to, zoomed, on the view's ground. Only the page shown is placed and painted,
// so that a printout of thousands of pages shows its first page at once and holds no other.
class PageView : public QGraphicsView {
    Q_OBJECT
public:
    enum ZoomMode { CustomZoom, FitToWidth, FitInView };

    // The pages and the printer stay the caller's and must outlive the view.
    PageView(const PageLayout& pages, QPrinter* printer, QWidget* parent = nullptr);
    ~PageView() override;

    int pageCount() const { return pages_.pageCount(); }
    int currentPage() const { return page_; }
    // A page below 1 or above the page count is ignored.
    void setCurrentPage(int page);

    // 1 shows the paper at its real size on this screen.
    double zoomFactor() const { return zoom_; }
    void setZoomFactor(double factor);
    ZoomMode zoomMode() const { return mode_; }
    // The whole page in the view, or the page's width across it; kept so while the view is resized.
    void fitInView();
    void fitToWidth();

    // The printer's paper or resolution has changed: the page is drawn anew on it.
    void updatePreview();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class PageItem;
    void applyZoom();
    void fit();
    double printerDpi() const;

    const PageLayout& pages_;
    QPrinter* printer_;
    QGraphicsScene scene_;
    PageItem* paper_;
    QGraphicsRectItem* shadow_;
    int page_ = 1;
    double zoom_ = 1;
    ZoomMode mode_ = CustomZoom;
};

} // namespace pelm
