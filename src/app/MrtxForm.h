#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTabWidget;

namespace pelm {

// "今天是2024年3月5日 星期二": the hub's heading for a day.
QString TodayHeading(const QDate& day);

// The daily-reminder hub: the everyday questions of each role, each with a button that opens
// the window answering it. The buttons are rows of the navigation table (Navigation.h): each
// checks its right with its own refusal and opens its target over the hub.
class TmrtxForm : public QDialog {
    Q_OBJECT
public:
    explicit TmrtxForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QLabel* Label1;  // the date heading
    // The button of a handler number (BitBtn1 .. BitBtn34), or nullptr.
    QPushButton* BitBtn(int n) const;

    // Before each showing: today's heading, the first tab.
    void Prepare();
    // The opener of the main window's command: prepared, shown modally.
    static void OpenFrom(QWidget* from);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn17Click();
    void BitBtn18Click();
    void BitBtn19Click();
    void BitBtn20Click();
    void BitBtn21Click();
    void BitBtn22Click();
    void BitBtn23Click();
    void BitBtn24Click();
    void BitBtn25Click();
    void BitBtn26Click();
    void BitBtn27Click();
    void BitBtn28Click();
    void BitBtn29Click();
    void BitBtn30Click();
    void BitBtn31Click();
    void BitBtn32Click();
    void BitBtn33Click();
    void BitBtn34Click();

private:
    void runButton(const QString& handler);
};

TmrtxForm* mrtxForm();

} // namespace pelm
