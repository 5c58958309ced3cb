/*
 * Drives the caloric balance window and the food pie chart window through a ShellFixture, with the
 * date fixed to 7 December 2026. Each test writes journal files and settings, opens a window from
 * its menu item, and acts as a user would: arrow keys or clicks on the calendar, typing or
 * choosing in the days box, then a click on View Information. It then checks the label texts and
 * colours, the messages raised, and what the picture shows. The helpers at the top find controls
 * by object name. They also read back a label's shown colour and the black outline of the pie.
 */
#include "support/Pixels.h"
#include "support/ShellFixture.h"
#include "support/TestEnvironment.h"
#include "support/TextFit.h"
#include "support/WindowTest.h"

#include "common/SettingKeys.h"
#include "common/ImageSurface.h"
#include "common/Settings.h"
#include "nutrition/BalanceWindows.h"
#include "nutrition/frmCalDate.h"
#include "nutrition/frmFoodPieChart.h"
#include "nutrition/mFoodPieChart.h"
#include "nutrition/FoodDay.h"
#include "nutrition/mCalories.h"
#include "nutrition/PieChart.h"
#include "shell/LabelButton.h"
#include "shell/PictureBox.h"
#include "shell/Twips.h"
#include "shell/WorkingWindow.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using WindowTest::control;

namespace {

// The fixed today for every fixture, so the calendar's opening day and the logged week are known.
const QDate kToday(2026, 12, 7);

// The days box shows this before any number is chosen.
const QString kDesignDays = QStringLiteral("Select Days To View Up Until");
const QString kExercise = QStringLiteral("ExerciseCalories.txt");

// A logged week, 1 to 7 December, in both journals, with records around it.
const QByteArray kFood = "\"08-Dec-26\",500\r\n\"07-Dec-26\",300\r\n\"05-Dec-26\",200\r\n\"01-Dec-26\",100\r\n"
                         "\"30-Nov-26\",50\r\n";
// Only 7 Dec (142.5) and 6 Dec (40) fall in the week. Their 182.5 shows as 182, and the shares
// below are worked from 182.
const QByteArray kWorkouts = "\"07-Dec-26\",142.5\r\n\"06-Dec-26\",40\r\n\"30-Nov-26\",5\r\n";

// Three pairs in the order intake, metabolism, expenditure; "(0)" holds the calories and "(1)" the
// percentage.
const QStringList kValueLabels{"Label1(0)", "Label1(1)", "Label3(0)", "Label3(1)", "Label5(0)", "Label5(1)"};

// One settings row giving the weight. The metabolism over seven days, 11200, is 7 × 10 × 160.
QList<QStringList> weighing(const QString &weight)
{
    return {{SettingKeys::PersonalInformation, SettingKeys::Weight, weight}};
}

// Yields null when the menu item cannot be triggered, so each caller checks with QVERIFY before
// using the window.
frmCalDate *open(ShellFixture &f)
{
    if (!f.trigger(QStringLiteral("itmCalories")))
        return nullptr;
    return f.windowAs<frmCalDate>(frmCalDate::kName);
}

// Types a number of days into the box, as the user does after clicking it.
void typeDays(QWidget *w, const QString &days)
{
    auto *box = control<QComboBox>(w, "cboLastDay");
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    // Selecting all and erasing clears whatever the box showed first, the design text included. An
    // empty days string therefore leaves the box empty.
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(box->lineEdit(), days);
}

// The window's month calendar.
QCalendarWidget *calendar(QWidget *w)
{
    return control<QCalendarWidget>(w, "DTPicker1");
}

QString text(QWidget *w, const QString &name)
{
    return control<QLabel>(w, name)->text();
}

// The colour a label shows at its right edge, where the text is not.
QColor shownBack(QWidget *w, const QString &name)
{
    // The label is grabbed as shown, so the check covers the painted result and not just the
    // palette setting.
    auto *l = control<QLabel>(w, name);
    const QImage image = l->grab().toImage();
    // The pixel two in from the right, at half height, lies past the right-aligned-or-centred text
    // of these short values.
    return image.pixelColor(image.width() - 2, image.height() / 2);
}

// The box of the black outline in the picture as it shows.
QRect outlineOf(QWidget *w)
{
    // An empty rectangle means no black was drawn, which the empty-day test relies on.
    return Pixels::colourBox(control<PictureBox>(w, "Picture1")->grab().toImage(), Qt::black);
}

} // namespace

