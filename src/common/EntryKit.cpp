/*
 * Gives entry windows their keyboard behaviour and supplies the date, money and number fields.
 * Much of the work is done by event filters, on the application for Enter and for the cursor of
 * given texts, on single edits for digits and focus colours; each filter is a child of an object
 * it serves and goes when that object goes. The date and money fields remember their last value
 * beside the text, emit changed() only when the parsed value differs from it, and rewrite the text
 * in its standard form when editing ends.
 */
#include "EntryKit.h"

#include "Ui.h"
#include "Values.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

namespace pelm {

namespace {

// Shift+Enter and the keypad's Enter count as well; with Ctrl, Alt or Meta the key is left to
// shortcuts.
bool isEnter(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Looks one level up only. That is enough to recognise the line edit inside an editable combo box,
// or the viewport of a text edit, as part of its owner.
template <class T>
T* selfOrParent(QWidget* w)
{
    if (auto* t = qobject_cast<T*>(w))
        return t;
    return w->parentWidget() ? qobject_cast<T*>(w->parentWidget()) : nullptr;
}

bool isMultiLine(QWidget* w)
{
    return selfOrParent<QTextEdit>(w) || selfOrParent<QPlainTextEdit>(w);
}

// ---------------------------------------------------------------- Enter as Tab

// Sits on the application, so it sees Enter on its way to any control of the window, including
// controls created later, and again on each parent the key reaches when the control leaves it.
class EnterAsTabFilter : public QObject {
public:
    EnterAsTabFilter(QWidget* window, bool keep) : QObject(window), window_(window), keepMultiLine_(keep)
    {
        setObjectName(QStringLiteral("pelm_enterAsTab"));
        // A dialog would otherwise make its first button default when shown, and that button would take every Enter.
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->window() == window->window())
                b->setAutoDefault(false);
        qApp->installEventFilter(this);
    }

    void setKeepMultiLine(bool keep) { keepMultiLine_ = keep; }

    // Returning true ends the key's journey; returning false lets it go on to the widget and, if
    // that ignores it, to the widget's parent, where this filter meets it again.
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(ev);
        if (!isEnter(key))
            return false;
        auto* w = static_cast<QWidget*>(obj);
        // isAncestorOf() is false across windows, so a child dialog or an open drop-down list
        // keeps its own handling of Enter.
        if (w != window_ && !window_->isAncestorOf(w))
            return false;

        QWidget* focus = window_->focusWidget();
        // Tells a first visit from a later one. Enter in a line edit inside a group box arrives at
        // the edit first, where w equals focus and the edit may act. The edit ignores the key
        // after emitting returnPressed(), so it arrives again at the group box, an ancestor of
        // focus, and now the focus moves.
        const bool passedUp = w == window_ || (focus && w != focus && w->isAncestorOf(focus));
        if (!passedUp) {
            if (isMultiLine(w)) {
                if (keepMultiLine_)
                    return false;
                return moveOn(w, key);
            }
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
                auto* button = static_cast<QAbstractButton*>(w);
                if (button->isEnabled())
                    button->click();
                key->accept();
                return true;
            }
            // Handled before the combo box sees the key, since an editable one would insert its
            // text on Enter.
            if (selfOrParent<QComboBox>(w))
                return moveOn(w, key);
            // Let the control act on Enter first; if it leaves the key, it comes back here at its parent.
            return false;
        }

        if (QPushButton* def = defaultButton()) {
            if (qobject_cast<QDialog*>(window_->window()))
                return false;  // the dialog presses its default button
            def->click();
            key->accept();
            return true;
        }
        return moveOn(focus ? focus : w, key);
    }

private:
    // A hidden or disabled default button is passed over, and Enter then moves the focus instead.
    // The window() test leaves out buttons of child dialogs, which findChildren() also returns.
    QPushButton* defaultButton() const
    {
        for (QPushButton* b : window_->window()->findChildren<QPushButton*>())
            if (b->isDefault() && b->window() == window_->window() && b->isVisible() && b->isEnabled())
                return b;
        return nullptr;
    }

