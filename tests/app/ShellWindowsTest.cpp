/*
 * Drives the shell's dialogs the way a user would and then checks the database, the main window
 * and the recorded messages. A handler stored in ui.onModal under a dialog's class name plays the
 * user while a main window command has that dialog open; other tests call the dialog's slots
 * directly. The form accessors hand back one shared window, so text or state left by one step is
 * still there for the next. Two tests need no window and check plain functions with tables of
 * values. Style sheet and input method are global to the process, so the tests that set them put
 * them back.
 */
#include "AppFixture.h"
#include "BackSelectForm.h"
#include "BqxxForm.h"
#include "HowtobeginForm.h"
#include "InputMethod.h"
#include "JhspcxForm.h"
#include "LoginForm.h"
#include "MainForm.h"
#include "Positions.h"
#include "Skin.h"
#include "SrfForm.h"
#include "StudioRecord.h"
#include "TypeText.h"
#include "UserinfoForm.h"
#include "XsspcxForm.h"
#include "XtjsForm.h"
#include "YgjcjlForm.h"
#include "ZwdzszForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace pelm::test {
namespace {

// Fixed start of the main window's caption. The studio name follows directly, so a test can
// compare the whole title and notice a missing or doubled part.
const QString kCaptionHead = QStringLiteral("Quorvane婚纱影楼管理系统5.0版     用户名称：");

// Adds the studio record and a scratch folder to the application fixture. The test framework
// builds a new object for each test, so files made in one test are not seen by another.
class ShellWindows : public AppTest {
protected:
    // Reads the first row afresh from the database, so what is compared is what was stored and not
    // what a form holds. A missing row is reported as a failure, and the empty record returned
    // then lets the test go on without reading an empty optional.
    Record studio()
    {
        const std::optional<Record> r = db.dm().firstOf(QStringLiteral("select * from [用户信息]"));
        EXPECT_TRUE(r) << "no studio record";
        return r.value_or(Record());
    }
    // Writes a one-colour picture of the given size and returns its full path. The extension in
    // the name decides the file format, and the size is what the tests later recognise the picture
    // by.
    QString picture(const QString& name, int w, int h)
    {
        const QString path = dir.filePath(name);
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        EXPECT_TRUE(img.save(path));
        return path;
    }
    // Deleted with its content when the fixture goes, so the pictures and INI files need no
    // cleaning up.
    QTemporaryDir dir;
};

// ---------------------------------------------------------------- studio record

TEST_F(ShellWindows, StudioDialogClosedWithEscapeStoresTrimmedTextsAndTheCaptionFollows)
{
    // The cast in the handler is valid because the key is the class name: only a TuserinfoForm
    // arrives here.
    ui.onModal[QStringLiteral("TuserinfoForm")] = [](QDialog* d) {
        auto* f = static_cast<TuserinfoForm*>(d);
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("示例婚纱摄影"));  // filled from the record
        // Typing adds to what is already in the field, so the loaded name has to go first.
        f->Edit1->clear();
        typeText(f->Edit1, QStringLiteral("  爱尚婚纱摄影  "));
        f->Edit3->clear();
        typeText(f->Edit3, QStringLiteral(" 0000-7654321 "));
        // Escape ends in the dialog's reject, which is also where this dialog saves. There is no
        // separate way to cancel the edits.
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    };
    mainForm()->N30Click();
    ASSERT_EQ(ui.modalsShown.size(), 1u);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText().toStdString();
    const Record r = studio();
    EXPECT_EQ(r.text("用户名称"), QStringLiteral("爱尚婚纱摄影"));
    EXPECT_EQ(r.text("联系电话"), QStringLiteral("0000-7654321"));
    // The address was not touched in the dialog, so it must come back from the save unchanged.
    EXPECT_EQ(r.text("联系地址"), QStringLiteral("示例市人民路88号"));
    // The save has to refresh three places besides the table: the global name, the caption and the
    // third status panel. A name kept in only one of them would leave the others stale until the
    // next start.
    EXPECT_EQ(StudioName, QStringLiteral("爱尚婚纱摄影"));
    EXPECT_EQ(mainForm()->windowTitle(), kCaptionHead + QStringLiteral("爱尚婚纱摄影"));
    EXPECT_EQ(mainForm()->statusPanel(2)->text(), QStringLiteral(" 本软件使用单位：爱尚婚纱摄影"));
}