// Each slot opens its own fixture, so no window or file carries over from one test to the next.
class TestBalanceWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void opensOnTodayWithTheOfferedDays();
    void showsTheBalanceOfTheDaysChosen_data();
    void showsTheBalanceOfTheDaysChosen();
    void refusesDaysItCannotShow_data();
    void refusesDaysItCannotShow();
    void noMetabolismDrawsNoSpike();
    void calendarSentenceShowsTheDaysChosen();
    void pieChartOpensOnToday();
    void pieChartShowsTheDayChosen();
    void pieChartOfADayWithoutFood();
    void captionsFit();
};

void TestBalanceWindows::init()
{
    // QtTest calls init before every test function, so each one starts with both fixture pauses at
    // zero.
    ShellFixture::setPauses(0, 0);
}

// Checks the untouched window: its checked menu item, its size in twips, the calendar range, the
// days offered, and the blank, uncoloured value labels.
void TestBalanceWindows::opensOnTodayWithTheOfferedDays()
{
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday));
    frmCalDate *w = open(f);
    QVERIFY(w);
    QCOMPARE(f.checkedItems(), QStringList{"itmCalories"});
    QCOMPARE(w->windowTitle(), frmCalDate::kCaption);
    QCOMPARE(w->widthTwips(), 9360);
    // The open animation grows it 100 twips a step up to its height.
    QVERIFY(w->heightTwips() >= 7095 && w->heightTwips() < 7195);

    auto *calendar = control<QCalendarWidget>(w, "DTPicker1");
    QCOMPARE(calendar->selectedDate(), kToday);
    // The calendar accepts dates from 1950 through 2049 only.
    QCOMPARE(calendar->minimumDate(), QDate(1950, 1, 1));
    QCOMPARE(calendar->maximumDate(), QDate(2049, 12, 31));
    auto *days = control<QComboBox>(w, "cboLastDay");
    QVERIFY(days->isEditable());
    // Thirteen offered numbers, running from "1" at the top to "120" at the bottom.
    QCOMPARE(days->count(), 13);
    QCOMPARE(days->itemText(0), QString("1"));
    QCOMPARE(days->itemText(12), QString("120"));
    QCOMPARE(days->currentText(), kDesignDays);

    for (const QString &name : kValueLabels) {
        QVERIFY2(!control<QLabel>(w, name)->autoFillBackground(), qPrintable(name));
        QVERIFY(text(w, name).isEmpty());
    }
    // The metabolism label already has its tip before any result is shown.
    QCOMPARE(control<QLabel>(w, "Label3(0)")->toolTip(), QString("Calories Burnned Through Body Metabolism"));
    for (const char *heading : {"Label2", "Label4", "Label6"})
        QVERIFY(text(w, heading).isEmpty());
    QCOMPARE(text(w, "lblEnter").trimmed(), QString("View Information"));
}

// Each row gives the six texts the value labels must show after viewing 1 to 7 December.
void TestBalanceWindows::showsTheBalanceOfTheDaysChosen_data()
{
    QTest::addColumn<bool>("typed"); // typed, else chosen from the list with the arrow keys
    QTest::addColumn<QByteArray>("food");
    QTest::addColumn<QStringList>("values"); // the six value labels
    // Intake is 300 + 200 + 100 = 600. The total is 600 + 11200 + 182 = 11982, so 600 / 11982
    // gives 5.01%.
    QTest::newRow("a logged week, typed")
        << true << kFood << QStringList{"600", "5.01%", "11200", "93.47%", "182", "1.52%"};
    QTest::newRow("a logged week, chosen") << false << kFood
                                           << QStringList{"600", "5.01%", "11200", "93.47%", "182", "1.52%"};
    // Nothing eaten shows 0, not the wedge the pie keeps for it.
    QTest::newRow("nothing eaten") << true << QByteArray()
                                   << QStringList{"0", "0.00%", "11200", "98.40%", "182", "1.60%"};
    // A negative intake shows as it is but counts as nothing in the total: 11200 / 11382 gives
    // 98.40%, the same as nothing eaten.
    QTest::newRow("corrections outweigh the food")
        << true << QByteArray("\"03-Dec-26\",-500\r\n") << QStringList{"-500", "0.00%", "11200", "98.40%", "182", "1.60%"};
}

