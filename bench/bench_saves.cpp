// The saves of the workout and profile windows, each the whole action of the
// window's button: every file read and checked, the new contents made, every
// file written atomically. Each save has its floor beside it (see
// BenchData::registerSave()).
#include "BenchData.h"

#include "profile/WeightHistory.h"
#include "workouts/AerobicCatalogue.h"
#include "workouts/AerobicWorkout.h"
#include "workouts/CalorieFactors.h"
#include "workouts/CalorieJournal.h"
#include "workouts/CustomAerobic.h"
#include "workouts/CustomExercise.h"
#include "workouts/ExerciseDeletion.h"
#include "workouts/ExerciseLogName.h"
#include "workouts/StandardAerobic.h"
#include "workouts/StandardExercises.h"
#include "workouts/WeightCatalogue.h"
#include "workouts/WeightWorkout.h"

#include <QFile>

namespace {

using namespace BenchData;

QString curlLog(int i)
{
    return ExerciseLogName::fileName(QStringLiteral("Bi"), QStringLiteral("Curl %1").arg(i));
}

QString runningLog()
{
    return ExerciseLogName::fileName(QStringLiteral("Ou"), QStringLiteral("Running"));
}

// A data folder of the workout windows at `scale`: the catalogues and the
// factors, seven five-set curls with their logs, the running log and the
// exercise-calorie journal.
void fillWorkoutFolder(const Folder &folder, int scale)
{
    folder.write(WeightCatalogue::kFileName, weightCatalogue(kCatalogueRecords * scale));
    folder.write(AerobicCatalogue::kFileName, aerobicCatalogue(kCatalogueRecords * scale));
    folder.write(CalorieFactors::kFileName, factors(kCatalogueRecords * scale));
    folder.write(CalorieJournal::kExerciseFileName, journal(kJournalRecords * scale));
    for (int i = 1; i <= 7; ++i)
        folder.write(curlLog(i), exerciseLog(kLogEntries * scale, 5));
    folder.write(runningLog(), aerobicLog(kLogEntries * scale));
}

// The profile window's Enter: a new weighing before every record of the
// history.
Save weighing(Folder &folder, int scale)
{
    folder.write(WeightHistory::kFileName, history(kHistoryRecords * scale));
    return {{WeightHistory::kFileName}, [path = folder.path()] {
                WeightHistory(path).addFirst(kNewest, 40, 160, 70);
                return QString();
            }};
}

// The weight-training entry window's Enter with all seven rows filled, five
// sets each: seven logs and the journal rewritten.
Save weightWorkout(Folder &folder, int scale)
{
    fillWorkoutFolder(folder, scale);
    QList<WeightWorkout::Row> rows;
    QStringList files{CalorieJournal::kExerciseFileName};
    for (int i = 1; i <= 7; ++i) {
        rows.append({QStringLiteral("Bi"), QStringLiteral("Curl %1").arg(i),
                     {QStringLiteral("100"), QStringLiteral("105"), QStringLiteral("110"), QStringLiteral("115"),
                      QStringLiteral("120")},
                     {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7"),
                      QStringLiteral("6")}});
        files.append(curlLog(i));
    }
    return {files, [&folder, rows] {
                const WeightWorkout::Outcome o = WeightWorkout::save(folder.path(), folder.settings(), kNewest, rows);
                return o.ok() && o.saved.size() == 7 ? QString() : o.refusal;
            }};
}

// The aerobic entry window's Enter, a run of 75 minutes, 7 miles, hilly:
// the running log and the journal rewritten.
Save aerobicWorkout(Folder &folder, int scale)
{
    fillWorkoutFolder(folder, scale);
    AerobicWorkout::Boxes boxes;
    boxes.hours = QStringLiteral("1");
    boxes.minutes = QStringLiteral("15");
    boxes.distance = QStringLiteral("7");
    boxes.terrain = QStringLiteral("Hilly ");
    return {{CalorieJournal::kExerciseFileName, runningLog()}, [&folder, boxes] {
                return AerobicWorkout::save(folder.path(), folder.settings(), QStringLiteral("Ou"),
                                            QStringLiteral("Running"), kNewest, boxes)
                    .refusal;
            }};
}

// One record into the middle of the journal: read, every record checked,
// the whole file written.
Save journalInsertion(Folder &folder, int scale)
{
    const int records = kJournalRecords * scale;
    folder.write(CalorieJournal::kExerciseFileName, journal(records));
    return {{CalorieJournal::kExerciseFileName},
            [path = folder.file(CalorieJournal::kExerciseFileName), middle = journalDate(records, records / 2)] {
                CalorieJournal::insert(path, middle, 142.5f);
                return QString();
            }};
}

// The custom-exercise window's Create: the catalogue and the factors read
// and appended to, the new exercise's empty log made.
Save customExercise(Folder &folder, int scale)
{
    fillWorkoutFolder(folder, scale);
    const CustomExercise::Input input{QStringLiteral("Chest"), QStringLiteral("Cable Crossover"),
                                      QStringLiteral("Pull the handles together in front of the chest."),
                                      QStringLiteral("3")};
    return {{WeightCatalogue::kFileName, CalorieFactors::kFileName,
             ExerciseLogName::fileName(QStringLiteral("Ch"), input.name)},
            [path = folder.path(), input] { return CustomExercise::add(path, input).refusal; }};
}

// The custom-activity window's Create: the aerobic catalogue and the
// factors read and appended to, the new activity's empty log made.
Save customAerobic(Folder &folder, int scale)
{
    fillWorkoutFolder(folder, scale);
    CustomAerobic::Input input;
    input.name = QStringLiteral("Rowing Machine");
    input.code = QStringLiteral("In");
    input.distanceAndTime = true;
    input.timeOnly = false;
    input.calories = QStringLiteral("300");
    input.minutes = QStringLiteral("30");
    return {{AerobicCatalogue::kFileName, CalorieFactors::kFileName,
             ExerciseLogName::fileName(input.code, input.name)},
            [&folder, input] { return CustomAerobic::add(folder.path(), folder.settings(), input).refusal; }};
}

// The deletion window's Delete with the seven curls chosen: the catalogue
// rewritten without them and their seven logs removed.
Save exerciseDeletion(Folder &folder, int scale)
{
    fillWorkoutFolder(folder, scale);
    QList<ExerciseDeletion::Entry> chosen;
    QStringList files{WeightCatalogue::kFileName};
    for (int i = 1; i <= 7; ++i) {
        chosen.append({QStringLiteral("Bi"), QStringLiteral("Curl %1").arg(i)});
        files.append(curlLog(i));
    }
    return {files, [path = folder.path(), chosen] {
                return ExerciseDeletion::remove(path, ExerciseDeletion::Category::Weightlifting, chosen);
            }};
}

// The standard-exercise window's Create with three exercises ticked (one of
// the biceps, the triceps and the shoulders): the catalogue appended to
// with their descriptions from the shipped Exercise.txt, three empty logs
// made.
Save standardExercises(Folder &folder, int scale)
{
    fillWorkoutFolder(folder, scale);
    QFile texts(QStringLiteral(PULSAR_SOURCE_DATA_DIR "/") + StandardExercises::kTextFileName);
    if (!texts.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(texts.fileName()));
    folder.write(StandardExercises::kTextFileName, texts.readAll());
    QList<StandardExercises::Tick> ticks;
    QStringList files{WeightCatalogue::kFileName};
    for (int index : {0, 3, 6}) {
        ticks.append({index, QStringLiteral("3")});
        const StandardExercises::Standard &s = StandardExercises::all()[index];
        files.append(ExerciseLogName::fileName(s.code(), s.name));
    }
    return {files, [path = folder.path(), ticks] {
                const StandardExercises::InstallResult r = StandardExercises::install(path, ticks);
                return r.installed.size() == 3 ? QString() : QStringLiteral("not installed: %1").arg(r.refusal);
            }};
}

// The standard-activity window's Create with three activities ticked
// (biking, walking, swimming): the aerobic catalogue appended to, three
// empty logs made.
Save standardAerobic(Folder &folder, int scale)
{
    fillWorkoutFolder(folder, scale);
    const QList<int> ticked{1, 2, 22};
    QStringList files{AerobicCatalogue::kFileName};
    for (int index : ticked) {
        const AerobicActivity &a = StandardAerobic::activities()[index];
        files.append(ExerciseLogName::fileName(a.code, a.name));
    }
    return {files, [path = folder.path(), ticked] {
                const StandardAerobic::InstallResult r = StandardAerobic::install(path, ticked);
                return r.complete() ? QString() : QStringLiteral("not installed: %1%2").arg(r.duplicateName, r.error);
            }};
}

const bool kRegistered = [] {
    registerSave("Weighing", weighing);
    registerSave("WeightWorkout", weightWorkout);
    registerSave("AerobicWorkout", aerobicWorkout);
    registerSave("JournalInsertion", journalInsertion);
    registerSave("CustomExercise", customExercise);
    registerSave("CustomAerobic", customAerobic);
    registerSave("ExerciseDeletion", exerciseDeletion);
    registerSave("StandardExercises", standardExercises);
    registerSave("StandardAerobic", standardAerobic);
    return true;
}();

} // namespace
