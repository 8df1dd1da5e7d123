#pragma once

#include "Printout.h"
#include "Record.h"

#include <QDialog>
#include <QList>
#include <vector>

class QComboBox;
class QPushButton;
class QTableView;
class QToolButton;

namespace pelm {

class DataSet;
class DateEdit;

// What the survey analysis and the shooting-requirement analysis share: a table loaded whole when
// the window opens, narrowed to a span of days and a package without reading it again, printed and
// exported as the grid shows it.
class SurveyListWindow : public QDialog {
    Q_OBJECT
public:
    QToolButton* SpeedButton1;  // 打印
    QToolButton* SpeedButton2;  // 导出Excel
    QToolButton* SpeedButton3;  // 退出
    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QComboBox* ComboBox1;  // 套系名称: "所有套系" and the package catalogue
    QPushButton* BitBtn1;  // 查询
    QTableView* DBGrid1;

    // Every opener's preparation: the packages, the table loaded and narrowed to today, the dates today.
    void Prepare();

public slots:
    void BitBtn1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FormClose();

protected:
    SurveyListWindow(QWidget* parent, const QString& objectName, const QString& caption, DataSet& list,
                     const QList<int>& widths);
    // The printout of the rows shown under the period line.
    virtual Printout ListPrintout(const std::vector<Record>& rows, const QString& periodLine) const = 0;
    void done(int r) override;

private:
    DataSet& list_;
    QList<int> widths_;
};

} // namespace pelm
