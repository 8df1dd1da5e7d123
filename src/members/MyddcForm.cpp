/*
 * Asks a customer to grade four members of staff and the studio as a whole, and stores the grades
 * with the remarks. OpenFrom finds the staff of the calling window's order and gives up with a
 * warning when there are none; OpenSurvey takes staff already known. Both lead through Prepare,
 * which sets names, grade texts and an empty form, and without which the buttons have no texts.
 * The 25 buttons lie in one array, five to a group, and the constructor, Prepare and Grades all
 * rely on that numbering.
 */
#include "MyddcForm.h"

#include "DialogLayout.h"
#include "InputMethod.h"
#include "OrderContext.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TmyddcForm, myddcForm)

namespace {
// In the order of the group boxes: Grades stores kRoles[g] as the role for group g, so the two
// must be changed together.
const char* const kRoles[5] = {"摄影师", "摄影助理", "化妆师", "门市", "整体"};

// A button's or box's text takes '&' as a shortcut mark; grades and names show as they are stored.
QString shown(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The header's picture: a ribbon rosette.
QPixmap rosette()
{
    QPixmap pm(48, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 60));
    const QPointF left[] = {{16, 28}, {8, 54}, {16, 49}, {22, 55}, {24, 30}};
    const QPointF right[] = {{32, 28}, {40, 54}, {32, 49}, {26, 55}, {24, 30}};
    p.drawPolygon(left, 5);
    p.drawPolygon(right, 5);
    p.setPen(QPen(QColor(190, 130, 0), 2));
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QRectF(6, 2, 36, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 90));
    // The ten corners alternate between the star's points and its inner notches, beginning at the
    // top point (24, 9).
    const QPointF star[] = {{24, 9}, {27, 17}, {35, 17.5}, {29, 22.5}, {31, 30}, {24, 26}, {17, 30}, {19, 22.5}, {13, 17.5}, {21, 17}};
    p.drawPolygon(star, 10);
    return pm;
}
} // namespace

