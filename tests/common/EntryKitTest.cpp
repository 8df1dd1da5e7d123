/*
 * Exercises the entry helpers shared by the windows: Enter moving the focus, key filters, the
 * highlight of the focused field, and the date, money and number fields. The tests drive real
 * widgets with key events, typed text or directly emitted signals, then compare text, value, focus
 * and signal counts. Those that depend on focus first show their window through showActive,
 * because focus is only given in an active window. Form supplies a dialog with one control of each
 * kind that Enter treats differently. The last tests cover the typing helper itself and the rule
 * that a long text set by the program shows its start.
 */
#include "EntryKit.h"
#include "TypeText.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelm;
using pelm::test::pressEnter;
using pelm::test::typeText;

namespace {

// ASSERT_TRUE leaves only this helper, not the test that called it. If the window never becomes
// active the failure is recorded and the test runs on, so later focus failures may have this as
// their cause.
void showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// A form in tab order: card, name, (disabled) note, staff list, remarks, save button, count, amount.
struct Form {
    // The window owns the controls: adding them to its layout makes them its children, and they
    // are deleted with it.
    QDialog window;
    QLineEdit* card = new QLineEdit;
    QLineEdit* name = new QLineEdit;
    QLineEdit* disabled = new QLineEdit;
    QComboBox* staff = new QComboBox;
    QTextEdit* remarks = new QTextEdit;
    QPushButton* save = new QPushButton(QStringLiteral("保存"));
    SpinEdit* count = new SpinEdit;
    QLineEdit* amount = new QLineEdit;

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        // The order of this list is the order in which Enter is expected to walk through the
        // controls.
        for (QWidget* w : std::initializer_list<QWidget*>{card, name, disabled, staff, remarks, save, count, amount})
            layout->addWidget(w);
        // Sits between name and staff so that the tests can see it being skipped.
        disabled->setEnabled(false);
        // An editable combo box in Qt adds a typed text to its list on Enter by default, which is
        // what the count of two items guards against.
        staff->setEditable(true);
        staff->addItems({"张三", "李四"});
    }
};

} // namespace

// One walk through the whole form, each step starting from the focus the last one left. The
// counters show that a control's own reaction to Enter still takes place and happens once.
TEST(EnterAsTab, MovesThroughTheControlsAndWrapsToTheFirst)
{
    Form f;
    int searches = 0, saves = 0;
    QObject::connect(f.card, &QLineEdit::returnPressed, [&] { ++searches; });
    QObject::connect(f.save, &QPushButton::clicked, [&] { ++saves; });
    // Puts a second key filter on the last field, to show that the two work together and Enter is
    // not swallowed as a character that is no digit.
    installDigitFilter(f.amount);
    EnterAsTab(&f.window);
    showActive(&f.window);

    // The card field's own Enter handler runs, then the focus moves on; the disabled field is skipped.
    pressEnter(f.card);
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(f.name->hasFocus());
    pressEnter(f.name);
    EXPECT_TRUE(f.staff->hasFocus());

    // A typed name is not added to the drop-down list.
    typeText(f.staff, "王五");
    pressEnter(f.staff);
    // Still the two names from the constructor, though the typed one stays in the field.
    EXPECT_EQ(f.staff->count(), 2);
    EXPECT_EQ(f.staff->currentText(), "王五");
    EXPECT_TRUE(f.remarks->hasFocus());

    // Multi-line fields move on too, unless the window keeps Enter for them.
    typeText(f.remarks, "白纱");
    pressEnter(f.remarks);
    // No line break may be left in the text by the Enter that moved on.
    EXPECT_EQ(f.remarks->toPlainText(), "白纱");
    EXPECT_TRUE(f.save->hasFocus());

    // Enter on a button presses it; it neither moves on nor closes the dialog.
    pressEnter(f.save);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(f.save->hasFocus());
    EXPECT_TRUE(f.window.isVisible());
    // Rejected is also the result of a dialog that has not finished, so the check on visibility
    // above is what shows that it is still open.
    EXPECT_EQ(f.window.result(), QDialog::Rejected);

    // A spin box takes its typed value, then the focus moves on.
    f.count->setFocus();
    // The typed digits must replace the value shown, not be added to it.
    f.count->selectAll();
    typeText(f.count, "12");
    pressEnter(f.count);
    EXPECT_EQ(f.count->value(), 12);
    EXPECT_TRUE(f.amount->hasFocus());

    // From the last control back to the first; a digit filter lets Enter through.
    pressEnter(f.amount);
    EXPECT_TRUE(f.card->hasFocus());
    // Going round to the first field must not press the save button on the way.
    EXPECT_EQ(saves, 1);
}

