#include "ChartWindow.h"
#include "ChartLayout.h"

#include "DbError.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "Values.h"
#include "WaitCursor.h"
#include "Wire.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace pelm {

// ---------------------------------------------------------------- the model

ChartBars BarsOf(const std::vector<Record>& rows, const QString& labelField, const QString& valueField,
                 ChartValues values)
{
    ChartBars bars;
    bars.reserve(rows.size());
    for (const Record& r : rows) {
        // A money bar stands as high as its yuan.
        const double v = values == ChartValues::Money ? r.money(valueField).yuan() : r.real(valueField);
        bars.push_back({r.text(labelField), v});
    }
    return bars;
}

QString ChartValueText(double value, ChartValues values)
{
    if (values == ChartValues::Money)
        return Money::fromYuan(value).text();  // a money bar's height is its yuan
    return QString::number(static_cast<qint64>(std::llround(value)));
}

QString LegendText(const ChartBar& bar, ChartValues values)
{
    return ChartValueText(bar.value, values) + QLatin1Char(' ') + bar.label;
}

// ---------------------------------------------------------------- the window

namespace {

// One colour per bar, in the order of the bars; more bars than colours start again.
const QColor kBarColours[] = {
    QColor(255, 0, 0),     QColor(0, 128, 0),     QColor(255, 255, 0),   QColor(0, 0, 255),
    QColor(255, 128, 0),   QColor(128, 0, 128),   QColor(0, 192, 192),   QColor(255, 0, 255),
    QColor(128, 128, 0),   QColor(0, 255, 0),     QColor(128, 64, 0),    QColor(64, 128, 255),
    QColor(255, 128, 192), QColor(0, 128, 128),   QColor(192, 192, 192), QColor(128, 0, 0),
};

// The picture at the left of the top panel: a few coloured bars on a base line.
QPixmap chartPicture()
{
    QPixmap p(48, 48);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const int heights[] = {22, 34, 16, 28};
    for (int i = 0; i < 4; ++i) {
        g.setPen(kBarColours[i].darker(150));
        g.setBrush(kBarColours[i]);
        g.drawRect(QRectF(6 + i * 10, 42 - heights[i], 8, heights[i]));
    }
    g.setPen(QPen(Qt::darkGray, 1.5));
    g.drawLine(QPointF(3, 42.5), QPointF(46, 42.5));
    return p;
}

QLabel* hintLine(QWidget* parent, const QString& text, const char* name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    return l;
}

// The value axis over low..high: whole steps for a small count, nice numbers otherwise, and whole
// numbers in its labels for counts and wide ranges. An axis already so is left alone, as each change
// makes the chart place its plot again.
void setValueRange(QValueAxis* axis, double low, double high, ChartValues values)
{
    int ticks = 0;
    if (values == ChartValues::Count && high - low <= 10) {
        low = std::floor(low);
        high = std::ceil(high);
        ticks = static_cast<int>(high - low) + 1;
    } else {
        QValueAxis nice;
        nice.setRange(low, high);
        nice.setTickCount(6);  // what the nice numbers start from
        nice.applyNiceNumbers();
        low = nice.min();
        high = nice.max();
        ticks = nice.tickCount();
    }
    const QString format = values == ChartValues::Count || high - low >= 10 ? QStringLiteral("%.0f") : QStringLiteral("%.2f");
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
    if (axis->tickCount() != ticks)
        axis->setTickCount(ticks);
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
}

// The chart's texts: marks, categories and legend.
QFont chartTextFont(const QChart* chart)
{
    QFont f = chart->font();
    f.setPointSize(9);
    return f;
}

constexpr double kMarkPad = 2;     // inside a mark's frame, all round
constexpr double kMarker = 10;     // a legend entry's colour square
constexpr double kMarkerGap = 5;   // between the square and the text
constexpr double kMarkGap = 3;     // between a bar's end and its mark
constexpr double kCategoryGap = 8; // between the plot and the categories below it
const QMargins kChartMargins(6, 6, 6, 6);

} // namespace

ChartText::ChartText(Role role, QString text, QFont font, QGraphicsItem* parent)
    : QGraphicsItem(parent), role_(role), text_(std::move(text)), font_(std::move(font))
{
    setZValue(10);
    setFitted({{text_}, false, LinesSize({text_}, font_)});
}

void ChartText::setFitted(FittedText fitted)
{
    prepareGeometryChange();
    fitted_ = std::move(fitted);
}

QSizeF ChartText::size() const
{
    const QSizeF s = fitted_.size();
    switch (role_) {
    case Role::Mark: return s + QSizeF(2 * kMarkPad, 2 * kMarkPad);
    case Role::Category: return s;
    case Role::Legend: return {kMarker + kMarkerGap + s.width(), std::max(kMarker, s.height())};
    }
    return s;
}

