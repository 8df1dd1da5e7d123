#pragma once

#include <QDialog>

class QFileSystemModel;
class QGroupBox;
class QPushButton;
class QTreeView;

namespace pelm {

// 硬盘备份路径选择: the folder tree of the file system, folders only. 确定 puts the chosen folder into
// the backup dialog's path; 取消 leaves it.
class TselctdirectoryForm : public QDialog {
    Q_OBJECT
public:
    explicit TselctdirectoryForm(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;       // 选择路径
    QTreeView* ShellTreeView1;  // the folders
    QPushButton* BitBtn1;       // 确定
    QPushButton* BitBtn2;       // 取消

    // Shows the tree with `folder` selected when it exists, otherwise the user's home.
    void Open(const QString& folder);
    // The file-system path of the selected folder; empty when none is selected.
    QString selectedFolder() const;
    void selectFolder(const QString& folder);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QFileSystemModel* model_;
};

TselctdirectoryForm* selctdirectoryForm();

} // namespace pelm