// Tab is tried first as the pattern, then Enter has to leave the same state behind.
TEST(EnterAsTab, AButtonReachedByEnterShowsTheFocusMarkAsWithTab)
{
    Form f;
    EnterAsTab(&f.window);
    showActive(&f.window);
    // What the style reads to draw the focus frame: the focus, and a move made from the keyboard.
    auto marked = [](QWidget* w) {
        QStyleOption option;
        // initFrom reads the keyboard flag from the widget's window, which is why the test clears
        // that attribute on the window and not on the field.
        option.initFrom(w);
        return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    };
    f.name->setFocus(Qt::MouseFocusReason);
    f.window.setAttribute(Qt::WA_KeyboardFocusChange, false);  // as after a click
    QTest::keyClick(f.name, Qt::Key_Tab);
    ASSERT_TRUE(f.staff->hasFocus());
    EXPECT_TRUE(marked(f.staff)) << "Tab marks the move";

    // The remarks field comes just before the save button, so a single Enter from here reaches a
    // button.
    f.remarks->setFocus(Qt::MouseFocusReason);
    // The Tab above has set the flag. Unless it is cleared again, the last check would pass even
    // if Enter did not mark the move.
    f.window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    pressEnter(f.remarks);
    ASSERT_TRUE(f.save->hasFocus());
    EXPECT_TRUE(marked(f.save)) << "so does Enter";
}

// The second argument leaves Enter to multi-line fields, where it starts a new line. One-line
// fields in the same window still move on.
TEST(EnterAsTab, MultiLineFieldsKeepEnterWhenAsked)
{
    Form f;
    EnterAsTab(&f.window, true);
    showActive(&f.window);
    typeText(f.remarks, "第一行");
    pressEnter(f.remarks);
    typeText(f.remarks, "第二行");
    EXPECT_EQ(f.remarks->toPlainText(), "第一行\n第二行");
    EXPECT_TRUE(f.remarks->hasFocus());
    pressEnter(f.name);
    EXPECT_TRUE(f.staff->hasFocus());
}

// When the dialog has a default button, Enter in a field presses it instead of moving on. Only
// setDefault makes the difference from the walk above, where the same field passed the focus to
// the staff list.
TEST(EnterAsTab, DefaultButtonTakesEnter)
{
    Form f;
    f.save->setDefault(true);
    EnterAsTab(&f.window);
    // Accepting the dialog makes the click visible in its result.
    QObject::connect(f.save, &QPushButton::clicked, &f.window, &QDialog::accept);
    showActive(&f.window);
    f.name->setFocus();
    pressEnter(f.name);
    EXPECT_EQ(f.window.result(), QDialog::Accepted);
}