// Closing saves without asking whether anything was edited. The padded values put straight into
// the table come back trimmed, which shows that the save ran and that it covers fields nobody
// touched.
TEST_F(ShellWindows, StudioDialogClosedWithoutEditsStillRewritesTheRecordTrimmed)
{
    db.dm().update("用户信息", {{"用户名称", " 老店 "}, {"Email", "  a@b.example "}}, {});
    ui.onModal[QStringLiteral("TuserinfoForm")] = [](QDialog* d) {
        d->reject();  // the close box
        return d->result();
    };
    mainForm()->N30Click();
    EXPECT_EQ(studio().text("用户名称"), QStringLiteral("老店"));
    EXPECT_EQ(studio().text("Email"), QStringLiteral("a@b.example"));
    EXPECT_EQ(mainForm()->windowTitle(), kCaptionHead + QStringLiteral("老店"));
}

// A failed save must veto the closing, otherwise the typed text would be lost with the window.
TEST_F(ShellWindows, StudioDialogThatCannotSaveStaysOpenWithWhatWasTyped)
{
    // The form is prepared and shown by hand instead of through the menu command, because the test
    // has to look at it between two attempts to close it.
    TuserinfoForm* f = userinfoForm();
    f->Prepare();
    f->show();
    typeText(f->Edit2, QStringLiteral("新地址"));
    // Renaming the table makes the save fail while keeping its row, so the same save can succeed
    // once the name is restored.
    db.exec(QStringLiteral("alter table [用户信息] rename to [用户信息备份]"));
    f->reject();
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    // The new text was typed behind the loaded address, so only the end of the field is compared.
    EXPECT_TRUE(f->Edit2->text().endsWith(QStringLiteral("新地址")));
    db.exec(QStringLiteral("alter table [用户信息备份] rename to [用户信息]"));
    // The second attempt needs no retyping: the form still holds the text, saves it and now
    // closes.
    f->reject();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(studio().text("联系地址").endsWith(QStringLiteral("新地址")));
}

// ---------------------------------------------------------------- background picture

TEST(BackgroundPreview, PlacesThePictureAsTheMainWindowWouldShowIt)
{
    // The preview area is 515 by 340 and stands for 1024 by 718. A larger picture is fitted and
    // centred: 1600 × 1200 becomes 453 × 340, leaving (515 - 453) / 2 = 31 at the left. A smaller
    // one keeps its relative size and place: 800 × 600 becomes 600 × 340 / 718 = 284 high and 378
    // wide, and its left margin of 112 becomes 112 × 515 / 1024 = 56. An exact fit counts as
    // smaller, hence 0 at the left and not 15.
    const QSize main(1024, 768);  // W 1024, H 718
    EXPECT_EQ(BackgroundPreviewRect(QSize(1600, 1200), main), QRect(31, 0, 453, 340));
    EXPECT_EQ(BackgroundPreviewRect(QSize(2000, 600), main), QRect(0, 93, 515, 154));
    EXPECT_EQ(BackgroundPreviewRect(QSize(800, 600), main), QRect(56, 27, 378, 284));
    EXPECT_EQ(BackgroundPreviewRect(QSize(1024, 718), main), QRect(0, 0, 484, 340));  // fits exactly
}

