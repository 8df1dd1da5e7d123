#pragma once

#include <QPixmap>
#include <QWidget>

namespace pelm {

// The borderless picture shown from start-up until the first successful log-in.
class TsplashForm : public QWidget {
    Q_OBJECT
public:
    explicit TsplashForm(QWidget* parent = nullptr);
    // Shows the window centred on the screen and paints it at once.
    void showNow();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};

// The splash is apart from the registered windows: it is shown at start-up and freed at the first
// successful log-in (or when start-up fails, so that it cannot cover the message).
void ShowSplash();
// The splash while it is there, or nullptr.
TsplashForm* splashForm();
void FreeSplash();

} // namespace pelm
