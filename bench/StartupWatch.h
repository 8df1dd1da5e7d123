#pragma once

// What both sides of the start-up bench do once their window has painted: one line on stdout,
// "painted <resident kB> <peak resident kB>", then the process ends at once (no teardown timed).
// Qt only, so that the minimal program links nothing of the system's.

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace bench {

// "<VmRSS> <VmHWM>" of this process in kB, from /proc.
inline QByteArray residentMemory()
{
    QFile f(QStringLiteral("/proc/self/status"));
    QByteArray rss = "0", peak = "0";
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> w = line.simplified().split(' ');
            if (w.size() >= 2 && w[0] == "VmRSS:")
                rss = w[1];
            else if (w.size() >= 2 && w[0] == "VmHWM:")
                peak = w[1];
        }
    return rss + ' ' + peak;
}

// Watches every event of the application for the first paint of the top-level window of that class.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const char* windowClass) : windowClass_(windowClass) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()
            && qstrcmp(watched->metaObject()->className(), windowClass_) == 0) {
            reported_ = true;
            // Queued: the window's children and the flush to the screen finish first.
            QTimer::singleShot(0, [] {
                std::printf("painted %s\n", residentMemory().constData());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    const char* windowClass_;
    bool reported_ = false;
};

// Call once the application exists.
inline void reportWhenPainted(const char* windowClass)
{
    QCoreApplication::instance()->installEventFilter(new PaintWatch(windowClass));
}

} // namespace bench
