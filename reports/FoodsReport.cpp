/*
 * Builds the Foods report for one chosen day. read collects the day's food records from the data
 * folder into a Day, holding a running calorie sum for each date group and the day's total, and
 * both page and printout draw from it. page lays out one screen page of at most kPerPage rows
 * under fixed headings, with a group total line where the date changes and the day's total at the
 * foot. printout lays out every row on paper under a dated title. Each call reads the files
 * afresh, and a day with no foods yields a message instead of rows.
 */
#include "FoodsReport.h"

#include "common/DateText.h"
#include "common/NumberText.h"

const QString FoodsReport::kNoFoodsToday = QStringLiteral("No foods have been entered in for this day.");
const QString FoodsReport::kNoFoodsMonth = QStringLiteral("No foods have been entered in this month.");

namespace {

// Seven underscores, drawn as the rule above the day's total on screen and on paper.
const QString kRule(7, u'_');

// The message of a day without a food to show: the file's problem when it
// has one, else the sentence for the page or the printout.
QString nothingToShow(const FoodsReport::Day &day, bool firstPage)
{
    // A reading problem wins over the no-foods sentence, so a damaged file is reported rather than
    // shown as an empty day.
    if (!day.problem.isEmpty())
        return day.problem;
    return firstPage ? FoodsReport::kNoFoodsToday : FoodsReport::kNoFoodsMonth;
}

} // namespace

FoodsReport::Day FoodsReport::read(const QString &dataFolder, const QDate &date)
{
    // An invalid date returns an empty Day with no problem, which page and printout then show as
    // the no-foods sentence.
    Day day;
    if (!date.isValid())
        return day;
    // The callback sees each record in turn; a record for which it returns false is not appended,
    // and each accepted one is appended to foods and groupSoFar together, so both lists keep the
    // same length and index.
    day.problem = FoodDay::sum(dataFolder, date, [&day](const FoodDayRecord &food) {
        const double eaten = food.eaten();
        // Whole numbers already (halves to even): they fit as they stand.
        if (!NumberText::whole32(eaten) || !NumberText::whole32(day.total + eaten))
            return false;
        // A group runs only while the previously accepted record has this date: products 100 and
        // 50 on one date, then 30 on the next, give groupSoFar 100, 150, 30.
        const bool sameGroup = !day.foods.isEmpty() && day.foods.last().date == food.date;
        // The group's line adds the calories as the rows above it show them.
        day.groupSoFar.append((sameGroup ? day.groupSoFar.last() : 0) + food.product());
        day.foods.append(food);
        day.total += eaten;
        return true;
    });
    return day;
}

// The title and column headings come first, so even an empty day's page shows them above its
// message.
ReportPage FoodsReport::page(const ReportInput &input, int page, PageWay way) const
{
    ReportPage out;
    ColumnPage &p = out.page;
    p.size(10).bold(true).underline(true);
    p.size(12).text(50, QStringLiteral("Foods Eaten")).lineEnd();
    p.size(10).twoEmptyLines();
    p.size(10).bold(true).underline(true);
    p.text(5, QStringLiteral("Date Consumed"))
        .text(30, QStringLiteral("Category"))
        .text(50, QStringLiteral("Food"))
        .text(90, QStringLiteral("Servings"))
        .text(105, QStringLiteral("Calories"))
        .lineEnd();

    const Day day = read(input.dataFolder, input.choice.day);
    if (day.foods.isEmpty()) {
        out.message = nothingToShow(day, way == PageWay::Opening);
        return out;
    }

    // The page count is the ceiling of foods over kPerPage, capped at kMostPages: were kPerPage
    // 10, 25 foods would give (25 + 9) / 10 = 3.
    out.pages = int(qMin<qsizetype>((day.foods.size() + kPerPage - 1) / kPerPage, ReportFamilies::kMostPages));
    p.size(10).bold(false).underline(false);
    const int dateColumn = way == PageWay::Opening ? 10 : 13;
    // A page below 1 is drawn as page 1; a page past the data gives first >= end, so no rows are
    // drawn but the day's total still is.
    const qsizetype first = qsizetype(kPerPage) * (qMax(page, 1) - 1);
    const qsizetype end = qMin(qsizetype(kPerPage) * qMax(page, 1), day.foods.size());
    for (qsizetype i = first; i < end; ++i) {
        const FoodDayRecord &food = day.foods[i];
        // Only the day's first row opens with blank lines and a date; the first row of a later
        // page that continues the previous page's date gets no date of its own.
        if (i == 0) {
            p.twoEmptyLines();
            p.text(dateColumn, food.date);
        } else if (food.date != day.foods[i - 1].date) {
            // The whole of the group before, on this page or earlier ones.
            p.text(100, QStringLiteral("Total for ") + day.foods[i - 1].date).number(130, day.groupSoFar[i - 1]);
            p.lineEnd().twoEmptyLines();
            p.text(dateColumn, food.date);
        }
        p.text(38, food.category).text(60, food.food).text(110, food.servings).number(130, food.product());
        p.lineEnd();
    }

    // The whole day's total on every page.
    p.size(11).text(105, kRule).lineEnd();
    p.text(95, QStringLiteral("Total")).number(108, day.total).lineEnd();
    // A partly read day still shows its rows, and the problem comes as the page's message.
    out.message = day.problem;
    return out;
}

// Lays the whole day out in one ColumnPage, without paging or group totals, and leaves page breaks
// to the printer.
ReportPrintout FoodsReport::printout(const ReportInput &input) const
{
    const Day day = read(input.dataFolder, input.choice.day);
    ReportPrintout out;
    // Nothing to print: no job is started.
    if (day.foods.isEmpty()) {
        out.print = false;
        out.message = nothingToShow(day, false);
        return out;
    }

    ColumnPage &p = out.pages;
    p.fontName(ReportFamilies::kPaperFont).colour(Qt::black).bold(true).underline(true);
    p.twoEmptyLines();
    // The title carries the chosen day in its long form.
    p.size(14).text(25, QStringLiteral("Foods Eaten on ") + DateText::longDate(input.choice.day)).lineEnd();
    p.size(10).twoEmptyLines().twoEmptyLines();
    p.size(10).bold(true).underline(true);
    p.text(5, QStringLiteral("Category"))
        .text(25, QStringLiteral("Food"))
        .text(73, QStringLiteral("Servings"))
        .text(93, QStringLiteral("Calories"))
        .lineEnd();
    p.twoEmptyLines();

    p.size(10).bold(false).underline(false);
    for (const FoodDayRecord &food : day.foods) {
        p.text(7, food.category).text(25, food.food).text(75, food.servings).number(95, food.product());
        p.lineEnd();
    }
    p.size(11).bold(true);
    // The rule and the total line stay on one printed page, so the total is never parted from its
    // rule.
    p.keepTogether();
    p.text(86, kRule).lineEnd();
    p.text(68, QStringLiteral("Total")).number(86, day.total).lineEnd();
    p.endKeep();
    out.message = day.problem;
    return out;
}
