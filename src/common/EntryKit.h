#pragma once

#include "Money.h"

#include <QDate>
#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QVariant>

class QBoxLayout;
class QCalendarWidget;

namespace pelm {

// Enter moves the focus to the next control in tab order, wrapping to the first, in the window
// and everything inside it, as a keyboard move: a button reached so shows its focus mark as after Tab.
// Call it once the window's controls exist, before the window is shown.
// - A control that acts on Enter itself still sees it first: a line edit emits returnPressed()
//   (a card field's search runs), a spin box commits its value; then the focus moves on.
// - Enter on a focused push or tool button presses it.
// - A button the window made default (setDefault(true)) takes every Enter, as a default button does;
//   buttons no longer become default merely by taking the focus.
// - With multiLineKeepsEnter, Enter in a QTextEdit or QPlainTextEdit starts a new line.
// - Enter in a drop-down list moves on without adding the typed text to the list.
// Calling it again on the same window only changes multiLineKeepsEnter.
void EnterAsTab(QWidget* window, bool multiLineKeepsEnter = false);

// Count and quantity fields: typed characters other than the digits 0-9 and the one extra
// character ('-' or '.', when given) are swallowed. Backspace, Delete, the cursor keys, Enter, Tab
// and shortcuts (Ctrl+V included: pasting is not filtered) keep working. The field takes no
// input-method text but its digits.
void installDigitFilter(QLineEdit* edit, QChar extra = QChar());

// The edit with the focus turns aqua with blue text; the others return to the window colour
// with black text. An edit keeps its colour while its window is merely inactive.
void FocusHighlight(const QList<QLineEdit*>& edits);

// Every one-line field of the program, once this has run, shows the start of a text the program puts
// into it (a long address reads "某某市…", not "…1栋2单元501"): while the field does not have the
// focus, a new text leaves its cursor at the beginning. What the user types is left alone. Fields
// made later follow too. Called once at start-up.
void ShowTheStartOfGivenTexts();

// A date field that may be empty. It shows "yyyy-mm-dd"; it also takes "yyyy-m-d", "yyyy/m/d"
// and "yyyymmdd" and shows them as "yyyy-mm-dd" when editing ends. Text that is no date when
// editing ends is replaced by the last date (or emptiness) the field held.
// F4, Alt+Down or the button at its right opens a calendar.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate date() const;                // invalid when empty (or while the text is no date)
    void setDate(const QDate& date);   // an invalid date empties the field
    bool isEmpty() const { return text().trimmed().isEmpty(); }
    bool hasValidText() const;         // empty, or a date
    QVariant value() const;            // for the database: "yyyy-mm-dd", or Null when empty

    // Parses the forms the field takes; an invalid date for anything else.
    static QDate parse(const QString& text);

public slots:
    void showCalendar();

signals:
    void changed();  // the date (or emptiness) changed, typed, picked or set

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onTextChanged();
    void finishEditing();

    QDate value_;
    QCalendarWidget* calendar_ = nullptr;
};

// A named date field, at least minimumWidth wide when one is given.
DateEdit* makeDateEdit(QWidget* parent, const QString& objectName, int minimumWidth = 0);
// A named date field of the fixed width the period bars of the reports use.
DateEdit* makePeriodEdit(QWidget* parent, const QString& objectName);
// A period on a row: "caption" first "至" last, the two captions made in parent.
void addDateRange(QBoxLayout* row, QWidget* parent, const QString& caption, DateEdit* first, DateEdit* last);

// A money field: shows two decimals ("0.00"), reads as an amount rounded to cents.
// Negative amounts can be typed only when allowed.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget* parent = nullptr);

    Money value() const;              // what is typed, to the nearest fen; empty reads 0
    void setValue(Money amount);      // shown as "0.00", as given even when negative
    void setNegativeAllowed(bool on);
    bool negativeAllowed() const { return negativeAllowed_; }

signals:
    void changed();  // the amount changed, typed or set

private:
    void updateValidator();
    void onTextChanged();

    bool negativeAllowed_ = false;
    Money last_;
};

// A named money field, at least minimumWidth wide when one is given.
CurrencyEdit* makeMoneyEdit(QWidget* parent, const QString& objectName, int minimumWidth = 0);
// A named money field that only shows an amount: read-only, a negative amount shown as it is.
CurrencyEdit* makeShownAmount(QWidget* parent, const QString& objectName, int minimumWidth = 0);

// A whole-number spinner, 0 to 999999 unless given other limits.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);
    SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

signals:
    void changed();  // the value changed, typed or set
};

} // namespace pelm