// The window is no dialog, and its tab order a, c, b differs from the order in the layout. Enter
// must follow the tab order and wrap from b to a.
TEST(EnterAsTab, WorksInAPlainWindowWithItsOwnTabOrder)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Declared after the window, so they are destroyed before it and detach themselves. The other
    // way round the window would try to delete children that live on the stack.
    QLineEdit a, b, c;
    for (QLineEdit* e : {&a, &b, &c})
        layout->addWidget(e);
    QWidget::setTabOrder(&a, &c);
    QWidget::setTabOrder(&c, &b);
    EnterAsTab(&window);
    showActive(&window);
    a.setFocus();
    pressEnter(&a);
    EXPECT_TRUE(c.hasFocus());
    pressEnter(&c);
    EXPECT_TRUE(b.hasFocus());
    pressEnter(&b);
    EXPECT_TRUE(a.hasFocus());
}

// Keys are sent one at a time to a field holding 12. An empty extra means digits only; with '-' or
// '.' that one character gets in as well, but not the other.
TEST(DigitFilter, LetsThroughDigitsBackspaceAndTheOneExtraCharacter)
{
    struct Case {
        QChar extra;
        int key;
        QString text;
        QString result;  // the field held "12" with the cursor at its end
    };
    // Starting from 12, the digit 5 gives 125, Backspace gives 1, and a refused key leaves 12
    // unchanged. The Chinese numeral 五 is refused too, since it is not one of the digits 0 to 9.
    const Case cases[] = {
        {{}, Qt::Key_5, "5", "125"},          {{}, Qt::Key_A, "a", "12"},
        {{}, Qt::Key_Space, " ", "12"},       {{}, Qt::Key_Period, ".", "12"},
        {{}, Qt::Key_Minus, "-", "12"},       {{}, Qt::Key_Backspace, "\b", "1"},
        {{}, Qt::Key_unknown, "五", "12"},    {{}, Qt::Key_Exclam, "!", "12"},
        {'-', Qt::Key_Minus, "-", "12-"},     {'-', Qt::Key_Period, ".", "12"},
        {'-', Qt::Key_B, "b", "12"},          {'.', Qt::Key_Period, ".", "12."},
        {'.', Qt::Key_Minus, "-", "12"},      {'.', Qt::Key_0, "0", "120"},
    };
    for (const Case& c : cases) {
        QLineEdit edit;
        installDigitFilter(&edit, c.extra);
        edit.setText("12");
        // Building the event by hand lets key and text be chosen freely, as for 五, which has no
        // key of its own. It goes straight to the field, so no window has to be shown.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        QApplication::sendEvent(&edit, &press);
        EXPECT_EQ(edit.text(), c.result) << "extra '" << QString(c.extra).toStdString() << "' text '"
                                         << c.text.toStdString() << "'";
    }
}

// Covers the ways of changing the text other than plain character keys, which the filter treats
// differently from one another.
TEST(DigitFilter, EditingKeysPasteAndInputMethod)
{
    QLineEdit edit;
    installDigitFilter(&edit);
    edit.setText("123");
    // Left puts the cursor before the 3 and Delete removes it, so both keys pass the filter. The
    // cursor is then at the end, where the paste below goes.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "12");

    // Pasting is not filtered.
    QApplication::clipboard()->setText("a 4");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "12a 4");

    // Input-method text keeps only its digits.
    edit.clear();
    // The committed text is not refused as a whole: 二 is dropped, and 3 and 4 are kept.
    pelm::test::commitText(&edit, "3二4");
    EXPECT_EQ(edit.text(), "34");
}

