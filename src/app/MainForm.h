#pragma once

#include <QFrame>
#include <QMainWindow>
#include <QPixmap>

class QAction;
class QLabel;
class QSplitter;
class QToolButton;

namespace pelm {

class OutlookBar;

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

// The working window, shown maximised after the log-in and kept until the exit. Its menu, tool
// bar and outlook bar are built from the navigation table (Navigation.h); every item runs the
// slot of its handler name, which checks the item's right and opens its target.
class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainForm(QWidget* parent = nullptr);

    QLabel* statusPanel(int i) const;
    void SetOperatorPanel(const QString& text);
    void SetStudioPanel(const QString& text);
    // The caption and status panel 2 for the studio's name (at log-in and when the studio record is saved).
    void ShowStudio(const QString& studioName);
    // Replaces the background with the picture in the file (either separator); false (picture
    // unchanged) when it cannot be read.
    bool LoadBackgroundPicture(const QString& file);
    void FocusPicture();

    // The menu item, tool button or outlook item of a handler ("N38Click"), or nullptr.
    QAction* menuItem(const QString& handler) const;
    QToolButton* toolButton(const QString& handler) const;
    QToolButton* outlookItem(const QString& handler) const;

    TPicturePanel* Image1;
    OutlookBar* fcOutlookBar1;
    QSplitter* Splitter1;
    QToolButton* ToolButton8;  // 退出系统

public slots:
    // Tool bar
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton7Click();
    void ToolButton4Click();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton9Click();
    void ToolButton8Click();

    // Main menu
    void N10Click();
    void N52Click();
    void N11Click();
    void N13Click();
    void N14Click();
    void N16Click();
    void N17Click();
    void N19Click();
    void N20Click();
    void N22Click();
    void N23Click();
    void N25Click();
    void N26Click();
    void N28Click();
    void N82Click();
    void N30Click();
    void N31Click();
    void N32Click();
    void N33Click();
    void N34Click();
    void N35Click();
    void N36Click();
    void N38Click();
    void N39Click();
    void N40Click();
    void N41Click();
    void N46Click();
    void N47Click();
    void N48Click();
    void N49Click();
    void N42Click();
    void N53Click();
    void N90Click();
    void N83Click();
    void N89Click();
    void N54Click();
    void N55Click();
    void N56Click();
    void N58Click();
    void N60Click();
    void N61Click();
    void N63Click();
    void N64Click();
    void N65Click();
    void N66Click();
    void N67Click();
    void N68Click();
    void N69Click();
    void N70Click();
    void N71Click();
    void N37Click();
    void N72Click();
    void N73Click();
    void N75Click();
    void N77Click();
    void N78Click();
    void N79Click();
    void N91Click();
    void N81Click();
    void N84Click();
    void N85Click();
    void N86Click();
    void N88Click();

    // Outlook bar
    void fcOutlookBar1OutlookList1Items0Click();
    void fcOutlookBar1OutlookList1Items1Click();
    void fcOutlookBar1OutlookList1Items2Click();
    void fcOutlookBar1OutlookList1Items3Click();
    void fcOutlookBar1OutlookList1Items4Click();
    void fcOutlookBar1OutlookList1Items5Click();
    void fcOutlookBar1OutlookList1Items6Click();
    void fcOutlookBar1OutlookList2Items0Click();
    void fcOutlookBar1OutlookList2Items1Click();
    void fcOutlookBar1OutlookList2Items2Click();
    void fcOutlookBar1OutlookList2Items3Click();
    void fcOutlookBar1OutlookList2Items4Click();
    void fcOutlookBar1OutlookList2Items5Click();
    void fcOutlookBar1OutlookList2Items6Click();
    void fcOutlookBar1OutlookList2Items7Click();
    void fcOutlookBar1OutlookList3Items0Click();
    void fcOutlookBar1OutlookList3Items1Click();
    void fcOutlookBar1OutlookList3Items2Click();
    void fcOutlookBar1OutlookList3Items3Click();
    void fcOutlookBar1OutlookList3Items4Click();
    void fcOutlookBar1OutlookList3Items5Click();
    void fcOutlookBar1OutlookList3Items6Click();
    void fcOutlookBar1OutlookList3Items7Click();
    void fcOutlookBar1OutlookList4Items0Click();
    void fcOutlookBar1OutlookList4Items1Click();
    void fcOutlookBar1OutlookList4Items2Click();
    void fcOutlookBar1OutlookList4Items3Click();
    void fcOutlookBar1OutlookList4Items4Click();
    void fcOutlookBar1OutlookList4Items5Click();
    void fcOutlookBar1OutlookList4Items6Click();
    void fcOutlookBar1OutlookList4Items7Click();
    void fcOutlookBar1OutlookList4Items8Click();
    void fcOutlookBar1OutlookList4Items9Click();
    void fcOutlookBar1OutlookList5Items0Click();
    void fcOutlookBar1OutlookList5Items1Click();
    void fcOutlookBar1OutlookList5Items2Click();
    void fcOutlookBar1OutlookList5Items3Click();
    void fcOutlookBar1OutlookList5Items4Click();
    void fcOutlookBar1OutlookList6Items0Click();
    void fcOutlookBar1OutlookList6Items2Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void runCommand(const QString& handler);
    void buildMenu();
    void buildToolBar();
    void buildOutlookBar();

    QLabel* panels_[3];
};

TmainForm* mainForm();

} // namespace pelm