    // The key is used up even when no other control can take the focus, so it does not travel on
    // to further parents.
    bool moveOn(QWidget* from, QKeyEvent* key)
    {
        key->accept();
        if (QWidget* next = nextControl(from)) {
            // A move from the keyboard, as Tab makes it: the style then draws the focus mark on a button.
            window_->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            next->setFocus(Qt::TabFocusReason);
        }
        return true;
    }

    // The next control in tab order that Tab would give the focus to, within the window.
    QWidget* nextControl(QWidget* from) const
    {
        // A starting point outside the window would walk a chain that may not belong to it, so the
        // search begins at the window instead.
        if (!from || (from != window_ && !window_->isAncestorOf(from)))
            from = window_;
        // The focus chain is a ring: from the last control it leads back to the first, and
        // arriving at the starting widget again means that nothing else qualifies.
        for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
            if (takesTabFocus(w))
                return w;
        return nullptr;
    }

    bool takesTabFocus(QWidget* w) const
    {
        if (w == window_ || !window_->isAncestorOf(w) || w->window() != window_->window())
            return false;
        // A widget with a focus proxy hands the focus to another one. The line edit inside a spin
        // box does this, and without the test Enter would find that edit next and put the focus
        // straight back on the same spin box.
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy())
            return false;
        // Visibility is judged relative to the window, so controls on a hidden tab page are
        // skipped while the answer does not depend on the window itself being shown.
        if (!w->isEnabled() || !w->isVisibleTo(window_))
            return false;
        // Of a group of radio buttons, Tab visits only the checked one.
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
            // An explicit button group decides first; without one, auto-exclusive buttons under
            // the same parent form the group. If no button of the group is checked, each of them
            // can be reached.
            if (QButtonGroup* group = radio->group()) {
                if (group->checkedButton())
                    return false;
            } else if (radio->autoExclusive() && radio->parentWidget()) {
                // Siblings that belong to a button group are left out, because they are not
                // exclusive with this ungrouped button.
                for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                    if (other != radio && other->autoExclusive() && other->isChecked() && !other->group())
                        return false;
            }
        }
        return true;
    }

    QWidget* window_;
    bool keepMultiLine_;
};

// ---------------------------------------------------------------- digit filter

class DigitFilter : public QObject {
public:
    DigitFilter(QLineEdit* edit, QChar extra) : QObject(edit), extra_(extra)
    {
        setObjectName(QStringLiteral("pelm_digitFilter"));
        edit->installEventFilter(this);
    }

    void setExtra(QChar extra) { extra_ = extra; }

    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress)
            return !passes(static_cast<QKeyEvent*>(ev));
        // Committed text is cut down in place and the event goes on to the edit: "12a3" arrives as
        // "123", with the replacement range unchanged.
        if (ev->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(ev);
            QString kept;
            for (QChar c : im->commitString())
                if (allowed(c))
                    kept += c;
            if (kept != im->commitString())
                im->setCommitString(kept, im->replacementStart(), im->replacementLength());
        }
        return false;
    }

private:
    // Compares with '0' to '9' directly because QChar::isDigit() would also accept full-width and
    // other scripts' digits. A null extra_ means there is no extra character.
    bool allowed(QChar c) const { return (c >= u'0' && c <= u'9') || (!extra_.isNull() && c == extra_); }

    bool passes(const QKeyEvent* e) const
    {
        if (e->key() == Qt::Key_Backspace)
            return true;
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return true;  // shortcuts: copy, paste, undo, select all
        const QString text = e->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return true;  // editing and moving keys, Enter, Tab
        // One character that is not allowed refuses the whole key press, even when the key yields
        // several.
        for (QChar c : text)
            if (!allowed(c))
                return false;
        return true;
    }

    QChar extra_;
};

// ---------------------------------------------------------------- focus highlight

