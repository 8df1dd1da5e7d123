/*
 * Supplies the application's look as one constant style sheet text, which RunProgram hands to the
 * application once, before the first window is made. Plain selectors cover a whole class of
 * controls, while the property selectors (denseRow, outlookHeader, outlookList, outlookItem) reach
 * just the widgets on which other code has set that property to true. Qt matches properties when
 * it polishes a widget, so a property set later needs the widget's style unpolished and polished
 * again. Colours are written out in each rule, so a change of tone has to be made in several
 * places.
 */
#include "Skin.h"

namespace pelm {

// The order of rules matters: a state such as :hover and a property selector weigh the same, and
// of equal rules the later wins. A pressed button is hovered too, so :pressed stands after :hover;
// :disabled comes last of the states and gives a disabled default button its thin grey border; the
// outlookHeader rules follow them all. The denseRow padding is 4 pixels a side in place of 14,
// which leaves a caption 20 pixels more in the same width. Unselected tabs start 2 pixels lower,
// so the selected one stands out, and the pane's top of -1px draws it over the tabs' lower edge.
QString ProgramStyleSheet()
{
    // Silver and steel blue, as business programs of that time were skinned. Line and text edits
    // are not named: a style sheet rule on them would hide their palette, which the focus
    // highlight and the information backgrounds paint.
    return QStringLiteral(R"css(
QMenuBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #dfe6f0);
    border-bottom: 1px solid #a9b8cc;
}
QMenuBar::item { padding: 4px 10px; background: transparent; }
QMenuBar::item:selected { background: #c9dcf5; border: 1px solid #7fa3d3; border-radius: 2px; }
QMenuBar::item:pressed { background: #b4cdee; }
QMenu { background: #fbfcfe; border: 1px solid #8aa0bd; padding: 2px; }
QMenu::item { padding: 4px 28px 4px 24px; }
QMenu::item:selected { background: #c9dcf5; color: #000000; }
QMenu::item:disabled { color: #9a9a9a; }
QMenu::separator { height: 1px; background: #c5cfdc; margin: 3px 6px; }

QToolBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fb, stop:1 #d3ddea);
    border-bottom: 1px solid #a9b8cc;
    spacing: 2px;
    padding: 1px 4px;
}
QToolBar::separator { width: 2px; margin: 6px 5px; background: #a9b8cc; }
QToolBar QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 1px; color: #102a50; }
QToolBar QToolButton:hover {
    border: 1px solid #7fa3d3;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fefefe, stop:1 #cfe0f6);
}
QToolBar QToolButton:pressed { background: #b4cdee; }

QStatusBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9eef5, stop:1 #d3ddea);
    border-top: 1px solid #a9b8cc;
}
QStatusBar::item { border: none; }
QStatusBar QLabel { border: 1px solid #9aa9bd; border-radius: 1px; padding: 1px 3px; background: #f3f6fa; }

QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dbe3ee);
    border: 1px solid #7f93ad;
    border-radius: 3px;
    padding: 3px 14px;
    min-height: 18px;
}
/* Rows of many buttons in a fixed-size window (markDenseRow) keep their captions whole this way. */
QPushButton[denseRow="true"] { padding: 3px 4px; }
QPushButton:hover { border-color: #4f7fc0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfe0f6); }
QPushButton:pressed { background: #bcd2ef; }
QPushButton:focus { border: 1px solid #2f62b0; }
QPushButton:default { border: 2px solid #4f7fc0; }
QPushButton:disabled { color: #9a9a9a; border-color: #b8c2cf; background: #eef1f5; }

QComboBox, QSpinBox { border: 1px solid #7f9db9; }
QComboBox { padding: 1px 4px; }

QGroupBox { border: 1px solid #9aa9bd; border-radius: 4px; margin-top: 10px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #123c7a; }

QTabWidget::pane { border: 1px solid #8aa0bd; top: -1px; background: palette(window); }
QTabBar::tab {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, stop:1 #d9e2ee);
    border: 1px solid #8aa0bd;
    border-bottom: none;
    border-top-left-radius: 3px;
    border-top-right-radius: 3px;
    padding: 4px 10px;
    margin-right: 1px;
}
QTabBar::tab:selected { background: palette(window); border-top: 2px solid #e8a33a; }
QTabBar::tab:!selected { margin-top: 2px; }
QTabBar::tab:hover { background: #e4eefb; }

QHeaderView::section {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, stop:1 #d9e2ee);
    border: none;
    border-right: 1px solid #a9b8cc;
    border-bottom: 1px solid #a9b8cc;
    padding: 2px 4px;
}

QSplitter::handle { background: #8aa0bd; }

QPushButton[outlookHeader="true"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7f9fc, stop:0.5 #d6dfeb, stop:1 #b9c7da);
    border: 1px solid #6f86a6;
    border-radius: 0px;
    padding: 3px;
    font-weight: bold;
    color: #0f2c57;
}
QPushButton[outlookHeader="true"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffaf0, stop:1 #f3cf8e); }
QWidget[outlookList="true"] { background: #1c4c9c; }
QToolButton[outlookItem="true"] { color: #ffff00; background: transparent; border: none; padding: 2px; }
QToolButton[outlookItem="true"]:hover { color: #00ff00; }
QToolButton[outlookItem="true"]:pressed { padding-top: 3px; padding-left: 3px; }
)css");
}

} // namespace pelm
