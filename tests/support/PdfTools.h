#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// The words of one page (from 1) with their boxes in points from the page's top-left corner, as
// pdftotext finds them (a run of text without spaces is one word).
struct PdfWord {
    QString text;
    QRectF pt;
};

inline std::optional<std::vector<PdfWord>> pdfWords(const QString& file, int page)
{
    const std::optional<QString> html = runTool(QStringLiteral("pdftotext"),
                                                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                 QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
    if (!html)
        return std::nullopt;
    std::vector<PdfWord> words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(*html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        words.push_back({text.replace(QStringLiteral("&gt;"), QStringLiteral(">")), QRectF(topLeft, bottomRight)});
    }
    return words;
}

} // namespace pelm::test
