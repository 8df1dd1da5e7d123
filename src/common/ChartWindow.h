#pragma once

#include "ChartLayout.h"
#include "Record.h"

#include <QDialog>
#include <QGraphicsItem>
#include <QString>
#include <QStringList>
#include <vector>

class QChartView;
class QAbstractBarSeries;
class QBarCategoryAxis;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QValueAxis;
class QVBoxLayout;

namespace pelm {

class DataSet;
class DateEdit;
class SpinEdit;

// ---------------------------------------------------------------- the chart's model

// One bar: its label and its height, in the order of the source's rows.
struct ChartBar {
    QString label;
    double value = 0;
    bool operator==(const ChartBar&) const = default;
};
using ChartBars = std::vector<ChartBar>;

// What the heights are: counts (plain integers) or money (rounded to cents, "0.00").
enum class ChartValues { Count, Money };

// The bars of a source's rows, in their order: the label from a text column (Null reads ''),
// the height from a number column (money rounded to cents).
ChartBars BarsOf(const std::vector<Record>& rows, const QString& labelField, const QString& valueField,
                 ChartValues values);

// A bar's height as the chart writes it ("3", "500.00") and its legend entry: value, blank, label.
QString ChartValueText(double value, ChartValues values);
QString LegendText(const ChartBar& bar, ChartValues values);

// ---------------------------------------------------------------- the chart's texts

// A text on the chart where the layout put it: a bar's mark (in a frame), a bar's category under
// the axis, or a legend entry after its colour. It keeps its whole text; lines() are how it stands.
class ChartText : public QGraphicsItem {
public:
    enum class Role { Mark, Category, Legend };
    ChartText(Role role, QString text, QFont font, QGraphicsItem* parent);

    Role role() const { return role_; }
    const QString& text() const { return text_; }
    const QStringList& lines() const { return fitted_.lines; }
    bool turned() const { return fitted_.turned; }

    void setFitted(FittedText fitted);
    void setColour(const QColor& colour) { colour_ = colour; }
    // Its size on the chart, frame and colour included.
    QSizeF size() const;

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    Role role_;
    QString text_;
    QFont font_;
    FittedText fitted_;
    QColor colour_;
};

// ---------------------------------------------------------------- the window

// The period a chart counts over: none (the survey counters), two date edits, or a year.
enum class ChartPeriod { None, Dates, Year };

// Everything one chart window is configured with.
struct ChartSpec {
    QString objectName;     // e.g. "txpbForm"
    QString caption;        // the window's title
    QString title;          // the chart's title
    QString rightsName;     // the function its openers check (the navigation table does the check)
    QString refusal;        // the text of a refusal
    QStringList hints;      // the two blue lines of the top panel
    ChartPeriod period = ChartPeriod::None;
    QString startCaption;   // "开始评比", "开始统计"; empty: the opener builds the chart
    QString source;         // the named object of the data module the bars come from
    QString labelField;
    QString valueField;
    ChartValues values = ChartValues::Count;
};

// A bar-chart window: a white top panel (picture, two hint lines, the period and the buttons),
// and the chart DBChart1 below. Its chart holds one bar series, ChartSeries, made anew at every
// drawing: one colour per bar, each bar's label above it and under the axis, a legend entry per bar
// with its value and label. Every text is set whole into the room the chart's size leaves it (lines
// broken or turned, the legend in columns). Closing the window ("关闭" or the close box) closes the
// source and frees the series.
class ChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChartWindow(ChartSpec spec, QWidget* parent = nullptr);
    ~ChartWindow() override;

    const ChartSpec& spec() const { return spec_; }

    QLabel* Label1;          // first hint line
    QLabel* Label2;          // second hint line
    DateEdit* DateEdit1 = nullptr;   // ChartPeriod::Dates
    DateEdit* DateEdit2 = nullptr;
    SpinEdit* RxSpinEdit1 = nullptr; // ChartPeriod::Year
    QPushButton* BitBtn1 = nullptr;  // the start button, when the spec has one
    QPushButton* BitBtn2;            // 关闭
    QChartView* DBChart1;
    QAbstractBarSeries* ChartSeries = nullptr;  // the chart's series, none while closed

    // The source's data set of the data module.
    DataSet& source() const;
    // The bars the series shows (empty without a series).
    const ChartBars& bars() const { return bars_; }
    // The texts above the bars, in bar order (what the marks show).
    QStringList markTexts() const;

    // The openers' preparation of a chart with a period: no series, the dates from the first of
    // this month to today, or this year.
    void PreparePeriod();
    // Opens the source for the period shown and draws its rows; false when a check stopped it.
    bool BuildChart();
    // Draws bars as a new series that replaces every series on the chart.
    void DrawBars(const ChartBars& bars);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    virtual void FormClose();

    void done(int r) override;

protected:
    // Opens source() for the period the window shows; a refusal shown here returns false.
    // The default opens it as it stands (the survey counters).
    virtual bool openSource();
    // Runs after the start button has drawn the chart.
    virtual void chartDrawn() {}
    // Frees the series and the marks.
    void freeSeries();
    // The bar of the top panel holding the period and the buttons: a window adds its own buttons
    // before "关闭" with this.
    void addButton(QPushButton* button);
    // Where DBChart1 stands; a window may put it on a page of its own.
    QVBoxLayout* body() const { return body_; }

    void closeEvent(QCloseEvent* e) override;

private:
    // Sets the plot, the value axis and every text of the chart into the chart's present size.
    void layoutChart();
    // One setting of them; the plot the texts were set onto.
    QRectF placeTexts();

    ChartSpec spec_;
    ChartBars bars_;
    std::vector<ChartText*> marks_;       // one per bar, none for an empty label
    std::vector<ChartText*> categories_;  // one per bar, none for an empty label
    std::vector<ChartText*> legend_;      // one per bar
    bool layingOut_ = false;
    QBarCategoryAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

} // namespace pelm
