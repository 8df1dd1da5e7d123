/*
 * Loads Qt's Chinese translation and then collects the captions of standard dialogs, buttons and
 * menus, which must contain no Latin letter. The widgets are built but never shown, and a case's
 * function runs only after the translation is in place, since captions are fetched when the
 * widgets are created. The texts pass through readable first, because mnemonics and shortcuts are
 * Latin letters even in a Chinese caption.
 */
#include "QtChinese.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace pelm {
namespace {

QStringList buttonTexts(const QWidget& w)
{
    QStringList texts;
    // isVisible would be false for all buttons of a dialog that isn't shown; isVisibleTo tells
    // whether the button would appear together with the dialog, which leaves out the hidden ones.
    for (const QPushButton* b : w.findChildren<QPushButton*>())
        if (b->isVisibleTo(&w))
            texts << b->text();
    return texts;
}

QStringList labelTexts(const QWidget& w)
{
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->objectName().endsWith(QLatin1String("Label")))  // the captions, not the values shown beside them
            texts << l->text();
    return texts;
}

// A text as the user reads it: without its mnemonic ("(&S)", "&") and its shortcut ("\tCtrl+Z").
QString readable(QString text)
{
    // For a caption such as 撤消(&U)\tCtrl+Z this leaves 撤消(&U). The bracketed mnemonic must go
    // next, before single ampersands: the other way round (U) would remain and count as English.
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Qt's standard dialogs, buttons and menus as the program shows them, once its start-up has loaded
// Qt's translation: every caption reads in Chinese, none in English.
TEST(QtChinese, StandardDialogsButtonsAndTheEditMenuReadInChinese)
{
    // Without the translation all the cases would fail, so the test stops here with the reason.
    ASSERT_TRUE(LoadQtChineseTranslation()) << "Qt's translations (qt6-translations-l10n) are not installed";
    EXPECT_TRUE(LoadQtChineseTranslation()) << "loading twice is harmless";

    const struct {
        const char* where;
        std::function<QStringList()> texts;
        const char* mustHave;
    } cases[] = {
        {"message box buttons",
         [] {
             QMessageBox box(QMessageBox::Question, QStringLiteral("提示信息"), QStringLiteral("？"),
                             QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save | QMessageBox::Yes | QMessageBox::No);
             return buttonTexts(box);
         },
         "取消"},
        {"file chooser (open)",
         [] {
             QFileDialog d(nullptr, QStringLiteral("选择路径"));
             // The system's own dialog has no Qt child widgets to search, so Qt's version is asked
             // for.
             d.setOption(QFileDialog::DontUseNativeDialog);
             return labelTexts(d) + buttonTexts(d);
         },
         "查找范围："},
        {"file chooser (save)",
         [] {
             QFileDialog d(nullptr, QStringLiteral("导出Excel"));
             d.setOption(QFileDialog::DontUseNativeDialog);
             d.setAcceptMode(QFileDialog::AcceptSave);
             return buttonTexts(d);
         },
         "保存"},
        {"a folder's kind in the file chooser's list",
         [] {
             QTemporaryDir dir;
             return QStringList{QFileIconProvider().type(QFileInfo(dir.path()))};
         },
         "文件夹"},
        {"a file's date in the program's file chooser, whatever the system's language",
         [] {
             QTemporaryDir dir;
             QFile copy(dir.filePath(QStringLiteral("pelm260615.zpb")));
             copy.open(QIODevice::WriteOnly);
             copy.close();
             QFileDialog d(nullptr, QStringLiteral("选择路径"), dir.path());
             d.setOption(QFileDialog::DontUseNativeDialog);
             // Called before the list is read, so that the date below already comes out in its
             // Chinese form.
             ShowFileDatesInChinese(d);
             const QAbstractItemModel* files = d.findChild<QTreeView*>(QStringLiteral("treeView"))->model();
             const QModelIndex folder = d.findChild<QTreeView*>(QStringLiteral("treeView"))->rootIndex();
             // The file model fills in the background, so the row has to be waited for. After 5
             // seconds without it the empty list fails the case below.
             if (!QTest::qWaitFor([&] { return files->rowCount(folder) == 1; }, 5000))
                 return QStringList();
             // Column 3 of Qt's file model is the modification date. The text varies with the time
             // of the run, so this case names no required caption and relies on the check for
             // Latin letters.
             const QString date = files->index(0, 3, folder).data().toString();
             return date.isEmpty() ? QStringList() : QStringList{date};
         },
         nullptr},
        {"print dialog",
         [] {
             QPrinter printer;
             QPrintDialog d(&printer);
             return buttonTexts(d) << d.windowTitle();
         },
         "打印"},
        {"a line edit's right-click menu",
         [] {
             QLineEdit edit;
             // The caller owns the menu. It is declared after the line edit and so is destroyed
             // before it.
             std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
             QStringList texts;
             for (const QAction* a : menu->actions())
                 if (!a->isSeparator())
                     texts << a->text();
             return texts;
         },
         "全选"},
    };
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const auto& c : cases) {
        const QStringList texts = c.texts();
        // An empty list would pass the loop below without checking anything.
        ASSERT_FALSE(texts.isEmpty()) << c.where;
        QStringList shown;
        for (const QString& t : texts) {
            shown << readable(t);
            EXPECT_FALSE(readable(t).contains(latin)) << c.where << ": " << t.toStdString();
        }
        // Shows that the expected caption is really there, as a whole text; the absence of Latin
        // letters alone would also hold for the wrong caption.
        if (c.mustHave) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.mustHave)))
                << c.where << ": " << shown.join(QStringLiteral(" | ")).toStdString();
        }
    }
}

} // namespace
} // namespace pelm