class FocusHighlighter : public QObject {
public:
    // edits_ and normal_ run in parallel: entry i of one belongs to entry i of the other, so null
    // edits are left out of both. The palettes are saved before the first paint(), which builds on
    // them.
    FocusHighlighter(const QList<QLineEdit*>& edits, QObject* parent) : QObject(parent)
    {
        for (QLineEdit* e : edits) {
            if (!e)
                continue;
            edits_ << e;
            normal_ << e->palette();
            e->installEventFilter(this);
        }
        for (int i = 0; i < edits_.size(); ++i)
            paint(i, edits_[i]->hasFocus());
    }

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::FocusIn && ev->type() != QEvent::FocusOut)
            return false;
        const int i = indexOf(obj);
        if (i < 0)
            return false;
        // All edits are repainted, not just the new one, because an edit that lost the focus to a
        // popup or another window is still highlighted and has to be cleared now.
        if (ev->type() == QEvent::FocusIn) {
            for (int j = 0; j < edits_.size(); ++j)
                paint(j, j == i);
        } else {
            // Opening a context menu or switching windows takes the focus only for a while, so the
            // colour stays.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(ev)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                paint(i, false);
        }
        return false;
    }

private:
    int indexOf(QObject* obj) const
    {
        for (int i = 0; i < edits_.size(); ++i)
            if (edits_[i] == obj)
                return i;
        return -1;
    }

    void paint(int i, bool focused)
    {
        QLineEdit* e = edits_[i];
        // The highlighter belongs to the window and can outlive an edit; the QPointer is then
        // null.
        if (!e)
            return;
        // Starting from the saved palette brings the background back without having to know its
        // colour.
        QPalette p = normal_[i];
        if (focused) {
            p.setColor(QPalette::Base, QColor(0, 255, 255));
            p.setColor(QPalette::Text, QColor(0, 0, 255));
        } else {
            p.setColor(QPalette::Text, Qt::black);
        }
        e->setPalette(p);
    }

    QList<QPointer<QLineEdit>> edits_;
    QList<QPalette> normal_;
};

// A small calendar for the date field's button.
QIcon calendarIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(200, 60, 60));
    p.setPen(QColor(90, 90, 90));
    // Three rows of four dots, at y 8, 10 and 12 and x 3, 6, 9 and 12, stand for the days.
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            p.drawPoint(x, y);
    return QIcon(pm);
}

} // namespace

void EnterAsTab(QWidget* window, bool multiLineKeepsEnter)
{
    Q_ASSERT(window);
    // The filter classes have no Q_OBJECT, so findChild() cannot tell their type and matches by
    // object name alone. No other direct child may carry the name, or it would be taken for the
    // filter.
    if (auto* existing = window->findChild<EnterAsTabFilter*>(QStringLiteral("pelm_enterAsTab"),
                                                              Qt::FindDirectChildrenOnly)) {
        existing->setKeepMultiLine(multiLineKeepsEnter);
        return;
    }
    new EnterAsTabFilter(window, multiLineKeepsEnter);
}

void installDigitFilter(QLineEdit* edit, QChar extra)
{
    Q_ASSERT(edit);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (auto* existing = edit->findChild<DigitFilter*>(QStringLiteral("pelm_digitFilter"), Qt::FindDirectChildrenOnly)) {
        existing->setExtra(extra);
        return;
    }
    new DigitFilter(edit, extra);
}

// Nothing is made when the list holds no edit. Call it once for a set of edits, while they have
// their ordinary colours: the palettes found now are the ones restored later. The first edit's
// window owns the highlighter, so put the edits in that window before calling.
void FocusHighlight(const QList<QLineEdit*>& edits)
{
    QLineEdit* first = nullptr;
    for (QLineEdit* e : edits)
        if (e && !first)
            first = e;
    if (first)
        new FocusHighlighter(edits, first->window());
}

// ---------------------------------------------------------------- DateEdit