TEST_F(ShellWindows, BackgroundPictureIsPreviewedAppliedAndStoredAndKeptForTheNextOpening)
{
    // The preview depends on the size of the main window, so it is fixed here; the rectangle
    // expected further down holds for 1024 by 768 only.
    mainForm()->resize(1024, 768);
    const QString file = picture(QStringLiteral("背景.png"), 800, 600);
    TBackSelectForm* f = backSelectForm();
    // Sizes shown before a picture has been picked. The pick replaces them with the picture's own
    // width and height.
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("450"));
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("300"));

    // "确定" before any pick changes nothing.
    ui.onModal[QStringLiteral("TBackSelectForm")] = [](QDialog* d) {
        static_cast<TBackSelectForm*>(d)->BitBtn2Click();
        return d->result();
    };
    mainForm()->N32Click();
    EXPECT_EQ(studio().text("图片路径"), QString());

    // The answer for the file dialog that BitBtn1Click opens.
    ui.files = {file};
    ui.onModal[QStringLiteral("TBackSelectForm")] = [](QDialog* d) {
        auto* b = static_cast<TBackSelectForm*>(d);
        b->BitBtn1Click();
        EXPECT_EQ(b->Edit1->text(), QStringLiteral("800"));
        EXPECT_EQ(b->Edit2->text(), QStringLiteral("600"));
        // The preview area itself starts 4 pixels from the left, so 56 in the area becomes 60
        // here; the vertical position is not shifted.
        EXPECT_EQ(b->Image1->geometry(), QRect(60, 27, 378, 284));  // (56, 27) in the 515-wide area
        b->BitBtn2Click();
        return d->result();
    };
    mainForm()->N32Click();
    EXPECT_EQ(studio().text("图片路径"), file);
    // The main window holds the picture at its full size; scaling to the window is not done on the
    // stored image.
    EXPECT_EQ(mainForm()->Image1->picture().size(), QSize(800, 600));

    // Opened again, the pick is still there: "确定" applies it again.
    db.dm().update("用户信息", {{"图片路径", ""}}, {});
    // The stored path was blanked just before, so finding it again proves that this opening wrote
    // it from the choice the form had kept.
    ui.onModal[QStringLiteral("TBackSelectForm")] = [](QDialog* d) {
        static_cast<TBackSelectForm*>(d)->BitBtn2Click();
        return d->result();
    };
    mainForm()->N32Click();
    EXPECT_EQ(studio().text("图片路径"), file);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText().toStdString();
}