// Follows the focus from one listed field to the next and then to a field outside the list. At
// each step the fields without the focus must have their former colours back.
TEST(FocusHighlight, TheFocusedEditIsAquaWithBlueText)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    QLineEdit a, b, c, other;
    for (QLineEdit* e : {&a, &b, &c, &other})
        layout->addWidget(e);
    // Taken before FocusHighlight is called, so that it is the normal colour to compare with
    // later.
    const QColor windowColour = a.palette().color(QPalette::Base);
    FocusHighlight({&a, &b, &c});
    showActive(&window);

    auto highlighted = [](const QLineEdit& e) {
        return e.palette().color(QPalette::Base) == QColor(0, 255, 255)
            && e.palette().color(QPalette::Text) == QColor(0, 0, 255);
    };
    auto plain = [&](const QLineEdit& e) {
        return e.palette().color(QPalette::Base) == windowColour && e.palette().color(QPalette::Text) == Qt::black;
    };

    a.setFocus();
    EXPECT_TRUE(highlighted(a));
    EXPECT_TRUE(plain(b) && plain(c));
    // What shows on screen is the colour, not only the palette.
    const QImage img = a.grab().toImage();
    // The point lies near the right edge at half height. The field is empty, so no text can cover
    // the background there.
    EXPECT_EQ(QColor(img.pixel(a.width() - 6, a.height() / 2)), QColor(0, 255, 255));

    QTest::keyClick(&a, Qt::Key_Tab);
    EXPECT_TRUE(b.hasFocus());
    EXPECT_TRUE(highlighted(b));
    EXPECT_TRUE(plain(a) && plain(c));

    // Leaving the list: nothing stays highlighted; an edit outside it is never touched.
    other.setFocus();
    EXPECT_TRUE(plain(a) && plain(b) && plain(c));
    EXPECT_NE(other.palette().color(QPalette::Base), QColor(0, 255, 255));
}

// An empty field is a proper state: the date is invalid and the value for the database is null,
// not some default day. Setting and emptying each count as one change.
TEST(DateEdit, EmptyMeansAnInvalidDateAndShowsAsYearMonthDay)
{
    DateEdit edit;
    QSignalSpy changed(&edit, &DateEdit::changed);
    EXPECT_FALSE(edit.date().isValid());
    EXPECT_TRUE(edit.value().isNull());

    edit.setDate(QDate(2026, 6, 5));
    EXPECT_EQ(edit.text(), "2026-06-05");
    EXPECT_EQ(edit.date(), QDate(2026, 6, 5));
    EXPECT_EQ(edit.value().toString(), "2026-06-05");
    EXPECT_EQ(changed.count(), 1);

    edit.setDate(QDate());
    EXPECT_EQ(edit.text(), "");
    EXPECT_FALSE(edit.date().isValid());
    EXPECT_TRUE(edit.value().isNull());
    EXPECT_EQ(changed.count(), 2);
}

// When editing ends, a text that can be read as a date is rewritten as year-month-day, and one
// that cannot gives way to the date held before. An empty text is accepted and stays empty.
TEST(DateEdit, TypedDatesAreNormalisedAndNonDatesRevert)
{
    struct Case {
        QString entered;
        QString shown;  // after editing ends; the field held 2026-06-15 before
    };
    // 2026-13-01 and 2026-02-30 have the right form but are no real days, so they fall back to
    // 2026-06-15. A missing zero or a slash is no obstacle.
    const Case cases[] = {
        {"2026-6-5", "2026-06-05"}, {"2026/12/31", "2026-12-31"}, {"20270102", "2027-01-02"},
        {"2026-13-01", "2026-06-15"}, {"2026-02-30", "2026-06-15"}, {"2026-06-1", "2026-06-01"},
        {"2026-0", "2026-06-15"}, {"", ""}, {"年月日", "2026-06-15"},
    };
    for (const Case& c : cases) {
        DateEdit edit;
        edit.setDate(QDate(2026, 6, 15));
        edit.setText(c.entered);  // as a paste replaces the text
        // Emitted by hand, as the field is not shown here and has no focus to lose.
        emit edit.editingFinished();
        EXPECT_EQ(edit.text(), c.shown) << c.entered.toStdString();
        EXPECT_EQ(edit.date(), DateEdit::parse(c.shown)) << c.entered.toStdString();
    }

    // Typing: only digits and separators get in; the date counts once it is whole.
    DateEdit edit;
    QSignalSpy changed(&edit, &DateEdit::changed);
    // 年 is dropped while typing, and the rest stays as typed: the text is not rewritten until
    // editing ends.
    typeText(&edit, "2026年-6-1");
    EXPECT_EQ(edit.text(), "2026-6-1");
    // The date already counts during typing, before editing has ended.
    EXPECT_EQ(edit.date(), QDate(2026, 6, 1));
    typeText(&edit, "5");
    EXPECT_EQ(edit.date(), QDate(2026, 6, 15));
    // One change for 1 June and one for 15 June. The unfinished texts before them, such as 2026-6,
    // must not report a change.
    EXPECT_EQ(changed.count(), 2);
}