namespace {

const char* const kShowsStart = "pelm_showsStart";

// A text set into a line edit puts its cursor at the end, and the field scrolls to show the cursor.
void showStartOfGivenTexts(QLineEdit* edit)
{
    // The property marks an edit that is already connected. An edit that exists at start-up but is
    // not yet polished is met twice, in the loop over all widgets and at its Polish event, and
    // would otherwise be connected twice.
    if (edit->property(kShowsStart).toBool() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
        return;  // a spin box places its own cursor
    edit->setProperty(kShowsStart, true);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
    });
    // Covers a text that was set before the connection existed.
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

// Every line edit is polished before it is first shown (or measured): that is where it starts to follow.
class StartOfGivenTexts : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                showStartOfGivenTexts(edit);
        return false;
    }
};

} // namespace

void ShowTheStartOfGivenTexts()
{
    QCoreApplication* app = QCoreApplication::instance();
    const QString name = QStringLiteral("pelm_startOfGivenTexts");
    if (!app || app->findChild<StartOfGivenTexts*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new StartOfGivenTexts(app);
    filter->setObjectName(name);
    app->installEventFilter(filter);
    // Fields polished before the filter was installed send no further first Polish event, so they
    // are picked up here.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            showStartOfGivenTexts(edit);
}

DateEdit* makeDateEdit(QWidget* parent, const QString& objectName, int minimumWidth)
{
    auto* d = new DateEdit(parent);
    d->setObjectName(objectName);
    if (minimumWidth > 0)
        d->setMinimumWidth(minimumWidth);
    return d;
}

DateEdit* makePeriodEdit(QWidget* parent, const QString& objectName)
{
    DateEdit* d = makeDateEdit(parent, objectName);
    d->setFixedWidth(110);
    return d;
}

void addDateRange(QBoxLayout* row, QWidget* parent, const QString& caption, DateEdit* first, DateEdit* last)
{
    row->addWidget(new QLabel(caption, parent));
    row->addWidget(first);
    row->addWidget(new QLabel(QStringLiteral("至"), parent));
    row->addWidget(last);
}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    // Half-typed forms such as "2024-0" match in full on purpose. QLineEdit emits
    // editingFinished() only for text its validator accepts, so with a stricter pattern
    // finishEditing() would not run and could not bring back the last date.
    static const QRegularExpression typing(QStringLiteral(R"(^(\d{0,8}|\d{4}[-/.]\d{0,2}([-/.]\d{0,2})?)$)"));
    setValidator(new QRegularExpressionValidator(typing, this));
    QAction* pick = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    pick->setToolTip(QStringLiteral("选择日期"));
    connect(pick, &QAction::triggered, this, &DateEdit::showCalendar);
    connect(this, &QLineEdit::textChanged, this, &DateEdit::onTextChanged);
    connect(this, &QLineEdit::editingFinished, this, &DateEdit::finishEditing);
}

QDate DateEdit::parse(const QString& text)
{
    return parseDateText(text);
}

QDate DateEdit::date() const
{
    return parse(text());
}

bool DateEdit::hasValidText() const
{
    return isEmpty() || date().isValid();
}

QVariant DateEdit::value() const
{
    return dateValue(date());
}

void DateEdit::setDate(const QDate& date)
{
    setText(dateText(date));
}

// Deleting the last digit of "2024-03-05" leaves no date, so value_ stays at 5 March and nothing
// is emitted. Emptying the field does count as a change: value_ becomes an invalid date.
void DateEdit::onTextChanged()
{
    const QDate d = date();
    if (!isEmpty() && !d.isValid())
        return;  // half typed: the value stays until the text is a date again
    if (d != value_) {
        value_ = d;
        emit changed();
    }
}