// The week from 1 December: the first day moved back with the arrow keys,
// seven days, View Information.
void TestBalanceWindows::showsTheBalanceOfTheDaysChosen()
{
    QFETCH(bool, typed);
    QFETCH(QByteArray, food);
    QFETCH(QStringList, values);
    // A weight of 160 sets the metabolism at 11200 for seven days.
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday, weighing("160")));
    WindowTest::write(f, FoodDay::kJournalFileName, food);
    WindowTest::write(f, kExercise, kWorkouts);
    frmCalDate *w = open(f);
    QVERIFY(w);

    // Six presses of Left move the selection from 7 December back to 1 December, the first day of
    // the week.
    WindowTest::moveDay(calendar(w), Qt::Key_Left, 6);
    QCOMPARE(control<QCalendarWidget>(w, "DTPicker1")->selectedDate(), QDate(2026, 12, 1));
    if (typed) {
        typeDays(w, "7");
    } else {
        auto *box = control<QComboBox>(w, "cboLastDay");
        box->setFocus();
        // From the design text, seven Down presses are expected to land on "7"; the next line
        // confirms it.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QString("7"));
    }
    WindowTest::click(w, "lblEnter");

    // Any message raised is printed in the failure, which shows why the values are missing.
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    for (qsizetype i = 0; i < kValueLabels.size(); ++i)
        QCOMPARE(text(w, kValueLabels[i]), values[i]);
    QCOMPARE(text(w, "Label2"), QString("Caloric Intake"));
    QCOMPARE(text(w, "Label4"), QString("Caloric Metabolism"));
    QCOMPARE(text(w, "Label6"), QString("Caloric Energy Expenditure"));
    // The values stand on their colours.
    QCOMPARE(shownBack(w, "Label1(0)"), QColor(200, 0, 0));
    QCOMPARE(shownBack(w, "Label3(1)"), QColor(0, 200, 0));
    QCOMPARE(shownBack(w, "Label5(0)"), QColor(0, 200, 250));
    QCOMPARE(control<QLabel>(w, "Label3(0)")->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Value labels on the dark red get white text, while the metabolism label keeps black.
    QCOMPARE(control<QLabel>(w, "Label1(0)")->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The pie shows in the picture, round.
    const QRect outline = outlineOf(w);
    QVERIFY(!outline.isEmpty());
    // A width and height within two pixels of each other show the pie was not stretched by the
    // picture's shape.
    QVERIFY2(qAbs(outline.width() - outline.height()) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(outline.width()).arg(outline.height())));
    // Viewing reads the journal and must leave it byte for byte as written.
    QCOMPARE(WindowTest::file(f, FoodDay::kJournalFileName), food);
}

void TestBalanceWindows::refusesDaysItCannotShow_data()
{
    // A null string means the box is never typed into, which differs from "", where the box is
    // cleared.
    QTest::addColumn<QString>("days"); // null: the design text left as it is
    QTest::addColumn<bool>("viewedBefore");
    QTest::addColumn<QString>("message");
    // 367 days is refused as too many, whether or not a result is already shown.
    QTest::newRow("367 typed") << "367" << false << mCalories::kTooGreat;
    QTest::newRow("367 after a result") << "367" << true << mCalories::kTooGreat;
    QTest::newRow("a word") << "week" << false << mCalories::kChooseDays;
    QTest::newRow("nothing") << "" << true << mCalories::kChooseDays;
    QTest::newRow("none chosen") << QString() << false << mCalories::kChooseDays;
    // Zero is refused with the same message as a word or an empty box.
    QTest::newRow("0") << "0" << false << mCalories::kChooseDays;
}

