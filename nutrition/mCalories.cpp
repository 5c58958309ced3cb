/*
 * Computes a caloric balance over a period of days and draws it as a three-wedge pie. Intake and
 * exercise calories are summed from two journals, and metabolism is estimated from the stored body
 * weight and MET. CaloricBalance gathers these figures and collects read problems instead of
 * failing. shares and pieParts turn a Balance into fractions and wedges, and DrawCaloricBalance
 * draws the pie only when some share is positive. daysOf checks a typed number of days.
 */
#include "mCalories.h"

#include "FoodDay.h"

#include "common/BodyWeight.h"
#include "common/DrawingSurface.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "profile/WeightGoal.h"
#include "workouts/CalorieJournal.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace mCalories {

namespace {

// A wedge too small to see is drawn this large.
constexpr double kLeastWedge = 15;

// The sum of a journal's calories from `start` to `end`, each record as a
// whole number (halves to even) of 32 bits; one that cannot be read is
// passed over and named in `problems`. The journal stands newest first, so
// only the records of the period are read (CalorieJournal::sumPeriod).
template <typename Sum>
Sum journalSum(const QString &dataFolder, const QString &fileName, const QDate &start, const QDate &end,
               QStringList &problems)
{
    const QString path = RecordFile::path(dataFolder, fileName);
    try {
        const CalorieJournal::PeriodSum period = CalorieJournal::sumPeriod(path, start, end);
        if (period.damage)
            problems.append(period.damage->message()
                            + QStringLiteral(" The records that could not be read are left out."));
        // Intake is summed as qint64 and exercise as double; each journal's total is cast to that
        // type.
        return Sum(period.calories);
    } catch (const RecordFileError &e) {
        problems.append(e.message());
        // A journal that cannot be opened counts as 0 calories, and its problem is kept.
        return 0;
    }
}

} // namespace

QStringList dayChoices()
{
    return {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),
            QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("14"),
            QStringLiteral("21"), QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("90"),
            QStringLiteral("120")};
}

Days daysOf(const QString &text)
{
    const auto v = NumberText::typed(text);
    // "7" gives 7 days. "7.5", "0", "abc" and infinity give 0 days with kChooseDays, and a number
    // above kMostDays gives kTooGreat.
    if (!v || !std::isfinite(*v) || *v != std::floor(*v) || *v < 1)
        return {0, kChooseDays};
    if (*v > kMostDays)
        return {0, kTooGreat};
    return {int(*v), QString()};
}

qint64 metabolism(double weight, double met, int days)
{
    // A weight of 150, a MET of 300 and 3 days give (1500 + 300) × 3 = 5400, rounded half to even.
    return qint64(NumberText::roundHalfEven((10 * weight + met) * days));
}

qint64 metabolism(const Settings &settings, int days)
{
    return metabolism(BodyWeight::pounds(settings), WeightGoal::storedMet(settings), days);
}

Balance CaloricBalance(const QString &dataFolder, const Settings &settings, const QDate &start, int days)
{
    Balance b;
    b.start = start;
    b.days = days;
    // The end day is inclusive: a start of the 1st with 7 days ends on the 7th.
    b.end = start.addDays(days - 1);
    b.intake = journalSum<qint64>(dataFolder, FoodDay::kJournalFileName, b.start, b.end, b.problems);
    b.exercise = journalSum<double>(dataFolder, CalorieJournal::kExerciseFileName, b.start, b.end, b.problems);
    b.metabolism = metabolism(settings, days);
    return b;
}

Shares shares(const Balance &balance)
{
    // Negative figures count as zero; if all three are zero, an empty Shares is returned.
    const double intake = std::max<double>(balance.intake, 0);
    const double metabolism = std::max<double>(balance.metabolism, 0);
    const double exercise = std::max(balance.exercise, 0.0);
    const double total = intake + metabolism + exercise;
    if (total <= 0)
        return {};
    return {intake / total, metabolism / total, exercise / total};
}

QList<PieChart::Part> pieParts(const Balance &balance)
{
    using PieChart::Component;
    // Intake and exercise of zero or less still get a wedge of kLeastWedge, but metabolism does
    // not. Intake 0, exercise 0 and metabolism 2000 give wedges of 15, 15 and 2000.
    const auto visible = [](double v) { return v > 0 ? v : kLeastWedge; };
    return {
        {visible(double(balance.intake)), QColor(115, 0, 0),
         {Component::shaded(255, 115), Component::fixed(0), Component::fixed(0)}, 1},
        {visible(balance.exercise), QColor(0, 115, 250),
         {Component::fixed(0), Component::shaded(255, 115), Component::fixed(250)}, 1},
        {std::max<double>(double(balance.metabolism), 0), QColor(0, 115, 0),
         {Component::fixed(0), Component::shaded(255, 115), Component::fixed(0)}, 1},
    };
}

void DrawCaloricBalance(DrawingSurface &surface, const Balance &balance)
{
    PieChart::drawBackground(surface);
    const Shares s = shares(balance);
    // When every share is zero, only the background is drawn.
    if (s.intake + s.metabolism + s.exercise <= 0)
        return;
    const QList<PieChart::Part> parts = pieParts(balance);
    PieChart::drawPie(surface, parts, PieChart::total(parts));
}

QString valueText(double value)
{
    return NumberText::dbl(value);
}

} // namespace mCalories