// A day picked in the calendar counts as finished editing, so code that waits for editingFinished
// hears of it just as it does after typing.
TEST(DateEdit, CalendarPicksADate)
{
    DateEdit edit;
    QSignalSpy finished(&edit, &QLineEdit::editingFinished);
    edit.setDate(QDate(2026, 6, 15));
    edit.showCalendar();
    auto* calendar = edit.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 6, 15));
    // Stands in for a mouse click on a day. The calendar must then close by itself.
    emit calendar->clicked(QDate(2026, 7, 1));
    EXPECT_EQ(edit.date(), QDate(2026, 7, 1));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(finished.count(), 1);

    // A read-only date opens no calendar, from the button or from the keyboard.
    DateEdit fixed;
    fixed.setDate(QDate(2026, 6, 15));
    fixed.setReadOnly(true);
    fixed.showCalendar();
    QTest::keyClick(&fixed, Qt::Key_F4);
    // The calendar is not even created, so there is nothing that could change the fixed date.
    EXPECT_EQ(fixed.findChild<QCalendarWidget*>(), nullptr);
    EXPECT_EQ(fixed.date(), QDate(2026, 6, 15));
}

// Amounts are rounded to two decimals with a half going away from zero, and text and value must
// agree.
TEST(CurrencyEdit, ShowsTwoDecimalsAndRoundsToCents)
{
    struct Case {
        double set;
        QString shown;
        double value;
    };
    // 2.675 and 1.005 are stored in binary as slightly less than written, so rounding the raw
    // double would give 2.67 and 1.00. The expected 2.68 and 1.01 follow the decimal digits.
    // -0.001 rounds to zero and loses its sign.
    const Case cases[] = {{0, "0.00", 0}, {2.675, "2.68", 2.68}, {1.005, "1.01", 1.01},
                          {1234.5, "1234.50", 1234.5}, {-3.456, "-3.46", -3.46}, {-0.001, "0.00", 0}};
    for (const Case& c : cases) {
        CurrencyEdit edit;
        edit.setValue(Money::fromYuan(c.set));
        EXPECT_EQ(edit.text(), c.shown) << c.set;
        EXPECT_EQ(edit.value(), Money::fromYuan(c.value)) << c.set;
    }

    CurrencyEdit edit;
    QSignalSpy changed(&edit, &CurrencyEdit::changed);
    edit.clear();
    typeText(&edit, "12.345");
    // The value is rounded while the text is still as typed; the text follows when editing ends.
    EXPECT_EQ(edit.value(), Money::fromYuan(12.35));
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), "12.35");
    // Only that a change was reported is checked, not how often it happens during typing.
    EXPECT_GE(changed.count(), 1);

    edit.clear();
    emit edit.editingFinished();
    // Unlike a date, an amount cannot stay empty: it turns into zero.
    EXPECT_EQ(edit.text(), "0.00");
}

// The minus sign is kept out by default, as the letter is, so "-5a" leaves 5. After
// setNegativeAllowed(true) it is accepted.
TEST(CurrencyEdit, TakesANegativeAmountOnlyWhenAllowed)
{
    CurrencyEdit edit;
    edit.clear();
    typeText(&edit, "-5a");
    EXPECT_EQ(edit.text(), "5");

    edit.setNegativeAllowed(true);
    edit.clear();
    typeText(&edit, "-5.5");
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), "-5.50");
    EXPECT_EQ(edit.value(), Money::fromYuan(-5.5));
}

