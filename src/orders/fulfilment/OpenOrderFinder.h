#pragma once

#include <QFrame>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pelm {

// The search panel over the open photo orders (ADODS_wqjkh: 预约 set, 取件 clear) that the selection,
// post-production and pickup windows carry, for a couple whose card the counter does not know.
// Picking a row puts its card into the host's card field and runs the host's own load, as if the card
// had been typed and "确定" pressed.
//
// The host makes one in its constructor, names the list grid as its window calls it and hands over
// its card field and its load:
//     Finder = new OpenOrderFinder(this, QStringLiteral("DBGrid4"), Edit1, [this] { BitBtn1Click(); });
//     Finder->move(186, 70);                  // 500 × 280, over the upper middle of the window
//     wire(BitBtn7, &QPushButton::clicked, this, &TxpForm::BitBtn7Click);   // BitBtn7Click: Finder->Show()
// Its opener hides the panel (Finder->Close()), and so does its FormClose and its 退出, which also
// let the list go. The panel wires its own controls (Edit16Change, BitBtn13Click, BitBtn14Click and the
// grid's double click); a test drives them through the members below.
class OpenOrderFinder : public QFrame {
    Q_OBJECT
public:
    OpenOrderFinder(QWidget* host, const QString& gridName, QLineEdit* cardField, std::function<void()> load);

    QTableView* Grid;      // DBGrid4 in the selection window, DBGrid3 in the other two
    QFrame* Panel5;        // the bottom strip
    QLabel* Label31;       // 查询客户：
    QLineEdit* Edit16;     // the search text
    QPushButton* BitBtn13; // 确定
    QPushButton* BitBtn14; // 取消

    // "查找": the list opened (an open one stays as it is), titles centred, the column widths, the
    // search emptied (every open order shows), the panel shown.
    void Show();
    // The search text changed: the rows in which the card, customer number, either name, the package
    // or the address holds the trimmed text, literally (no wildcards; ASCII letters in either case).
    void Search();
    // "确定" or a double click: the current row's card into the card field (read-only or not), the
    // list let go, the panel hidden, then the host's load. Nothing on a closed or empty list.
    void Take();
    // "取消", and the host's close: the filter removed, the list closed, the panel hidden.
    void Close();

private:
    QLineEdit* cardField_;
    std::function<void()> load_;
};

} // namespace pelm
