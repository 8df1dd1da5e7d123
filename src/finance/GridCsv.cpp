/*
 * Turns a table view into CSV text and writes it to a file the user picks. GridCsvText reads
 * headers and cells through the grid's model and takes the visible columns from the view;
 * ExportGridCsv adds the file choice, the encoding and the messages.
 */
#include "GridCsv.h"

#include "Ui.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>

namespace pelm {

namespace {

QString csvField(QString s)
{
    if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n'))
        || s.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer ones are added, or the outer pair would be
        // doubled too. For example 5" x 7" becomes "5"" x 7""".
        s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + s + QLatin1Char('"');
    }
    return s;
}

} // namespace

QString GridCsvText(const QTableView* grid)
{
    const QAbstractItemModel* model = grid->model();
    if (!model)
        return {};
    QList<int> columns;
    // Zero-width columns are skipped like hidden ones, because grids here use width 0 to conceal a
    // column. Header and rows share this list, so they stay aligned.
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0)
            columns << c;
    QString out;
    QStringList line;
    for (int c : columns)
        line << csvField(model->headerData(c, Qt::Horizontal).toString());
    out += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (int r = 0; r < model->rowCount(); ++r) {
        line.clear();
        for (int c : columns)
            line << csvField(model->index(r, c).data(Qt::DisplayRole).toString());
        out += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out;
}

bool ExportGridCsv(QWidget* parent, const QTableView* grid, const QString& suggestedName)
{
    const QString path = ui::chooseSaveFile(parent, QStringLiteral("导出"), suggestedName + QStringLiteral(".csv"),
                                            QStringLiteral("CSV 文件 (*.csv)"));
    if (path.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + GridCsvText(grid).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ui::error(parent, QStringLiteral("无法写入文件：") + path);
        return false;
    }
    ui::warn(parent, QStringLiteral("导出完毕！"));
    return true;
}

} // namespace pelm