// The content decides, not the extension: the file is named as a picture but holds plain text, so
// it cannot be decoded.
TEST_F(ShellWindows, AFileThatIsNoPictureIsRefusedAndNothingIsStored)
{
    const QString bad = dir.filePath(QStringLiteral("不是图片.jpg"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain text");
    f.close();
    ui.files = {bad};
    TBackSelectForm* b = backSelectForm();
    b->BitBtn1Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("不能读取这个图片文件！"));
    // The refused path must not be kept. BitBtn2Click then has nothing to apply, which is why the
    // stored path stays empty after it.
    EXPECT_TRUE(b->ChosenPicturePath.isEmpty());
    b->BitBtn2Click();
    EXPECT_EQ(studio().text("图片路径"), QString());
}

TEST_F(ShellWindows, LogInShowsTheStoredBackgroundWhateverItsSeparators)
{
    picture(QStringLiteral("bg.png"), 640, 400);
    // The backslash is how a path written on Windows is stored. It has to be turned into the local
    // separator before the file can be found.
    db.dm().update("用户信息", {{"图片路径", dir.path() + QStringLiteral("\\bg.png")}}, {});
    // The background is loaded as part of a successful log-in, so the test goes through the real
    // window, twice, instead of calling a loader.
    const auto logIn = [] {
        LoginForm()->show();
        typeText(LoginForm()->Edit1, QStringLiteral("8888"));
        QTest::mouseClick(LoginForm()->BitBtn1, Qt::LeftButton);
    };
    logIn();
    EXPECT_EQ(mainForm()->Image1->picture().size(), QSize(640, 400));
    EXPECT_EQ(mainForm()->windowTitle(), kCaptionHead + QStringLiteral("示例婚纱摄影"));

    // A path to a missing file leaves the picture shown.
    db.dm().update("用户信息", {{"图片路径", QStringLiteral("D:\\背景图片\\没有.jpg")}}, {});
    logIn();
    EXPECT_EQ(mainForm()->Image1->picture().size(), QSize(640, 400));
}

// ---------------------------------------------------------------- positions

TEST(PositionEntry, NameAndDiscountRightAreChecked)
{
    // One row per input. An empty refusal means the entry is accepted and stored is compared;
    // otherwise focus names the field the user is sent back to. Both ends of the range are
    // allowed, an empty discount right counts as 1, and text that is no number, such as 0..9, gets
    // the same refusal as a number out of range.
    struct Case {
        const char* name;
        const char* discount;
        const char* refusal;  // empty: accepted
        const char* focus;
        double stored;
    };
    const Case cases[] = {
        {"  店长 ", "0", "", "", 0.0},
        {"门市", "", "", "", 1.0},
        {"门市", "0.85", "", "", 0.85},
        {"门市", "1", "", "", 1.0},
        {"   ", "0.9", "职位名称不能为空！", "Edit1", 0},
        {"门市", "1.01", "打折权限取值在0与1之间！", "Edit2", 0},
        {"门市", "0..9", "打折权限取值在0与1之间！", "Edit2", 0},
        {"门市", "-0.1", "打折权限取值在0与1之间！", "Edit2", 0},
    };
    for (const Case& c : cases) {
        PositionEntry e{};
        const Check r = ReadPositionEntry(QString::fromUtf8(c.name), QString::fromUtf8(c.discount), true, &e);
        EXPECT_EQ(refusalText(r), QString::fromUtf8(c.refusal)) << c.name << " " << c.discount;
        // A Check that holds something is a refusal, so the true branch is the failing input. A
        // bad name has the error icon, a bad discount right the exclamation mark.
        if (r) {
            EXPECT_EQ(r->focus, QString::fromUtf8(c.focus));
            EXPECT_EQ(r->icon, r->focus == QStringLiteral("Edit1") ? Icon::Error : Icon::Exclamation);
        } else {
            EXPECT_EQ(e.name, QString::fromUtf8(c.name).trimmed());
            EXPECT_EQ(e.discountRight, c.stored);
        }
    }
}

TEST_F(ShellWindows, PositionsAreAddedOverwrittenAndDeleted)
{
    TzwdzszForm* f = zwdzszForm();
    // The handler returns at once, so N52Click comes back with the form prepared and its list
    // still open. The steps below then work on the form directly.
    ui.onModal[QStringLiteral("TzwdzszForm")] = [](QDialog* d) { return int(d->result()); };
    mainForm()->N52Click();
    EXPECT_EQ(f->AddMode, 1);
    EXPECT_TRUE(DM().ADODS_zwxx.isOpen());
    EXPECT_TRUE(f->DBGrid1->isColumnHidden(0));
    EXPECT_TRUE(f->DBGrid1->isColumnHidden(3));
    EXPECT_EQ(f->DBGrid1->columnWidth(1), 90);

    // Saving right after opening adds; the fields are emptied for the next one.
    typeText(f->Edit1, QStringLiteral(" 店长 "));
    typeText(f->Edit2, QStringLiteral("0"));
    f->CheckBox1->setChecked(true);
    f->BitBtn4Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("设置保存成功！"));
    EXPECT_EQ(ui.messages.back().icon, Icon::Exclamation);
    EXPECT_TRUE(f->Edit1->text().isEmpty());
    typeText(f->Edit1, QStringLiteral("门市"));
    // The check box is not set again here: its being unset in the second row shows that the first
    // save cleared it together with the texts.
    f->BitBtn4Click();  // empty discount right: 1
    auto rows = db.dm().allOf(QStringLiteral("select * from [职位信息] order by [编号]"));
    // Stops the test if a row is missing, because the lines below index both.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("职位"), QStringLiteral("店长"));
    EXPECT_EQ(rows[0].real("打折权限"), 0.0);
    EXPECT_TRUE(rows[0].boolean("赠送商品"));
    EXPECT_EQ(rows[1].real("打折权限"), 1.0);
    EXPECT_FALSE(rows[1].boolean("赠送商品"));

    // A click on a row loads it; saving then overwrites that row.
    const QModelIndex first = f->DBGrid1->model()->index(0, 1);
    // Making the row current does not count as a click, so the click handler is called as well.
    // The deletion further down also relies on this current row.
    f->DBGrid1->setCurrentIndex(first);
    f->DBGrid1CellClick(first);
    EXPECT_EQ(f->AddMode, 0);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("店长"));
    // The number is loaded with two decimals, so 0 appears as 0.00.
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(f->CheckBox1->isChecked());
    f->Edit2->setText(QStringLiteral("0.8"));
    f->BitBtn4Click();
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("店长")) << "editing keeps the fields";
    rows = db.dm().allOf(QStringLiteral("select * from [职位信息] order by [编号]"));
    // Still two rows: the save changed the loaded one and did not add a third.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].real("打折权限"), 0.8);

    // Out of range: refused, nothing written.
    f->Edit2->setText(QStringLiteral("1.01"));
    f->BitBtn4Click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("打折权限取值在0与1之间！"));
    EXPECT_EQ(db.number("select [打折权限] from [职位信息] where [职位]='店长'"), 0.8);

    // "删除" removes the current row at once; the staff keep their position.
    db.dm().insert("员工信息", {{"员工姓名", "小王"}, {"岗位级别", "店长"}});
    ui.messages.clear();
    // No question is asked before the deletion, so the message list must stay empty. The position
    // is held as text in the staff table, and the row there keeps it.
    f->BitBtn3Click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(db.number("select count(*) from [职位信息] where [职位]='店长'"), 0);
    EXPECT_EQ(db.number("select count(*) from [员工信息] where [岗位级别]='店长'"), 1);
    // Leaving through this button also closes the list's data set, which the opening had opened.
    f->BitBtn5Click();
    EXPECT_FALSE(DM().ADODS_zwxx.isOpen());
}