TmyddcForm::TmyddcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("myddcForm"));
    setWindowTitle(QStringLiteral("满意度调查"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* header = new QLabel(QStringLiteral("为了您能得到更满意的服务和更好的拍摄效果，您来本店接受服务过程中的感觉满意度，因为您付出了，\n"
                                             "有理由享受全方位的满意服务，得到舒适的拍摄体验。"),
                              this);
    header->setStyleSheet(QStringLiteral("color: blue;"));
    auto* picture = new QLabel(this);
    picture->setPixmap(rosette());
    auto* headerPanel = new QHBoxLayout;
    headerPanel->addWidget(picture);
    headerPanel->addWidget(header, 1);
    auto* title = makeHeading(this, QStringLiteral("满意度调查"), 15, false);
    title->setStyleSheet(QStringLiteral("color: red;"));
    title->setAlignment(Qt::AlignCenter);

    auto* people = new QHBoxLayout;
    for (int g = 0; g < 5; ++g) {
        GroupBoxes[g] = new QGroupBox(this);
        GroupBoxes[g]->setObjectName(QStringLiteral("GroupBox%1").arg(g + 1));
        // A group may be left without a choice, and a choice is taken back only by the next opening.
        auto* exclusive = new QButtonGroup(GroupBoxes[g]);
        // The four staff groups stand side by side with their buttons in a column; the fifth, for
        // the overall grade, has its buttons in a row and goes below them.
        QBoxLayout* buttons = g < 4 ? static_cast<QBoxLayout*>(new QVBoxLayout(GroupBoxes[g]))
                                    : static_cast<QBoxLayout*>(new QHBoxLayout(GroupBoxes[g]));
        for (int k = 0; k < 5; ++k) {
            // Group 2 with button 3 gives n = 13, which is named RadioButton14, as the names count
            // from 1.
            const int n = g * 5 + k;
            RadioButtons[n] = new QRadioButton(GroupBoxes[g]);
            RadioButtons[n]->setObjectName(QStringLiteral("RadioButton%1").arg(n + 1));
            exclusive->addButton(RadioButtons[n]);
            buttons->addWidget(RadioButtons[n]);
        }
        // The fifth box is left out here and joins the main layout later, under its own red label.
        if (g < 4) {
            GroupBoxes[g]->setMinimumWidth(150);
            people->addWidget(GroupBoxes[g]);
        }
    }
    auto* overall = new QLabel(QStringLiteral("整体感觉综合评定"), this);
    overall->setStyleSheet(QStringLiteral("color: red;"));

    Memo1 = named(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setFixedHeight(70);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(headerPanel);
    layout->addWidget(title);
    layout->addLayout(people);
    layout->addWidget(overall);
    layout->addWidget(GroupBoxes[4]);
    layout->addWidget(new QLabel(QStringLiteral("您的意见和建议："), this));
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    // Names and grades change with each opening, so the layout sizes the window to fit them and
    // the user cannot.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FollowInputMethod({Memo1});
    wire(BitBtn1, &QPushButton::clicked, this, &TmyddcForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TmyddcForm::BitBtn2Click);
}

void TmyddcForm::Prepare(const SurveyStaff& staff)
{
    PhotographerName = staff.photographer;
    AssistantName = staff.assistant;
    MakeupArtistName = staff.makeupArtist;
    CounterClerkName = staff.counterClerk;
    // Read anew at each opening and then kept, so that Grades stores the same texts the customer
    // saw even if the table changes meanwhile.
    GradeTexts = SatisfactionGrades();
    for (int n = 0; n < 25; ++n) {
        QRadioButton* b = RadioButtons[n];
        // The button's place within its group picks the grade: n = 13 gives k = 3, the fourth
        // text.
        const int k = n % 5;
        b->setText(shown(GradeTexts.value(k)));
        // With four grades the fifth button of each group is hidden. As it is unticked below too,
        // Grades cannot pick up a grade without a text.
        b->setVisible(k < GradeTexts.size());
        // Unticking a button of an exclusive group needs the group out of the way for a moment.
        QButtonGroup* group = b->group();
        group->setExclusive(false);
        b->setChecked(false);
        group->setExclusive(true);
    }
    // The fifth box gets no title, since it grades no person and has its label above it.
    GroupBoxes[0]->setTitle(QStringLiteral("摄影师：") + shown(PhotographerName));
    GroupBoxes[1]->setTitle(QStringLiteral("摄影助理：") + shown(AssistantName));
    GroupBoxes[2]->setTitle(QStringLiteral("化妆师：") + shown(MakeupArtistName));
    GroupBoxes[3]->setTitle(QStringLiteral("门市：") + shown(CounterClerkName));
    // The window object is used again, so the last customer's remarks must not show to the next
    // one.
    Memo1->clear();
}

void TmyddcForm::OpenSurvey(const SurveyStaff& staff)
{
    TmyddcForm* f = myddcForm();
    f->Prepare(staff);
    ui::execModal(f);
}

void TmyddcForm::OpenFrom(QWidget* from)
{
    const LoadedOrderWindow* order = LoadedOrderOf(from);
    // Without a loaded order the lookup runs with an empty number; when it yields no staff, the
    // warning appears over the calling window and the survey does not open.
    const std::optional<SurveyStaff> staff = SurveyStaffOfOrder(order ? order->LoadedCustomerNo().trimmed() : QString());
    if (!staff) {
        ui::warn(from, SurveyText::NoShootStaff);
        return;
    }
    OpenSurvey(*staff);
}

std::vector<SurveyGrade> TmyddcForm::Grades() const
{
    // Follows the order of kRoles; the overall group has no person, so its role name stands in the
    // name's place too.
    const QString names[5] = {PhotographerName, AssistantName, MakeupArtistName, CounterClerkName, QStringLiteral("整体")};
    std::vector<SurveyGrade> grades;
    // A group without a choice adds nothing, so the result has from zero to five entries and its
    // index is not the group number; the role in each entry tells them apart.
    for (int g = 0; g < 5; ++g) {
        for (int k = 0; k < 5; ++k) {
            const QRadioButton* b = RadioButtons[g * 5 + k];
            if (b->isChecked()) {
                grades.push_back({QString::fromUtf8(kRoles[g]), names[g], GradeTexts.value(k)});
                // The group is exclusive, so no second button can be ticked after this one.
                break;
            }
        }
    }
    return grades;
}

void TmyddcForm::BitBtn1Click()
{
    // Saved before the thanks are shown: an exception here skips accept(), and the grades and
    // remarks stay on the screen. A survey with no grade ticked is passed on as well.
    SaveSatisfactionSurvey(ui::today(), Grades(), Memo1->toPlainText());
    ui::warn(this, SurveyText::Thanks);
    accept();
}

void TmyddcForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