// A message, and nothing changes: the values, their colours and the
// picture stay as they were.
void TestBalanceWindows::refusesDaysItCannotShow()
{
    QFETCH(QString, days);
    QFETCH(bool, viewedBefore);
    QFETCH(QString, message);
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday));
    WindowTest::write(f, FoodDay::kJournalFileName, kFood);
    frmCalDate *w = open(f);
    QVERIFY(w);
    // Viewing two days first gives values, colours and a picture that the refused request must
    // leave alone.
    if (viewedBefore) {
        typeDays(w, "2");
        WindowTest::click(w, "lblEnter");
    }
    QStringList before;
    for (const QString &name : kValueLabels)
        before << text(w, name);
    // The picture is kept whole so any redraw at all, even an identical-looking one, is compared
    // pixel for pixel.
    const QImage picture = control<PictureBox>(w, "Picture1")->grab().toImage();

    if (!days.isNull())
        typeDays(w, days);
    WindowTest::click(w, "lblEnter");

    // takeMessages empties the list, and exactly one message, the expected one, must have been
    // raised.
    QCOMPARE(f.takeMessages(), QStringList{message});
    for (qsizetype i = 0; i < kValueLabels.size(); ++i) {
        QCOMPARE(text(w, kValueLabels[i]), before[i]);
        // Backgrounds are filled only once a result has been shown, so the fill must match
        // viewedBefore.
        QCOMPARE(control<QLabel>(w, kValueLabels[i])->autoFillBackground(), viewedBefore);
    }
    QCOMPARE(control<PictureBox>(w, "Picture1")->grab().toImage(), picture);
}

// Every calendar click writes the sentence, with the number of days
// chosen last that could be viewed, or the first offered before any was.
void TestBalanceWindows::calendarSentenceShowsTheDaysChosen()
{
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday));
    frmCalDate *w = open(f);
    QVERIFY(w);
    // The sentence is expected to show the number of days, whatever day was clicked.
    const auto sentence = [](int days) {
        return QStringLiteral("By the two dates above you wish to view your result for the last %1 days.").arg(days);
    };
    // The box still shows its design text.
    QVERIFY(WindowTest::clickDay(calendar(w), 15));
    QCOMPARE(control<QCalendarWidget>(w, "DTPicker1")->selectedDate(), QDate(2026, 12, 15));
    // With nothing chosen yet, the sentence uses 1, the first number offered.
    QCOMPARE(text(w, "lblSelection"), sentence(1));

    typeDays(w, "14");
    QVERIFY(WindowTest::clickDay(calendar(w), 16));
    QCOMPARE(text(w, "lblSelection"), sentence(14));
    // The sentence follows the number.
    typeDays(w, "30");
    // Typing alone rewrites the sentence; no calendar click is needed.
    QCOMPARE(text(w, "lblSelection"), sentence(30));
    // A number that cannot be viewed leaves the last one that could.
    for (const QString &typed : {QStringLiteral("a week"), QStringLiteral("0"), QStringLiteral("-5"), QString()}) {
        typeDays(w, typed);
        QVERIFY(WindowTest::clickDay(calendar(w), 17));
        QCOMPARE(text(w, "lblSelection"), sentence(30));
    }
    // Chosen from the list with the keys.
    QVERIFY(WindowTest::chooseByKeys(control<QComboBox>(w, "cboLastDay"), QStringLiteral("7")));
    QCOMPARE(text(w, "lblSelection"), sentence(7));
}

