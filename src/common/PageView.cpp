/*
 * Shows one laid-out page in a graphics scene whose unit is the printer's dot, so that zooming
 * changes only the view's transform. updatePreview() sets the paper, shadow and scene rectangle
 * first, then the page, and the scale last, because fit() measures the scene rectangle. The zoom
 * mode decides whether a resize works the scale out again or leaves it alone.
 */
#include "PageView.h"

#include "PrintRenderer.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>

namespace pelm {

namespace {

constexpr double kGroundMm = 4;  // the ground left around the page
constexpr double kShadowMm = 1;

} // namespace

// The paper, white, with the page painted on it in the printer's dots.
class PageView::PageItem : public QGraphicsItem {
public:
    QRectF boundingRect() const override { return paper_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(paper_, Qt::white);
        painter->save();
        painter->setClipRect(paper_);
        paintPage(*painter, page_, dotsPerMm_, dotsPerMm_);
        painter->restore();
    }

    void setPaper(const QRectF& paper, double dotsPerMm)
    {
        // Has to come before paper_ changes, since the scene must still see the old bounding
        // rectangle to update its index and repaint the area left.
        prepareGeometryChange();
        paper_ = paper;
        dotsPerMm_ = dotsPerMm;
        update();
    }
    void setPage(PrintedPage page)
    {
        page_ = std::move(page);
        update();
    }

private:
    QRectF paper_;
    double dotsPerMm_ = 1;
    PrintedPage page_;
};

PageView::PageView(const PageLayout& pages, QPrinter* printer, QWidget* parent)
    : QGraphicsView(parent), pages_(pages), printer_(printer)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setInteractive(false);  // the page is looked at, not edited: the mouse drags it around
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAlignment(Qt::AlignCenter);
    // Added before the paper: items of equal depth stack in the order they were added, so the
    // shadow lies underneath.
    shadow_ = scene_.addRect(QRectF(), Qt::NoPen, QColor(0, 0, 0, 90));
    paper_ = new PageItem;
    scene_.addItem(paper_);
    setScene(&scene_);
    updatePreview();
}

PageView::~PageView()
{
    // scene_ is a member and is destroyed before the QGraphicsView base, so the view lets go of it
    // while both still exist.
    setScene(nullptr);
}

double PageView::printerDpi() const
{
    // At least 1, because applyZoom() divides by it.
    return std::max(1, printer_->resolution());
}

void PageView::setCurrentPage(int page)
{
    if (page < 1 || page > pageCount() || page == page_)
        return;
    page_ = page;
    paper_->setPage(pages_.page(page_));
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void PageView::setZoomFactor(double factor)
{
    mode_ = CustomZoom;
    zoom_ = factor;
    applyZoom();
}

void PageView::fitInView()
{
    mode_ = FitInView;
    fit();
}

void PageView::fitToWidth()
{
    mode_ = FitToWidth;
    fit();
}

void PageView::updatePreview()
{
    const double dpi = printerDpi();
    const QRectF paper = printer_->pageLayout().fullRectPixels(int(dpi));
    const double dotsPerMm = dpi / 25.4;
    paper_->setPaper(paper, dotsPerMm);
    // At 600 dpi a millimetre is about 23.6 dots, so the shadow is shifted by 23.6 dots and the
    // ground is about 94.5 dots wide.
    shadow_->setRect(paper.translated(kShadowMm * dotsPerMm, kShadowMm * dotsPerMm));
    scene_.setSceneRect(paper.adjusted(-kGroundMm * dotsPerMm, -kGroundMm * dotsPerMm, kGroundMm * dotsPerMm,
                                       kGroundMm * dotsPerMm));
    paper_->setPage(pages_.page(page_));
    if (mode_ == CustomZoom)
        applyZoom();
    else
        fit();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (mode_ != CustomZoom)
        fit();
}

void PageView::applyZoom()
{
    resetTransform();
    const double dpi = printerDpi();
    // At 600 dpi on a 96 dpi screen, zoom 1 scales by 0.16: an inch of 600 dots takes 96 pixels.
    scale(zoom_ * logicalDpiX() / dpi, zoom_ * logicalDpiY() / dpi);
}

void PageView::fit()
{
    const QRectF target = sceneRect();
    if (target.isEmpty())
        return;
    const QSize room = viewport()->size();
    double scaleBy = room.width() / target.width();
    if (mode_ == FitInView)
        scaleBy = std::min(scaleBy, room.height() / target.height());
    resetTransform();
    scale(scaleBy, scaleBy);
    // The reverse of applyZoom() along x, so that zoomFactor() tells the fitted size too: a scale
    // of 0.08 at 600 dpi on a 96 dpi screen is a zoom of 0.5.
    zoom_ = scaleBy * printerDpi() / logicalDpiX();
}

} // namespace pelm
