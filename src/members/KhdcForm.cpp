/*
 * Shows the in-store survey and hands its answers to SaveSurvey. The constructor builds the boxes
 * without texts; Prepare must run before each showing, as it fills in the captions, clears the
 * ticks and sets the order number. Box n sits at index n - 1 in both CheckBoxes and Captions, and
 * Survey::kGroups says which boxes belong to which group, for the layout as well as for Answers.
 * OpenFrom takes the order number from the calling window when that window has an order loaded.
 */
#include "KhdcForm.h"

#include "DialogLayout.h"
#include "OrderContext.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhdcForm, khdcForm)

namespace {

// The picture beside the first group: a shop door standing open.
QPixmap doorPicture()
{
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 70, 30), 2));
    p.setBrush(QColor(250, 235, 200));
    p.drawRect(QRectF(10, 8, 36, 44));
    p.setBrush(QColor(190, 120, 60));
    // The door leaf hangs on the frame's left edge at x = 10 and swings to x = 26, where it
    // reaches 4 lower than the frame, to look as if it opened towards the viewer.
    const QPointF leaf[] = {{10, 8}, {26, 14}, {26, 56}, {10, 52}};
    p.drawPolygon(leaf, 4);
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QRectF(21, 32, 4, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 90));
    p.drawEllipse(QRectF(34, 18, 8, 8));
    return pm;
}

// The picture beside the third group: a heart.
QPixmap heartPicture()
{
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline starts and ends at the lower tip (28, 48), and the two lobes meet in the notch
    // at (28, 20); moving one of these points means changing both halves.
    QPainterPath heart;
    heart.moveTo(28, 48);
    heart.cubicTo(6, 34, 4, 16, 16, 12);
    heart.cubicTo(22, 10, 27, 14, 28, 20);
    heart.cubicTo(29, 14, 34, 10, 40, 12);
    heart.cubicTo(52, 16, 50, 34, 28, 48);
    p.setPen(QPen(QColor(170, 20, 50), 2));
    p.setBrush(QColor(235, 70, 100));
    p.drawPath(heart);
    return pm;
}

} // namespace

TkhdcForm::TkhdcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khdcForm"));
    setWindowTitle(QStringLiteral("客户调查"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    // In the order of Survey::kGroups, since the group index picks the title.
    const QStringList titles{QStringLiteral("入店原因调查"), QStringLiteral("比较过几家影楼"), QStringLiteral("最终选择本店的原因"),
                             QStringLiteral("对本店的感觉")};
    auto* layout = new QVBoxLayout(this);
    for (size_t g = 0; g < GroupBoxes.size(); ++g) {
        auto* box = new QGroupBox(titles[static_cast<int>(g)], this);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(g + 1));
        auto* row = new QHBoxLayout(box);
        if (g == 0 || g == 2) {
            auto* picture = new QLabel(box);
            picture->setPixmap(g == 0 ? doorPicture() : heartPicture());
            row->addWidget(picture, 0, Qt::AlignVCenter);
        } else {
            // The groups without a picture get its width of 56 plus one layout spacing, so their
            // boxes line up with those of the other groups.
            row->addSpacing(56 + row->spacing());
        }
        auto* grid = new QGridLayout;
        row->addLayout(grid, 1);
        const auto [first, last] = Survey::kGroups[g];
        for (int n = first; n <= last; ++n) {
            auto* tick = new QCheckBox(box);
            tick->setObjectName(QStringLiteral("CheckBox%1").arg(n));
            tick->setMinimumWidth(170);
            // The position within the group: box 11 in the group from 7 to 18 gives i = 4, which
            // is row 1, column 1 of the grid.
            const int i = n - first;
            grid->addWidget(tick, i / 3, i % 3);  // three to a row, in box order
            CheckBoxes[static_cast<size_t>(n - 1)] = tick;
        }
        GroupBoxes[g] = box;
        layout->addWidget(box);
    }
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The captions arrive only in Prepare, so the layout keeps fitting the window to its contents
    // while the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TkhdcForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TkhdcForm::BitBtn2Click);
}

void TkhdcForm::OpenFrom(QWidget* from)
{
    // Null when the calling window has no loaded order; the survey is then taken with an empty
    // customer number.
    const LoadedOrderWindow* order = LoadedOrderOf(from);
    TkhdcForm* f = khdcForm();
    f->Prepare(order ? order->LoadedCustomerNo() : QString());
    ui::execModal(f);
}

void TkhdcForm::Prepare(const QString& customerNo)
{
    const auto captions = SurveyBoxCaptions();
    for (size_t i = 0; i < CheckBoxes.size(); ++i) {
        // Without a new caption both the stored text and the shown text stay as they were, so the
        // two never part.
        if (captions[i]) {
            Captions[i] = *captions[i];
            // A box's text takes '&' as a shortcut mark; the caption shows as it is stored.
            CheckBoxes[i]->setText(QString(*captions[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
        // The window object is used again for the next survey, so ticks from the last one have to
        // go, also on boxes without a new caption.
        CheckBoxes[i]->setChecked(false);
    }
    CustomerNo = customerNo;
}

SurveyAnswers TkhdcForm::Answers() const
{
    SurveyAnswers answers;
    for (size_t g = 0; g < Survey::kGroups.size(); ++g) {
        const auto [first, last] = Survey::kGroups[g];
        // The answers take their text from Captions and not from the box, whose text has '&'
        // doubled: a stored "A&B" shows from "A&&B", and the counter tables need "A&B". A group
        // without ticks keeps an empty list.
        for (int n = first; n <= last; ++n)
            if (CheckBoxes[static_cast<size_t>(n - 1)]->isChecked())
                answers[g] << Captions[static_cast<size_t>(n - 1)];
    }
    return answers;
}

void TkhdcForm::BitBtn1Click()
{
    // Saving comes first: if it throws, neither the thanks nor accept() is reached, and the window
    // stays open with its ticks.
    SaveSurvey(CustomerNo, Answers());
    ui::warn(this, kSurveyThanks);
    accept();
}

void TkhdcForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