TEST_F(ShellWindows, EditingAnEmptyListAddsAndAnEmptyDiscountRightBecomesOneWhenLeft)
{
    TzwdzszForm* f = zwdzszForm();
    f->Prepare();
    // Edit mode with no row to overwrite: the save has to fall back to adding, or the entry would
    // be lost.
    f->AddMode = 0;
    typeText(f->Edit1, QStringLiteral("摄影师"));
    f->BitBtn4Click();
    EXPECT_EQ(db.number("select count(*) from [职位信息] where [职位]='摄影师' and [打折权限]=1"), 1);

    f->Edit2->clear();
    // The form is never shown in this test, so it cannot lose the focus by itself. The event is
    // sent by hand to run the code that fills in the 1.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->Edit2, &leave);
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("1"));
    // The field already holds 1. The letter and the comma are dropped, and 0, the point and 5 are
    // added behind it, which gives 10.5.
    typeText(f->Edit2, QStringLiteral("a0,.5"));  // only digits and "." are taken
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("10.5"));
}

// ---------------------------------------------------------------- guide, about, introduction

TEST_F(ShellWindows, GuideOpensOnItsFirstPageAndKeepsWhatIsTypedForTheRun)
{
    ThowtobeginForm* g = howtobeginForm();
    EXPECT_EQ(g->windowTitle(), QStringLiteral("如何开始使用本软件？"));
    ASSERT_EQ(g->PageControl1->count(), 6);
    EXPECT_EQ(g->PageControl1->tabText(0), QStringLiteral("如何设置系统"));
    EXPECT_EQ(g->PageControl1->tabText(5), QStringLiteral("取件流程帮助"));
    // Drawn 588 × 516; wider where this font needs it for the six page captions.
    EXPECT_EQ(g->height(), 516);
    EXPECT_GE(g->width(), 588);
    // Leaves the guide on another page on purpose; otherwise page 0 at the next opening would
    // prove nothing.
    g->PageControl1->setCurrentIndex(4);
    g->Memo[4]->appendPlainText(QStringLiteral("我的笔记"));
    // No valid page index, so a handler that never ran cannot pass for page 0.
    int page = -1;
    ui.onModal[QStringLiteral("ThowtobeginForm")] = [&](QDialog* d) {
        page = static_cast<ThowtobeginForm*>(d)->PageControl1->currentIndex();
        return int(QDialog::Rejected);
    };
    mainForm()->ToolButton9Click();
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(g->Memo[4]->toPlainText().endsWith(QStringLiteral("我的笔记")));
}

