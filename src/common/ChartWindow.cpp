#include "ChartWindow.h"

#include "DbError.h"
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
#include <QFrame>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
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
        const double v = values == ChartValues::Money ? r.money(valueField) : r.real(valueField);
        bars.push_back({r.text(labelField), v});
    }
    return bars;
}

QString ChartValueText(double value, ChartValues values)
{
    if (values == ChartValues::Money)
        return formatMoney(value);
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

// The value axis: zero always in view, some room above the tallest bar for its mark, whole
// numbers for counts.
void setValueRange(QValueAxis* axis, const ChartBars& bars, ChartValues values)
{
    double low = 0, high = 0;
    for (const ChartBar& b : bars) {
        low = std::min(low, b.value);
        high = std::max(high, b.value);
    }
    if (high == low)
        high = 1;
    const double room = (high - low) * 0.12;
    if (high > 0)
        high += room;
    if (low < 0)
        low -= room;
    if (values == ChartValues::Count && high - low <= 10) {
        low = std::floor(low);
        high = std::ceil(high);
        axis->setRange(low, high);
        axis->setTickCount(static_cast<int>(high - low) + 1);
    } else {
        axis->setRange(low, high);
        axis->setTickCount(6);  // what the nice numbers start from
        axis->applyNiceNumbers();
    }
    const bool whole = values == ChartValues::Count || axis->max() - axis->min() >= 10;
    axis->setLabelFormat(whole ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
}

} // namespace

QPushButton* makeChartButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

ChartWindow::ChartWindow(ChartSpec spec, QWidget* parent) : QDialog(parent), spec_(std::move(spec))
{
    setObjectName(spec_.objectName);
    setWindowTitle(spec_.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The white panel across the top: picture, the two hints, the period and the buttons.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(chartPicture());
    Label1 = hintLine(panel, spec_.hints.value(0), "Label1");
    Label2 = hintLine(panel, spec_.hints.value(1), "Label2");

    buttons_ = new QHBoxLayout;
    if (spec_.period == ChartPeriod::Dates) {
        DateEdit1 = new DateEdit(panel);
        DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
        DateEdit1->setFixedWidth(110);
        DateEdit2 = new DateEdit(panel);
        DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
        DateEdit2->setFixedWidth(110);
        buttons_->addWidget(new QLabel(QStringLiteral("统计日期："), panel));
        buttons_->addWidget(DateEdit1);
        buttons_->addWidget(new QLabel(QStringLiteral("至"), panel));
        buttons_->addWidget(DateEdit2);
        buttons_->addSpacing(12);
    } else if (spec_.period == ChartPeriod::Year) {
        // Every year the edit can hold gives a valid 1 January and 31 December.
        RxSpinEdit1 = new SpinEdit(1, 9999, panel);
        RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
        RxSpinEdit1->setFixedWidth(80);
        buttons_->addWidget(new QLabel(QStringLiteral("请选择年份："), panel));
        buttons_->addWidget(RxSpinEdit1);
        buttons_->addSpacing(12);
    }
    if (!spec_.startCaption.isEmpty()) {
        BitBtn1 = makeChartButton(panel, QStringLiteral("BitBtn1"), spec_.startCaption);
        buttons_->addWidget(BitBtn1);
    }
    BitBtn2 = makeChartButton(panel, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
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
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setVisible(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The axes stay on the chart; each drawing gives them the new bars' categories and range.
    axisX_ = new QBarCategoryAxis(chart);
    axisX_->setLabelsVisible(false);  // the labels stand above the bars
    axisX_->setGridLineVisible(false);
    axisY_ = new QValueAxis(chart);
    axisY_->setRange(0, 1);
    axisY_->setTickCount(2);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    DBChart1 = new QChartView(chart, this);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setRenderHint(QPainter::Antialiasing);
    wire(chart, &QChart::plotAreaChanged, this, [this] { placeMarks(); });

    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(DBChart1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    layout->addLayout(body_, 1);
    resize(800, 560);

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
    for (QGraphicsItem* m : marks_)
        delete m;
    marks_.clear();
    chart->removeAllSeries();  // deletes them, a series left from anywhere else too
    axisX_->clear();
    axisY_->setRange(0, 1);
    axisY_->setTickCount(2);
    ChartSeries = nullptr;
    bars_.clear();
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
    chart->addSeries(series);
    axisX_->append(categories);
    setValueRange(axisY_, bars, spec_.values);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);

    ChartSeries = series;
    bars_ = bars;

    QFont markFont = chart->font();
    markFont.setPointSize(9);
    for (const ChartBar& b : bars_) {
        if (b.label.isEmpty()) {
            marks_.push_back(nullptr);
            continue;
        }
        auto* box = new QGraphicsRectItem(chart);
        box->setBrush(QColor(255, 255, 225));
        box->setPen(QPen(QColor(128, 128, 128)));
        box->setZValue(10);
        auto* text = new QGraphicsSimpleTextItem(b.label, box);
        text->setFont(markFont);
        marks_.push_back(box);
    }
    placeMarks();
}

void ChartWindow::placeMarks()
{
    if (!ChartSeries)
        return;
    QChart* chart = DBChart1->chart();
    for (size_t i = 0; i < marks_.size(); ++i) {
        auto* box = static_cast<QGraphicsRectItem*>(marks_[i]);
        if (!box)
            continue;
        auto* text = static_cast<QGraphicsSimpleTextItem*>(box->childItems().value(0));
        const QRectF t = text->boundingRect();
        const double v = bars_[i].value;
        const QPointF end = chart->mapToPosition(QPointF(static_cast<double>(i), v), ChartSeries);
        const double w = t.width() + 6, h = t.height() + 2;
        // Above the end of a bar, or below it for a negative one.
        const double top = v < 0 ? end.y() + 3 : end.y() - 3 - h;
        box->setRect(0, 0, w, h);
        box->setPos(end.x() - w / 2, top);
        text->setPos(3, 1);
    }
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