void DateEdit::finishEditing()
{
    // A date is shown normalised; text that is no date gives way to the value the field still holds.
    const QString shown = dateText(value_);
    // Turning "2024-3-5" into "2024-03-05" runs onTextChanged() again, but the date equals value_
    // and changed() is not repeated.
    if (text() != shown)
        setText(shown);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEdit::showCalendar()
{
    // A read-only date (a booking's own date, a saved order's) is not changed through the calendar either.
    if (isReadOnly())
        return;
    // Built on first use and kept for later ones. As a popup it is a window of its own, closed by
    // a click outside, yet the field still owns it.
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setLocale(QLocale(QLocale::Chinese, QLocale::China));
        calendar_->setFirstDayOfWeek(Qt::Monday);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& d) {
            calendar_->hide();
            setDate(d);
            setFocus(Qt::PopupFocusReason);
            // Picking a date is not typing, so the line edit would not report the end of editing
            // here; whoever listens for it hears of picked dates this way.
            emit editingFinished();
        });
        // clicked() covers a single mouse click; activated() covers Enter and a double click in
        // the calendar.
        connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& d) {
            calendar_->hide();
            setDate(d);
            setFocus(Qt::PopupFocusReason);
            emit editingFinished();
        });
    }
    const QDate d = date();
    // An empty or half-typed field opens the calendar at today.
    calendar_->setSelectedDate(d.isValid() ? d : ui::today());
    // The placement below uses the calendar's width and height, so they must be settled first.
    calendar_->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        // Keeps the calendar on the screen: with free space from 0 to 1919 and a width of 250, a
        // field at x 1800 opens it at 1669. The qMax() keeps the upper bound from falling below
        // the lower one, which qBound() requires, when the calendar is wider than the space.
        at.setX(qBound(avail.left(), at.x(), qMax(avail.left(), avail.right() - calendar_->width())));
        // Without room below, it opens upwards from the field's top edge.
        if (at.y() + calendar_->height() > avail.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - calendar_->height());
    }
    calendar_->move(at);
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

// ---------------------------------------------------------------- CurrencyEdit

CurrencyEdit* makeMoneyEdit(QWidget* parent, const QString& objectName, int minimumWidth)
{
    auto* e = new CurrencyEdit(parent);
    e->setObjectName(objectName);
    if (minimumWidth > 0)
        e->setMinimumWidth(minimumWidth);
    return e;
}

CurrencyEdit* makeShownAmount(QWidget* parent, const QString& objectName, int minimumWidth)
{
    CurrencyEdit* e = makeMoneyEdit(parent, objectName, minimumWidth);
    e->setNegativeAllowed(true);
    e->setReadOnly(true);
    return e;
}

CurrencyEdit::CurrencyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    // Set before textChanged is connected, so a new field does not emit changed().
    setText(Money().text());
    connect(this, &QLineEdit::textChanged, this, &CurrencyEdit::onTextChanged);
    connect(this, &QLineEdit::editingFinished, this, [this] { setText(value().text()); });
}

Money CurrencyEdit::value() const
{
    // Text that Money::parse() refuses reads as Money(), so leaving the field replaces it with
    // that amount's text.
    return Money::parse(text()).value_or(Money());
}

void CurrencyEdit::setValue(Money amount)
{
    setText(amount.text());
}

void CurrencyEdit::setNegativeAllowed(bool on)
{
    negativeAllowed_ = on;
    updateValidator();
}

void CurrencyEdit::updateValidator()
{
    // Unfinished amounts such as "12." and an empty field match too, so that editingFinished()
    // still comes and the text gets its standard form. At most 12 digits may precede the point;
    // the number after it is open, and parsing does the rounding.
    const QString pattern = negativeAllowed_ ? QStringLiteral(R"(^-?\d{0,12}(\.\d*)?$)")
                                             : QStringLiteral(R"(^\d{0,12}(\.\d*)?$)");
    // setValidator() does not delete the validator it replaces, so the old one would stay a child
    // of the field after each switch. On the first call there is none, and deleting null does
    // nothing.
    delete validator();
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
}

void CurrencyEdit::onTextChanged()
{
    const Money v = value();
    // Going from "12.5" to "12.50" changes the text but not the amount, so no signal is sent.
    if (v != last_) {
        last_ = v;
        emit changed();
    }
}

// ---------------------------------------------------------------- SpinEdit

SpinEdit::SpinEdit(QWidget* parent) : SpinEdit(0, 999999, parent) {}

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent)
{
    // The range is set before the connection is made: a minimum of 5 lifts the initial 0 to 5
    // without emitting changed().
    setRange(minimum, maximum);
    connect(this, &QSpinBox::valueChanged, this, &SpinEdit::changed);
}

} // namespace pelm