TEST_F(ShellWindows, AboutLinksOpenTheSiteAndNewMails)
{
    TbqxxForm* a = bqxxForm();
    EXPECT_EQ(a->windowTitle(), QStringLiteral("版权信息"));
    EXPECT_TRUE(a->Memo1->isReadOnly());
    EXPECT_TRUE(a->Label9->text().contains(QStringLiteral("业务信箱：")));
    EXPECT_TRUE(a->Label11->text().contains(QStringLiteral("技术信箱：")));
    // The signal is raised directly, so the test does not depend on where the link is drawn in the
    // label. The address arrives in ui.opened and no browser starts.
    emit a->Label7->linkActivated(QStringLiteral("https://www.quorvane.example/"));
    emit a->Label11->linkActivated(QStringLiteral("mailto:support@quorvane.example"));
    ASSERT_EQ(ui.opened.size(), 2u);
    EXPECT_EQ(ui.opened[0], QUrl(QStringLiteral("https://www.quorvane.example/")));
    EXPECT_EQ(ui.opened[1].scheme(), QStringLiteral("mailto"));

    mainForm()->N86Click();
    mainForm()->fcOutlookBar1OutlookList6Items2Click();
    // Recorded names carry the namespace, while the keys of onModal are the bare class names.
    EXPECT_EQ(ui.modalsShown, (std::vector<QString>{QStringLiteral("pelm::TbqxxForm"), QStringLiteral("pelm::TxtjsForm")}));
    TxtjsForm* intro = xtjsForm();
    intro->show();
    QTest::mouseClick(intro->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(intro->isVisible());
}

// ---------------------------------------------------------------- skin

// The skin paints borders and bars but leaves the edits' colours to their palette: the focus
// highlight (aqua) must still show under it.
TEST_F(ShellWindows, TheSkinLeavesTheFocusHighlightVisible)
{
    qApp->setStyleSheet(ProgramStyleSheet());
    TuserinfoForm* f = userinfoForm();
    f->show();
    // The highlight belongs to the field that has the focus, and a field gets it only in the
    // active window.
    QApplication::setActiveWindow(f);
    f->Edit3->setFocus(Qt::TabFocusReason);
    f->Edit3->clear();
    QApplication::processEvents();
    const QImage shot = f->Edit3->grab().toImage();
    // Twelve pixels in from the right edge at half height: inside the frame, and clear of text and
    // cursor because the field was emptied.
    const QColor middle = shot.pixelColor(shot.width() - 12, shot.height() / 2);
    // The style sheet belongs to the whole application and would change how later tests' windows
    // look.
    qApp->setStyleSheet(QString());
    EXPECT_EQ(middle, QColor(0, 255, 255)) << middle.name().toStdString();
}

// The flat tool buttons of the list windows read as buttons when it matters: flat at rest, a frame
// under the mouse and when pressed (the skin must not flatten them further).
TEST_F(ShellWindows, FlatToolButtonsShowAFrameUnderTheMouseAndWhenPressed)
{
    qApp->setStyleSheet(ProgramStyleSheet());
    const struct {
        const char* window;
        // A function, not a window, so that a window is made only when its turn comes and after
        // the style sheet is set.
        std::function<QDialog*()> open;
        QStringList buttons;
    } cases[] = {
        {"员工奖罚记录", [] { return static_cast<QDialog*>(ygjcjlForm()); },
         {"SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton1", "SpeedButton2", "SpeedButton3"}},
        {"进货商品查询", [] { return static_cast<QDialog*>(jhspcxForm()); }, {"ToolButton1", "ToolButton2"}},
        {"销售商品查询", [] { return static_cast<QDialog*>(xsspcxForm()); }, {"ToolButton1", "ToolButton2"}},
    };
    // The left edge at half height: the frame's line, or the window's own background.
    auto edge = [](QToolButton* b) {
        const QImage img = b->grab().toImage();
        return img.pixelColor(0, img.height() / 2);
    };
    for (const auto& c : cases) {
        QDialog* w = c.open();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << c.window;
        for (const QString& name : c.buttons) {
            auto* b = w->findChild<QToolButton*>(name);
            ASSERT_TRUE(b) << c.window << " " << name.toStdString();
            ASSERT_TRUE(b->isVisible()) << c.window << " " << name.toStdString();
            const QColor background = b->parentWidget()->palette().color(b->parentWidget()->backgroundRole());
            // The bottom right corner of the window is away from the buttons, so the one being
            // tested is not under the mouse. Without this the previous button's hover could colour
            // the result.
            QTest::mouseMove(w, QPoint(w->width() - 2, w->height() - 2));
            // The change of look comes with a later paint, so the pending events have to run
            // before the picture is taken.
            QApplication::processEvents();
            EXPECT_EQ(edge(b), background) << c.window << " " << name.toStdString() << ": flat at rest";
            QTest::mouseMove(b, b->rect().center());
            QApplication::processEvents();
            EXPECT_NE(edge(b), background) << c.window << " " << name.toStdString() << ": a frame under the mouse";
            QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
            QApplication::processEvents();
            EXPECT_NE(edge(b), background) << c.window << " " << name.toStdString() << ": a frame when pressed";
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-50, -50));  // let go away from it: nothing runs
        }
        // Takes the window away before the next one is shown, so it cannot lie over it.
        w->hide();
    }
    qApp->setStyleSheet(QString());
}

