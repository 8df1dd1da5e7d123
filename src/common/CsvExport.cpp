/*
 * Builds CSV text from the model behind a table view and saves it as one file. Control runs from
 * the dialog step to the file writer, which asks for the whole text in memory before it opens the
 * target. Each cell passes through the quoting step, and typed text first through the formula
 * guard.
 */
#include "CsvExport.h"

#include "DataSetModel.h"
#include "Ui.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTableView>

namespace pelm {

QString CsvCell(QString s)
{
    if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n'))
        || s.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair goes on, or the outer pair would be
        // doubled too: a"b becomes "a""b".
        s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + s + QLatin1Char('"');
    }
    return s;
}

QString CsvTextCell(QString s)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!s.isEmpty() && formulaStarts.contains(s.front()))
        s.prepend(QLatin1Char('\''));
    // Quoting comes last so that the apostrophe lands inside the quotes: =A1,B1 becomes "'=A1,B1".
    return CsvCell(s);
}

namespace {

// Typed text (a name, a remark) could start like a formula; money, counts and dates are the program's own.
bool holdsTypedText(const QAbstractItemModel* model, const QModelIndex& index)
{
    // A model of another class, a proxy over a DataSetModel included, gives null here and has all
    // its cells guarded as text, so -5 would go out as '-5.
    const auto* grid = qobject_cast<const DataSetModel*>(model);
    return !grid || grid->cellKind(index) == DataSetModel::CellKind::Text;
}

} // namespace

QString CsvOfGrid(const QTableView* grid)
{
    const QAbstractItemModel* model = grid ? grid->model() : nullptr;
    if (!model)
        return {};
    // A column the grid hides (a width of 0) is a key or a path the staff never see.
    QList<int> shown;
    // Columns follow the model's order, even where the view shows them moved.
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0)
            shown << c;
    QString out;
    QStringList line;
    for (int c : shown)
        line << CsvCell(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    out += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (int r = 0; r < model->rowCount(); ++r) {
        line.clear();
        for (int c : shown) {
            const QModelIndex cell = model->index(r, c);
            const QString text = cell.data(Qt::DisplayRole).toString();
            line << (holdsTypedText(model, cell) ? CsvTextCell(text) : CsvCell(text));
        }
        out += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out;
}

bool ExportGridCsv(const QTableView* grid, const QString& path)
{
    QSaveFile file(path);
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + CsvOfGrid(grid).toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // open or short write leaves an existing file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool ExportGridCsvAs(QWidget* parent, const QTableView* grid, const QString& suggestedName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = ui::chooseSaveFile(parent, QStringLiteral("导出Excel"),
                                      QDir(folder).filePath(suggestedName + QStringLiteral(".csv")),
                                      QStringLiteral("CSV 文件 (*.csv)"));
    if (path.isEmpty())
        return false;
    // "list.CSV" stays as it is, while "list.txt" becomes "list.txt.csv".
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    if (!ExportGridCsv(grid, path)) {
        ui::error(parent, QStringLiteral("无法写入文件：") + QDir::toNativeSeparators(path));
        return false;
    }
    ui::warn(parent, QStringLiteral("导出完毕！"));
    return true;
}

} // namespace pelm