void ChartText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF whole = boundingRect();
    QPointF origin;
    if (role_ == Role::Mark) {
        painter->setPen(QColor(128, 128, 128));
        painter->setBrush(QColor(255, 255, 225));
        painter->drawRect(whole.adjusted(0, 0, -1, -1));
        origin = QPointF(kMarkPad, kMarkPad);
    } else if (role_ == Role::Legend) {
        painter->setPen(colour_.darker(160));
        painter->setBrush(colour_);
        const double lineHeight = QFontMetricsF(font_).lineSpacing();
        painter->drawRect(QRectF(0, (std::min(lineHeight, whole.height()) - kMarker) / 2, kMarker - 1, kMarker - 1));
        origin = QPointF(kMarker + kMarkerGap, 0);
    }
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font_);
    painter->setPen(QColor(32, 32, 32));
    painter->translate(origin);
    if (fitted_.turned) {
        // Reading upwards: the first line at the left.
        painter->translate(0, fitted_.across.width());
        painter->rotate(-90);
    }
    const double lineHeight = QFontMetricsF(font_).lineSpacing();
    const int align = (role_ == Role::Legend ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
    for (qsizetype k = 0; k < fitted_.lines.size(); ++k)
        painter->drawText(QRectF(0, lineHeight * k, fitted_.across.width(), lineHeight), align, fitted_.lines[k]);
    painter->restore();
}