// ---------------------------------------------------------------- input method

TEST_F(ShellWindows, InputMethodChoiceIsKeptInTheIniFileForTheNextStart)
{
    const QString ini = dir.filePath(QStringLiteral("pelmar.INI"));
    {
        // The inner block matters: QSettings writes its changes when it is destroyed, and the form
        // must find the password entry already in the file.
        QSettings keep(ini, QSettings::IniFormat);
        keep.setValue(QStringLiteral("database/password"), QStringLiteral("secret-1"));
    }
    TsrfForm* f = srfForm();
    f->IniFile = ini;
    // The second name holds a comma on purpose. An INI reader can take a comma for a list
    // separator, so the name has to survive writing and reading as one text.
    f->FillList({QStringLiteral("智能拼音"), QStringLiteral("五笔, 86版")});
    EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(f->ComboBox1->isEditable());
    f->ComboBox1->setCurrentIndex(1);
    f->BitBtn1Click();
    InstallSettings read = ReadInstallSettings(ini);
    EXPECT_EQ(read.inputMethodName, QStringLiteral("五笔, 86版"));
    // The save changes its own entry and leaves the others in the shared file alone.
    EXPECT_EQ(read.databasePassword, QStringLiteral("secret-1"));

    // Nothing chosen writes the empty text, which removes the setting at the next start.
    f->ComboBox1->setCurrentIndex(-1);
    f->BitBtn1Click();
    EXPECT_EQ(ReadInstallSettings(ini).inputMethodName, QString());

    // A file that cannot be written says so.
    f->IniFile = dir.filePath(QStringLiteral("没有的文件夹/pelmar.INI"));
    // The temporary QFile closes at the end of the statement and leaves an empty file. The folder
    // for the INI file can then neither exist nor be created, so the save must fail.
    QFile(dir.filePath(QStringLiteral("没有的文件夹"))).open(QIODevice::WriteOnly);  // a file where the folder would be
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("无法保存输入法设置"))) << ui.lastText().toStdString();
}

TEST_F(ShellWindows, StudioFieldsFollowTheInputMethodAndAmountsDoNot)
{
    ApplyInputMethod(QStringLiteral("智能拼音"));
    EXPECT_EQ(userinfoForm()->Edit1->property("inputMethodName").toString(), QStringLiteral("智能拼音"));
    EXPECT_EQ(zwdzszForm()->Edit1->property("inputMethodName").toString(), QStringLiteral("智能拼音"));
    // An invalid property means it was never set. Amount fields take digits, so they are kept out
    // of the input method.
    EXPECT_FALSE(zwdzszForm()->Edit2->property("inputMethodName").isValid());
    // The choice is global and would otherwise reach windows used by later tests.
    ApplyInputMethod(QString());
}

} // namespace
} // namespace pelm::test