namespace {

// The value pairs and legend names of the food pie chart, in the order
// Meat, Milk, Grains, Other, Fruits & Veg's.
const QStringList kPieValues{"Label1(0)", "Label3(0)", "Label5(0)", "Label7(0)", "Label9(0)"};
// Shares sit in the "(1)" label beside each value, in the same order as kPieValues.
const QStringList kPieShares{"Label1(1)", "Label3(1)", "Label5(1)", "Label7(1)", "Label9(1)"};
const QStringList kPieLegend{"Label2", "Label4", "Label6", "Label8", "Label10"};

// Builds one journal line for 15 December with a fixed food name. Calories and servings are passed
// as text exactly as written.
QByteArray food(const char *category, const char *calories, const char *servings)
{
    return FoodDay::line(QStringLiteral("15-Dec-26"), QString::fromLatin1(category), QStringLiteral("A food"),
                         QString::fromLatin1(calories), QString::fromLatin1(servings));
}

frmFoodPieChart *openPie(ShellFixture &f)
{
    if (!f.trigger(QStringLiteral("itmFoodPieChart")))
        return nullptr;
    return f.windowAs<frmFoodPieChart>(frmFoodPieChart::kName);
}

// Reads the label texts in the order the names are given, so the result compares directly with an
// expected list.
QStringList texts(QWidget *w, const QStringList &names)
{
    QStringList out;
    for (const QString &name : names)
        out << text(w, name);
    return out;
}

// Pixels of the picture in the colour.
int pixelsOf(QWidget *w, const QColor &colour)
{
    // Counts exact colour matches over the shown picture, so anti-aliased edge pixels in nearby
    // shades are not counted.
    const QImage image = control<PictureBox>(w, "Picture1")->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

// A metabolic adjustment of -10 x the weight: a metabolism of 0, and
// nothing drawn for it, outside the pie or in it.
void TestBalanceWindows::noMetabolismDrawsNoSpike()
{
    // A metabolic adjustment of -1600 cancels 10 × 160 per day, leaving a metabolism of 0.
    ShellFixture f({registerBalanceWindows},
                   WindowTest::on(kToday, {{SettingKeys::PersonalInformation, SettingKeys::Weight, "160"},
                                           {SettingKeys::PersonalInformation, SettingKeys::Met, "-1600"}}));
    WindowTest::write(f, FoodDay::kJournalFileName, kFood);
    WindowTest::write(f, kExercise, kWorkouts);
    frmCalDate *w = open(f);
    QVERIFY(w);
    WindowTest::moveDay(calendar(w), Qt::Key_Left, 6);
    typeDays(w, "7");
    WindowTest::click(w, "lblEnter");
    QVERIFY(f.messages().isEmpty());
    // The shares are worked on 600 + 182 = 782, so 600 / 782 gives 76.73% and 182 / 782 gives
    // 23.27%.
    QCOMPARE(texts(w, kValueLabels), (QStringList{"600", "76.73%", "0", "0.00%", "182", "23.27%"}));

    const QImage pie = control<PictureBox>(w, "Picture1")->grab().toImage();
    // The bare chart background, drawn alone, is what the pie must match outside its own disc.
    ImageSurface background(pie.size());
    PieChart::drawBackground(background);
    QCOMPARE(background.image().size(), pie.size());
    // The chart is laid out on 500 units each way, so every centre and the rim are scaled to the
    // picture's pixel size.
    const double sx = pie.width() / 500.0, sy = pie.height() / 500.0;
    // One centre for the top of the pie, plus one for each side layer stepped down from
    // kSideCentre. Pixels near any of them may change.
    QList<QPointF> centres{{PieChart::kTopCentre * sx, PieChart::kTopCentre * sy}};
    for (int layer = 0; layer < PieChart::kSideLayers; ++layer) {
        const double at = PieChart::kSideCentre + layer * PieChart::kSideStep;
        centres << QPointF(at * sx, at * sy);
    }
    // Lists the pixels more than the scaled rim plus 3 from every centre that differ from the
    // background. The first ten go into the failure text.
    const QStringList outside = Pixels::changedOutside(pie, background.image(), centres, PieChart::kRim * sx + 3);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 10).join(u' ')));
    // No green of the metabolism's side or top anywhere.
    QCOMPARE(Pixels::colourBox(pie, QColor(0, 115, 0)), QRect());
}

