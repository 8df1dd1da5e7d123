/*
 * Covers the stock of dresses: which entries are refused, what a save stores or leaves alone, and
 * how a list is exported. An entry passes CheckDressEntry and then SaveDress, which takes an add
 * flag and the row id to edit, 0 for a new dress. The export works on rows already read by the
 * list's data set, so the caller decides which dresses go into the file.
 */
#include "DressStock.h"
#include "SideFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pelm::test {
namespace {

class DressStock : public SideTest {};

// Fills just the three fields that the refusals below look at; the rest keep their defaults.
DressEntry entry(const QString& code, const QString& name, double rent)
{
    DressEntry e;
    e.code = code;
    e.name = name;
    e.rent = yuan(rent);
    return e;
}

TEST_F(DressStock, EditorRefusesInTheCounterOrder)
{
    addDress(QStringLiteral("A01"), 300, 3000);
    struct Case { DressEntry e; bool add; QString message, focus; };
    // Several entries are wrong in more than one way, which fixes the order: a blank code wins
    // over a zero rent, and so does a blank name. The code " A01 " counts as taken, so it is
    // compared without its blanks.
    const Case cases[] = {
        {entry(QStringLiteral("  "), QStringLiteral("白纱"), 0), true, DressText::CodeEmpty, QStringLiteral("Edit1")},
        {entry(QStringLiteral("A02"), QStringLiteral(" "), 0), true, DressText::NameEmpty, QStringLiteral("Edit2")},
        {entry(QStringLiteral("A02"), QStringLiteral("白纱"), 0), true, DressText::RentZero, QStringLiteral("CurrencyEdit2")},
        {entry(QStringLiteral(" A01 "), QStringLiteral("白纱"), 200), true, DressText::CodeTaken, QStringLiteral("Edit1")},
        {entry(QStringLiteral("A01"), QStringLiteral("白纱"), 200), false, QString(), QString()},  // editing keeps its code
        {entry(QStringLiteral("A02"), QStringLiteral("白纱"), 200), true, QString(), QString()},
    };
    for (const Case& c : cases) {
        const Check r = CheckDressEntry(c.e, c.add);
        // An accepted entry is turned into empty texts, so the same comparison serves accepted and
        // refused cases.
        EXPECT_EQ(r ? r->message : QString(), c.message) << c.e.code.toStdString();
        EXPECT_EQ(r ? r->focus : QString(), c.focus);
        if (r) {
            EXPECT_EQ(r->icon, Icon::Error);
        }
    }
    EXPECT_EQ(DressText::CodeTaken, QStringLiteral("重复的婚纱编号！"));
    EXPECT_EQ(DressText::RentZero, QStringLiteral("出租价格不能为零！"));
}

TEST_F(DressStock, AddTrimsAndEditKeepsTheSoldMark)
{
    DressEntry e = entry(QStringLiteral(" B07 "), QStringLiteral(" 鱼尾婚纱 "), 380);
    e.colour = QStringLiteral(" 象牙白 ");
    e.sale = yuan(4200);
    e.photo = QStringLiteral("D:\\照片\\b07.jpg");
    SaveDress(e, true, 0);
    EXPECT_EQ(text(QStringLiteral("select [婚纱名称] from [婚纱库] where [婚纱编号]='B07'")), QStringLiteral("鱼尾婚纱"));
    EXPECT_EQ(text(QStringLiteral("select [颜色] from [婚纱库] where [婚纱编号]='B07'")), QStringLiteral("象牙白"));
    EXPECT_EQ(text(QStringLiteral("select [照片] from [婚纱库] where [婚纱编号]='B07'")), e.photo);
    EXPECT_FALSE(sold(QStringLiteral("B07")));

    // The mark is set directly in the table; the edit that follows must leave it as it finds it.
    db.exec(QStringLiteral("update [婚纱库] set [已售]=1"));
    const qint64 id = qint64(number(QStringLiteral("select [编号] from [婚纱库] where [婚纱编号]='B07'")));
    e.code = QStringLiteral("B07");
    e.rent = yuan(400);
    SaveDress(e, false, id);
    EXPECT_TRUE(sold(QStringLiteral("B07")));
    EXPECT_EQ(number(QStringLiteral("select [租价] from [婚纱库] where [婚纱编号]='B07'")), 400);
    // Still one row, so the edit changed the dress under its id and did not insert a second B07.
    EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱库]")), 1);

    EXPECT_THROW(SaveDress(e, false, id + 100), UserError) << "editing a dress deleted meanwhile is an error";
    DeleteDress(id);
    EXPECT_EQ(number(QStringLiteral("select count(*) from [婚纱库]")), 0);
}

TEST_F(DressStock, ExportWritesTheListedDressesAsCsv)
{
    addDress(QStringLiteral("A01"), 300, 3000, false, QStringLiteral("白纱"));
    addDress(QStringLiteral("A02"), 250.5, 0, true, QStringLiteral("红色, \"中式\""));
    const auto rows = DM().ADODS_hsk.all();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("婚纱库.csv"));
    ExportDressesCsv(rows, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file opens with the UTF-8 byte order mark, which lets spreadsheet programs recognise the
    // encoding of the Chinese text. The comparison below skips these three bytes.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // A name with a comma or quotes is enclosed in quotes and its inner quotes are doubled.
    // Amounts have two decimals, so 250.5 becomes 250.50, and lines end in CR LF.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)).toStdString(),
              QStringLiteral("婚纱编号,婚纱名称,颜色,单位,进价,租价,售价,腰围胸围,已售,备注\r\n"
                             "A01,白纱,,,0.00,300.00,3000.00,,否,\r\n"
                             "A02,\"红色, \"\"中式\"\"\",,,0.00,250.50,0.00,,是,\r\n").toStdString());

    // The folder does not exist, so the file cannot be created, and the failure must reach the
    // caller as a UserError.
    EXPECT_THROW(ExportDressesCsv(rows, dir.filePath(QStringLiteral("没有的文件夹/x.csv"))), UserError);
}

} // namespace
} // namespace pelm::test
