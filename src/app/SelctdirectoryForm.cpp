/*
 * Shows the file system as a tree of folders and hands the chosen one to the backup dialog. The
 * tree view displays a file system model owned by the dialog, and the view's current index is the
 * only record of the choice: Open and selectFolder set it, selectedFolder reads it back as a path,
 * and the confirm button writes that path into the backup dialog's edit.
 */
#include "SelctdirectoryForm.h"

#include "BackupForm.h"
#include "DialogLayout.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TselctdirectoryForm, selctdirectoryForm)

TselctdirectoryForm::TselctdirectoryForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("selctdirectoryForm"));
    setWindowTitle(QStringLiteral("硬盘备份路径选择"));

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // The model reads and watches directories only once it has a root path; the view's root index
    // below is taken from the same path.
    model_->setRootPath(QDir::rootPath());

    GroupBox1 = named(new QGroupBox(QStringLiteral("选择路径"), this), QStringLiteral("GroupBox1"));
    ShellTreeView1 = named(new QTreeView(GroupBox1), QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setModel(model_);
    ShellTreeView1->setRootIndex(model_->index(QDir::rootPath()));
    ShellTreeView1->setHeaderHidden(true);
    // Column 0 holds the name; size, type and date are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        ShellTreeView1->hideColumn(column);
    auto* inside = new QVBoxLayout(GroupBox1);
    inside->addWidget(ShellTreeView1);

    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1, 1);
    layout->addLayout(buttons);
    resize(360, 420);

    wire(BitBtn1, &QPushButton::clicked, this, &TselctdirectoryForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TselctdirectoryForm::BitBtn2Click);
}

// Only prepares the selection; bringing the dialog up is left to the caller. A path that names a
// file counts as no folder and falls back to the home directory as well.
void TselctdirectoryForm::Open(const QString& folder)
{
    selectFolder(QFileInfo(folder).isDir() ? folder : QDir::homePath());
}

void TselctdirectoryForm::selectFolder(const QString& folder)
{
    // Made absolute first, since a relative name would not lead to the right place in the model.
    // If the model does not know the folder, the earlier selection stays.
    const QModelIndex index = model_->index(QDir(folder).absolutePath());
    if (!index.isValid())
        return;
    ShellTreeView1->setCurrentIndex(index);
    // Scrolling also expands the parent folders, without which a deeply nested folder would stay
    // hidden.
    ShellTreeView1->scrollTo(index);
}

QString TselctdirectoryForm::selectedFolder() const
{
    const QModelIndex index = ShellTreeView1->currentIndex();
    // The model gives paths with forward slashes; they are turned into the platform's form for the
    // user to read.
    return index.isValid() ? QDir::toNativeSeparators(model_->filePath(index)) : QString();
}

void TselctdirectoryForm::BitBtn1Click()
{
    backupForm()->Edit1->setText(selectedFolder());
    accept();
}

void TselctdirectoryForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
