#pragma once

#include <QFrame>
#include <QMainWindow>
#include <QPixmap>

class QAction;
class QLabel;
class QToolButton;

namespace pelm {

// The panel that fills the main window with its background picture, stretched to its size.
class TPicturePanel : public QFrame {
    Q_OBJECT
public:
    explicit TPicturePanel(QWidget* parent = nullptr);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap picture_;
};

// The working window, shown maximised after the log-in and kept until the exit.
class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);

    QLabel* statusPanel(int i) const;
    void SetOperatorPanel(const QString& text);
    void SetStudioPanel(const QString& text);
    // Replaces the background with the picture in the file; false (picture unchanged) when it
    // cannot be read.
    bool LoadBackgroundPicture(const QString& file);
    void FocusPicture();

    TPicturePanel* Image1;
    QAction* N82;          // 换班登录
    QAction* N31;          // 更改当前用户操作密码
    QAction* rightsItem;   // 操作权限
    QAction* exitItem;     // 退出系统
    QToolButton* ToolButton8;

public slots:
    void N82Click();
    void N31Click();
    void fcOutlookBar1OutlookList5Items0Click();
    void ToolButton8Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* panels_[3];
};

TmainForm* mainForm();

} // namespace pelm