// A value outside the limits is moved to the nearer one and not refused: 80 becomes 50 and -3
// becomes 1. Each of these calls reports one change.
TEST(SpinEdit, KeepsToItsLimits)
{
    SpinEdit spin(1, 50);
    QSignalSpy changed(&spin, &SpinEdit::changed);
    spin.setValue(80);
    EXPECT_EQ(spin.value(), 50);
    spin.setValue(-3);
    EXPECT_EQ(spin.value(), 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(SpinEdit().maximum(), 999999);
}

// Tests the typing helper that other tests rely on, so that a failure there can be told from a
// fault in the helper.
TEST(TypeText, TypesChineseIntoLineEditsTextEditsAndComboBoxes)
{
    QLineEdit line;
    typeText(&line, "新娘 李Anna 2026");
    EXPECT_EQ(line.text(), "新娘 李Anna 2026");

    QTextEdit text;
    typeText(&text, "拍摄要求\n外景");
    EXPECT_EQ(text.toPlainText(), "拍摄要求\n外景");

    QComboBox editable;
    editable.setEditable(true);
    typeText(&editable, "王小明");
    EXPECT_EQ(editable.currentText(), "王小明");

    QComboBox list;
    list.addItems({"张三", "李四", "王五"});
    // A list that cannot be edited takes the character as a search and selects the entry beginning
    // with it.
    typeText(&list, "王");
    EXPECT_EQ(list.currentText(), "王五");
}

// A long text the program puts into a one-line field shows its start, whatever kind of field it is and
// whenever the field was made; what the user types keeps the cursor where the typing left it.
TEST(StartOfGivenTexts, EveryOneLineFieldShowsTheStartOfALongTextItIsGiven)
{
    const QString address = QStringLiteral("江苏省南京市玄武区中山路一百零八号滨江花园1栋2单元501");
    QDialog window;
    // Made before the call below, to show that fields that already exist are covered as well as
    // later ones.
    auto* madeBefore = new QLineEdit(&window);
    ShowTheStartOfGivenTexts();
    ShowTheStartOfGivenTexts();  // once is enough; again changes nothing
    auto* madeAfter = new QLineEdit(&window);
    auto* readOnly = new QLineEdit(&window);
    readOnly->setReadOnly(true);
    auto* date = new DateEdit(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    auto* typed = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{madeBefore, madeAfter, readOnly, date, combo, typed}) {
        // Much narrower than the address, so that only its start or its end can be in view.
        w->setFixedWidth(90);
        layout->addWidget(w);
    }
    const struct {
        const char* what;
        QLineEdit* edit;
    } fields[] = {
        {"made before", madeBefore}, {"made after", madeAfter}, {"read-only", readOnly},
        {"date field", date},        {"editable list", combo->lineEdit()},
    };
    for (const auto& f : fields)
        f.edit->setText(address);  // while the window is hidden
    showActive(&window);
    // Takes the focus away from the fields under test, which are then given their texts without
    // having it.
    typed->setFocus();
    for (const auto& f : fields) {
        EXPECT_EQ(f.edit->cursorPosition(), 0) << f.what;
        // One character longer than before, so the field really receives a new text.
        f.edit->setText(address + QStringLiteral("室"));  // and again while it is shown
        EXPECT_EQ(f.edit->cursorPosition(), 0) << f.what;
        // The cursor's place on screen shows that the text is scrolled to its start; the cursor
        // position alone would not prove that.
        EXPECT_LT(f.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10) << f.what;
    }
    // The rule is for texts set by the program. If it also applied to typing, the cursor would
    // jump to the front after a key and the characters would end up in the wrong order.
    typeText(typed, address);
    EXPECT_EQ(typed->cursorPosition(), address.size()) << "typing goes on at the end";
}
