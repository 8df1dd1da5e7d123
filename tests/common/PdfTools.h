#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace pelm::test {

// poppler's tools read a printout back: its pages, their size and their text.
inline std::optional<QString> runTool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfFacts {
    int pages = 0;
    QSizeF pageMm;  // of the first page
};

inline std::optional<PdfFacts> pdfFacts(const QString& file)
{
    const std::optional<QString> info = runTool(QStringLiteral("pdfinfo"), {file});
    if (!info)
        return std::nullopt;
    PdfFacts facts;
    facts.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info).captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(*info);
    facts.pageMm = QSizeF(size.captured(1).toDouble() * 25.4 / 72, size.captured(2).toDouble() * 25.4 / 72);
    return facts;
}

// The text of one page (from 1), or of every page when page is 0.
inline std::optional<QString> pdfText(const QString& file, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

} // namespace pelm::test