void TestBalanceWindows::pieChartOpensOnToday()
{
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday));
    frmFoodPieChart *w = openPie(f);
    QVERIFY(w);
    // Opening the pie chart checks no menu item, unlike the caloric balance window.
    QVERIFY(f.checkedItems().isEmpty());
    QCOMPARE(w->windowTitle(), frmFoodPieChart::kCaption);
    QCOMPARE(w->widthTwips(), 9360);
    QCOMPARE(control<QCalendarWidget>(w, "DTPicker1")->selectedDate(), kToday);
    QCOMPARE(text(w, "lblStart"), QString("Select Date"));
    for (const QString &name : kPieValues + kPieShares) {
        QVERIFY2(!control<QLabel>(w, name)->autoFillBackground(), qPrintable(name));
        QVERIFY(text(w, name).isEmpty());
    }
    for (const QString &name : kPieLegend)
        QVERIFY(text(w, name).isEmpty());
    // The value labels carry the caloric balance's tips until the first result.
    QCOMPARE(control<QLabel>(w, "Label1(0)")->toolTip(), QString("Calories Intaken"));
    QCOMPARE(control<QLabel>(w, "Label5(1)")->toolTip(),
             QString("Percent of Calories burnned throught excercise from total calories consumed and burnned"));
}

// A day picked with the mouse, then View Information.
void TestBalanceWindows::pieChartShowsTheDayChosen()
{
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday));
    WindowTest::write(f, FoodDay::fileName(QDate(2026, 12, 15)),
                      food("Milk", "90", "2") + food("Grain", "45", "1.5") + food("Grain", "45", "1.5")
                          + food("Veg&Fruits", "70", "1"));
    frmFoodPieChart *w = openPie(f);
    QVERIFY(w);
    QVERIFY(WindowTest::clickDay(calendar(w), 15));
    WindowTest::click(w, "lblEnter");

    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'\n')));
    // The Veg&Fruits line counts toward no value, so the shares come from 180 + 135 = 315: 180 /
    // 315 gives 57.14%.
    QCOMPARE(texts(w, kPieValues), (QStringList{"0", "180", "135", "0", "0"}));
    QCOMPARE(texts(w, kPieShares), (QStringList{"0.00%", "57.14%", "42.86%", "0.00%", "0.00%"}));
    QCOMPARE(texts(w, kPieLegend), (QStringList{"Meat", "Milk", "Grains", "Other", "Fruits & Veg's"}));
    QCOMPARE(shownBack(w, "Label1(0)"), QColor(200, 0, 0));
    QCOMPARE(shownBack(w, "Label3(1)"), QColor(0, 200, 0));
    QCOMPARE(shownBack(w, "Label5(0)"), QColor(0, 200, 250));
    QCOMPARE(shownBack(w, "Label7(1)"), QColor(190, 217, 43));
    QCOMPARE(shownBack(w, "Label9(0)"), QColor(128, 0, 255));
    QCOMPARE(control<QLabel>(w, "Label9(0)")->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(control<QLabel>(w, "Label7(0)")->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Once a result shows, the tips change to those of the pie chart.
    QCOMPARE(control<QLabel>(w, "Label7(0)")->toolTip(), QString("Total Calories"));
    QCOMPARE(control<QLabel>(w, "Label3(1)")->toolTip(), QString("Percent of Selected Day's Calories"));
    const QRect outline = outlineOf(w);
    QVERIFY(!outline.isEmpty());
    QVERIFY(qAbs(outline.width() - outline.height()) <= 2);

    // 1 of 32 calories is 3.125 %: a tie, shown rounded up.
    WindowTest::write(f, FoodDay::fileName(QDate(2026, 12, 16)), food("Milk", "1", "1") + food("Grain", "31", "1"));
    QVERIFY(WindowTest::clickDay(calendar(w), 16));
    WindowTest::click(w, "lblEnter");
    // 31 of 32 is 96.875%, another tie, which also rounds up to 96.88%.
    QCOMPARE(texts(w, kPieShares), (QStringList{"0.00%", "3.13%", "96.88%", "0.00%", "0.00%"}));
}

// An empty day after a day with food: zeros, no wedge, the sentence in
// white, readable within the picture.
void TestBalanceWindows::pieChartOfADayWithoutFood()
{
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday));
    WindowTest::write(f, FoodDay::fileName(QDate(2026, 12, 15)), food("Meat", "300", "1"));
    // An empty file for 16 December, beside no file at all for 17 December, so both ways of having
    // no food are covered.
    WindowTest::write(f, FoodDay::fileName(QDate(2026, 12, 16)), QByteArray());
    frmFoodPieChart *w = openPie(f);
    QVERIFY(w);
    QVERIFY(WindowTest::clickDay(calendar(w), 15));
    WindowTest::click(w, "lblEnter");
    // The day with food is viewed first, so the empty days must clear values and wedges already
    // drawn.
    QCOMPARE(text(w, "Label1(0)"), QString("300"));

    for (const int day : {16, 17}) { // an emptied day, a day without a file
        QVERIFY(WindowTest::clickDay(calendar(w), day));
        WindowTest::click(w, "lblEnter");
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(texts(w, kPieValues), (QStringList{"0", "0", "0", "0", "0"}));
        QCOMPARE(texts(w, kPieShares), (QStringList{"0.00%", "0.00%", "0.00%", "0.00%", "0.00%"}));
        // No black outline means no pie was drawn.
        QCOMPARE(outlineOf(w), QRect());
        // More than 50 white pixels show the no-food sentence was drawn in white within the
        // picture.
        QVERIFY(pixelsOf(w, Qt::white) > 50);
    }
    // The sentence ends inside the picture in the picture's own font.
    ImageSurface &surface = control<PictureBox>(w, "Picture1")->surface();
    // The sentence starts 50 units in, and its width in the picture's font must end before the
    // 500-unit edge.
    QVERIFY2(50 + surface.textWidth(mFoodPieChart::kNoFood) < 500,
             qPrintable(QString::number(surface.textWidth(mFoodPieChart::kNoFood))));
}

