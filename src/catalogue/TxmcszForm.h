#pragma once

#include <QDialog>
#include <functional>

class QPushButton;
class QTableView;

namespace pelm {

// The package list. As settings (PackageListMode 1) a double-click modifies the package; as the
// booking window's package picker (mode 2) a double-click hands the package's name to the caller
// and closes the list. In both modes the buttons add, modify and delete packages.
class TtxmcszForm : public QDialog {
    Q_OBJECT
public:
    explicit TtxmcszForm(QWidget* parent = nullptr);

    int PackageListMode = 0;

    QTableView* DBGrid1;
    QPushButton* BitBtn1;  // 添加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 关闭

    // The menu command's preparation: opens the packages and shows the list modally as settings.
    void Open();
    // The booking window's picker: opens the packages and shows the list modally; a double-click on
    // a package calls onPicked with its name (the caller selects it and runs its package change),
    // then the list closes. Closing the list without a double-click calls nothing.
    void OpenAsPicker(std::function<void(const QString& packageName)> onPicked);

    // Opens (again) the packages with the list's column widths.
    void OpenPackages();
    void FormClose();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void DBGrid1DblClick();

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowModal(int mode);
    void Pick();
    // In the picker the buttons answer to the right of the package settings.
    bool MayChangePackages();

    std::function<void(const QString&)> onPicked_;
};

TtxmcszForm* txmcszForm();

} // namespace pelm
