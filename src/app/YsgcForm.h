#pragma once

#include <QWidget>

class QLabel;

namespace pelm {

// The small wait window of the compaction and the cleaning: borderless, 292 × 46, in the middle of
// the screen, one panel of green text. It is painted once before the work starts and blocks nothing.
class TysgcForm : public QWidget {
    Q_OBJECT
public:
    explicit TysgcForm(QWidget* parent = nullptr);

    QLabel* Panel1;

    // Sets the caption and the text, shows the window and paints it at once.
    void ShowWaiting(const QString& caption, const QString& text);
};

TysgcForm* ysgcForm();

// Shows the wait window while it lives and closes it when it goes, also when the work fails.
class WaitWindow {
public:
    WaitWindow(const QString& caption, const QString& text);
    ~WaitWindow();
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

} // namespace pelm