// Every caption and result of both windows shows whole in its label, in
// the common font.
void TestBalanceWindows::captionsFit()
{
    ShellFixture f({registerBalanceWindows}, WindowTest::on(kToday, weighing("160")));
    WindowTest::write(f, FoodDay::kJournalFileName, kFood);
    WindowTest::write(f, kExercise, kWorkouts);
    // Today's Fruit and Other lines give the pie chart values to show when its calendar stays on
    // today.
    WindowTest::write(f, FoodDay::fileName(kToday), food("Fruit", "95", "2") + food("Other", "235", "1"));
    // Both windows are checked in turn, each with the result it shows after View Information.
    for (const char *item : {"itmCalories", "itmFoodPieChart"}) {
        QVERIFY(f.trigger(QString::fromLatin1(item)));
        WorkingWindow *w = f.openWindow();
        QVERIFY(w);
        // Only the caloric balance window has the days box. It views 120 days up to 1 December,
        // which gives it the longest numbers.
        if (w->findChild<QComboBox *>(QStringLiteral("cboLastDay"))) {
            typeDays(w, "120");
            QVERIFY(WindowTest::clickDay(calendar(w), 1));
        }
        WindowTest::click(w, "lblEnter");
        QVERIFY(f.messages().isEmpty());
        // Misfits are texts that do not show whole in their labels. Each one is described in the
        // failure output.
        const QList<TextFit::Misfit> misfits = TextFit::misfits(w);
        QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(w->objectName(), misfits).join(u'\n')));
        // Every caption within the window's client area too.
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (!l->text().trimmed().isEmpty())
                QVERIFY2(w->rect().contains(l->geometry()), qPrintable(l->objectName()));
        }
    }
}

PULSAR_TEST_MAIN(TestBalanceWindows)
#include "tst_balancewindows.moc"