ChartWindow::ChartWindow(ChartSpec spec, QWidget* parent) : QDialog(parent), spec_(std::move(spec))
{
    setObjectName(spec_.objectName);
    setWindowTitle(spec_.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The white panel across the top: picture, the two hints, the period and the buttons.
    auto* panel = named(new QFrame(this), QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto* picture = named(new QLabel(panel), QStringLiteral("Image1"));
    picture->setPixmap(chartPicture());
    Label1 = hintLine(panel, spec_.hints.value(0), "Label1");
    Label2 = hintLine(panel, spec_.hints.value(1), "Label2");

    buttons_ = new QHBoxLayout;
    if (spec_.period == ChartPeriod::Dates) {
        DateEdit1 = makePeriodEdit(panel, QStringLiteral("DateEdit1"));
        DateEdit2 = makePeriodEdit(panel, QStringLiteral("DateEdit2"));
        addDateRange(buttons_, panel, QStringLiteral("统计日期："), DateEdit1, DateEdit2);
        buttons_->addSpacing(12);
    } else if (spec_.period == ChartPeriod::Year) {
        // Every year the edit can hold gives a valid 1 January and 31 December.
        RxSpinEdit1 = named(new SpinEdit(1, 9999, panel), QStringLiteral("RxSpinEdit1"));
        RxSpinEdit1->setFixedWidth(80);
        buttons_->addWidget(new QLabel(QStringLiteral("请选择年份："), panel));
        buttons_->addWidget(RxSpinEdit1);
        buttons_->addSpacing(12);
    }
    if (!spec_.startCaption.isEmpty()) {
        BitBtn1 = makeButton(panel, QStringLiteral("BitBtn1"), spec_.startCaption);
        buttons_->addWidget(BitBtn1);
    }
    BitBtn2 = makeButton(panel, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    buttons_->addWidget(BitBtn2);
    buttons_->addStretch(1);

    auto* hints = new QVBoxLayout;
    hints->setSpacing(4);
    hints->addWidget(Label1);
    hints->addWidget(Label2);
    hints->addLayout(buttons_);
    auto* top = new QHBoxLayout(panel);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(hints, 1);

    auto* chart = new QChart;
    chart->setTitle(spec_.title);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor(0, 0, 128));
    // The kit draws the legend itself, in as many columns as its entries need.
    chart->legend()->setVisible(false);
    chart->setMargins(kChartMargins);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The axes stay on the chart; each drawing gives them the new bars' categories and range.
    axisX_ = new QBarCategoryAxis(chart);
    axisX_->setLabelsVisible(false);  // the kit sets the bars' labels under it, whole
    axisX_->setGridLineVisible(false);
    axisY_ = new QValueAxis(chart);
    axisY_->setRange(0, 1);
    axisY_->setTickCount(2);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    DBChart1 = named(new QChartView(chart, this), QStringLiteral("DBChart1"));
    DBChart1->setRenderHint(QPainter::Antialiasing);
    wire(chart, &QGraphicsWidget::geometryChanged, this, [this] { layoutChart(); });
    // The chart may place its plot again later (its axes' labels change with their range).
    wire(chart, &QChart::plotAreaChanged, this, [this] { layoutChart(); });

    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(DBChart1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    layout->addLayout(body_, 1);
    // Room for twenty bars with their marks and legend; never more than the screen holds.
    QSize size(1000, 680);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(24, 48));
    resize(size);

    if (BitBtn1)
        wire(BitBtn1, &QPushButton::clicked, this, &ChartWindow::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ChartWindow::BitBtn2Click);
}

ChartWindow::~ChartWindow()
{
    freeSeries();
}

DataSet& ChartWindow::source() const
{
    DataSet* ds = DM().object(spec_.source);
    if (!ds)
        throw UserError(QStringLiteral("数据对象%1不存在。").arg(spec_.source));
    return *ds;
}

QStringList ChartWindow::markTexts() const
{
    QStringList out;
    for (const ChartBar& b : bars_)
        out << b.label;
    return out;
}

void ChartWindow::PreparePeriod()
{
    freeSeries();
    const QDate today = ui::today();
    if (DateEdit1) {
        DateEdit1->setDate(QDate(today.year(), today.month(), 1));
        DateEdit2->setDate(today);
    }
    if (RxSpinEdit1)
        RxSpinEdit1->setValue(today.year());
}

bool ChartWindow::openSource()
{
    DataSet& ds = source();
    ds.close();
    ds.open();
    return true;
}

bool ChartWindow::BuildChart()
{
    if (!openSource())
        return false;
    DrawBars(BarsOf(source().rows(), spec_.labelField, spec_.valueField, spec_.values));
    return true;
}

void ChartWindow::freeSeries()
{
    QChart* chart = DBChart1->chart();
    ChartSeries = nullptr;  // first: what follows makes the chart place its plot again
    bars_.clear();
    for (auto* items : {&marks_, &categories_, &legend_}) {
        for (ChartText* t : *items)
            delete t;
        items->clear();
    }
    chart->removeAllSeries();  // deletes them, a series left from anywhere else too
    chart->setMargins(kChartMargins);
    axisX_->clear();
    axisY_->setRange(0, 1);
    axisY_->setTickCount(2);
}

void ChartWindow::DrawBars(const ChartBars& bars)
{
    freeSeries();
    QChart* chart = DBChart1->chart();
    // One set per bar, holding its height at its own place and nothing elsewhere, so that each bar
    // has its colour and its legend entry and the bars stand side by side.
    auto* series = new QStackedBarSeries;
    series->setObjectName(QStringLiteral("ChartSeries"));
    series->setBarWidth(0.6);
    const int n = static_cast<int>(bars.size());
    QStringList categories;
    for (int i = 0; i < n; ++i) {
        auto* set = new QBarSet(LegendText(bars[i], spec_.values));
        for (int j = 0; j < n; ++j)
            *set << (j == i ? bars[i].value : 0.0);
        const QColor c = kBarColours[i % std::size(kBarColours)];
        set->setColor(c);
        set->setBorderColor(c.darker(160));
        series->append(set);
        categories << QString::number(i + 1);
    }
    {
        const QScopedValueRollback busy(layingOut_, true);  // until every text of the bars is made
        chart->addSeries(series);
        axisX_->append(categories);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
        ChartSeries = series;
        bars_ = bars;
    }

    const QFont font = chartTextFont(chart);
    for (int i = 0; i < n; ++i) {
        const QString& label = bars_[i].label;
        marks_.push_back(label.isEmpty() ? nullptr : new ChartText(ChartText::Role::Mark, label, font, chart));
        categories_.push_back(label.isEmpty() ? nullptr : new ChartText(ChartText::Role::Category, label, font, chart));
        auto* entry = new ChartText(ChartText::Role::Legend, series->barSets().at(i)->label(), font, chart);
        entry->setColour(series->barSets().at(i)->color());
        legend_.push_back(entry);
    }
    layoutChart();
}

void ChartWindow::layoutChart()
{
    if (!ChartSeries || layingOut_)
        return;
    const QScopedValueRollback busy(layingOut_, true);
    // The chart may move its plot while the texts are set (its axes' labels follow their range):
    // set them again onto the plot it ends with.
    for (int again = 0; again < 3; ++again)
        if (placeTexts() == DBChart1->chart()->plotArea())
            break;
}

QRectF ChartWindow::placeTexts()
{
    QChart* chart = DBChart1->chart();
    const QRectF area = chart->rect();
    const int n = static_cast<int>(bars_.size());
    if (n == 0 || area.width() < 100 || area.height() < 100) {
        chart->setMargins(kChartMargins);
        setValueRange(axisY_, 0, 1, spec_.values);
        return chart->plotArea();
    }
    const QFont font = chartTextFont(chart);

    // Inside the chart's frame; the legend at the right below the title, in the columns it needs.
    qreal l = 0, t = 0, r = 0, b = 0;
    chart->layout()->getContentsMargins(&l, &t, &r, &b);
    const QRectF inner = area.marginsRemoved(QMarginsF(l, t, r, b) + kChartMargins.toMarginsF());
    const double top = inner.top() + QFontMetricsF(chart->titleFont()).height() + 8;
    QStringList entries;
    for (const ChartText* e : legend_)
        entries << e->text();
    const LegendPlan legend = PlanLegend(entries, font, kMarker, inner.bottom() - top, inner.width() * 0.25);
    const QPointF legendAt(inner.right() - legend.width,
                           top + std::max(0.0, (inner.bottom() - top - legend.height) / 2));
    for (size_t i = 0; i < legend_.size(); ++i) {
        const LegendPlan::Entry& e = legend.entries[i];
        legend_[i]->setFitted({e.lines, false, LinesSize(e.lines, font)});
        legend_[i]->setPos(legendAt + QPointF(e.x, e.y));
    }

    // The chart places the plot within its margins: the legend's width at the right, the band of
    // categories below. Each text is set into its bar's width and the value axis leaves room above
    // each bar for its mark; these change the plot in turn, so they are redone until they agree.
    QMargins margins = kChartMargins;
    margins.setRight(margins.right() + static_cast<int>(std::ceil(legend.width)) + 16);
    margins.setBottom(chart->margins().bottom());
    QRectF plot;
    std::vector<BarEnd> ends(n);
    // Sets the texts into the plot's bars; the height the categories need below the plot.
    auto fitTexts = [&] {
        // Within its bar's width less a little air between neighbours, inside a mark's frame.
        const double room = plot.width() / n - 4 - 2 * kMarkPad;
        double band = 0, tallest = 0;
        for (int i = 0; i < n; ++i) {
            if (marks_[i]) {
                // A category stands in the same lines as its mark.
                const FittedText fitted = FitText(marks_[i]->text(), font, room);
                marks_[i]->setFitted(fitted);
                categories_[i]->setFitted(fitted);
            }
            ends[i] = {bars_[i].value, marks_[i] ? marks_[i]->size().height() + kMarkGap + 2 : 0};
            tallest = std::max(tallest, ends[i].room);
            if (categories_[i])
                band = std::max(band, categories_[i]->size().height() + kCategoryGap);
        }
        // When the marks and their categories cannot both stand whole, the marks keep the labels.
        const bool categories = tallest <= 0.6 * (inner.bottom() - plot.top() - band);
        for (ChartText* c : categories_)
            if (c)
                c->setVisible(categories);
        return categories ? band : 0.0;
    };
    bool settled = false;
    for (int round = 0; round < 6 && !settled; ++round) {
        chart->setMargins(margins);
        chart->layout()->invalidate();
        chart->layout()->activate();
        plot = chart->plotArea();
        const double band = fitTexts();
        const double low = axisY_->min(), high = axisY_->max();
        const auto range = RangeWithRoom(ends, plot.height());
        setValueRange(axisY_, range.first, range.second, spec_.values);
        const int bottom = std::max(kChartMargins.bottom(),
                                    margins.bottom() + static_cast<int>(std::ceil(plot.bottom() + band - inner.bottom())));
        settled = bottom == margins.bottom() && axisY_->min() == low && axisY_->max() == high;
        margins.setBottom(bottom);
    }
    if (!settled) {  // the marks as the last plot holds them
        chart->setMargins(margins);
        chart->layout()->invalidate();
        chart->layout()->activate();
        plot = chart->plotArea();
        fitTexts();
    }

    const double slot = plot.width() / n;
    const double low = axisY_->min(), high = axisY_->max();
    for (int i = 0; i < n; ++i) {
        const double centre = plot.left() + slot * (i + 0.5);
        if (ChartText* m = marks_[i]) {
            const double v = bars_[i].value;
            const double end = plot.top() + (high - v) / (high - low) * plot.height();
            const QSizeF s = m->size();
            // Above the end of a bar, or below it for a negative one.
            m->setPos(centre - s.width() / 2, v < 0 ? end + kMarkGap : end - kMarkGap - s.height());
        }
        if (ChartText* c = categories_[i])
            c->setPos(centre - c->size().width() / 2, plot.bottom() + kCategoryGap);
    }
    return plot;
}

void ChartWindow::addButton(QPushButton* button)
{
    buttons_->insertWidget(buttons_->indexOf(BitBtn2), button);
}

void ChartWindow::BitBtn1Click()
{
    const WaitCursor wait;
    if (BuildChart())
        chartDrawn();
}

void ChartWindow::BitBtn2Click()
{
    close();
}

void ChartWindow::FormClose()
{
    source().close();
    freeSeries();
}

void ChartWindow::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void ChartWindow::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
