#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QTableView;

namespace pelm {

class DateEdit;

// 推荐人业绩统计: the referrers of the orders booked in a span of days, ranked by the package
// value of the orders they brought (推荐人业绩汇总), and the orders of the referrer clicked.
class TtjryjForm : public QDialog {
    Q_OBJECT
public:
    explicit TtjryjForm(QWidget* parent = nullptr);

    // From "推荐人统计" and "推荐人管理" once the navigation has checked the place's right: the
    // ranking of the current month up to today, modally.
    static void OpenFrom(QWidget* from);

    // Rebuilds the ranking of firstDay..lastDay (texts "yyyy-mm-dd") and shows it, with the detail
    // of the best referrer (empty when there is none).
    void Rebuild(const QString& firstDay, const QString& lastDay);

    DateEdit* DateEdit1;
    DateEdit* DateEdit2;
    QPushButton* BitBtn3;  // 开始统计
    QPushButton* BitBtn4;  // 关闭
    QTabWidget* PageControl1;  // "业绩汇总"
    QTableView* DBGrid1;       // ADODS_tjryjhz
    QTabWidget* PageControl2;  // "推荐人业绩明细"
    QTableView* DBGrid2;       // ADOQ_tjyyjmx

public slots:
    void BitBtn3Click();
    void DBGrid1CellClick();
    void BitBtn4Click();
    void FormClose();

protected:
    void done(int r) override;

private:
    void openDetail(const QString& referrer, const QString& firstDay, const QString& lastDay);
};

TtjryjForm* tjryjForm();

} // namespace pelm
