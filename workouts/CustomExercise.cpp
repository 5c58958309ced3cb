/*
 * Adds a weight-training exercise of the user's own. The name, description, muscle group and set
 * count are checked first. One FileBatch then appends the exercise to the weight catalogue,
 * creates its empty log, appends a factor pair with the fixed custom weight factor and commits.
 * Each refusal, and any RecordFileError from the files, comes back as the Outcome's message; an
 * empty Outcome means the exercise was added.
 */
#include "CustomExercise.h"

#include "CalorieFactors.h"
#include "ExerciseLogName.h"
#include "common/FileBatch.h"
#include "common/RecordList.h"
#include "WeightCatalogue.h"

#include "common/NumberText.h"
#include "common/RecordFileError.h"

const QString CustomExercise::kNamePrompt = QStringLiteral("Enter Exercise Name");
const QString CustomExercise::kNoName =
    QStringLiteral("You must enter a name for the exercise you have picked.");
const QString CustomExercise::kAdded = QStringLiteral("Your Custom Excercise Has Been Added");
const QString CustomExercise::kBadName =
    QStringLiteral("The name of the exercise may not hold a double quote, a slash, a backslash or a "
                   "control character.");
const QString CustomExercise::kBadText =
    QStringLiteral("The description of the exercise may not hold a double quote or a control character.");
const QString CustomExercise::kBadSets =
    QStringLiteral("The number of sets must be a whole number from 1 to 5.");
const QString CustomExercise::kBadGroup =
    QStringLiteral("The muscle category must be one of Biceps, Triceps, Shoulders, Back, Chest and Legs.");

CustomExercise::Outcome CustomExercise::add(const QString &dataFolder, const Input &input)
{
    // The untouched prompt counts as no name, and so does a name of white space only.
    if (input.name == kNamePrompt || input.name.trimmed().isEmpty())
        return {kNoName};
    if (!ExerciseLogName::usableName(input.name))
        return {kBadName};
    if (!ExerciseLogName::usableText(input.description))
        return {kBadText};
    if (!WeightCatalogue::groups().contains(input.group))
        return {kBadGroup};
    const auto sets = WeightCatalogue::setsFromBox(input.sets);
    if (!sets)
        return {kBadSets};

    const QString name = input.name.trimmed();
    // The exercise carries the trimmed name and its group's code, and the length check below uses
    // the same name and code, so the log's file name is the one that was checked.
    const WeightExercise exercise{WeightCatalogue::codeOf(input.group), name, input.description,
                                  NumberText::whole(*sets)};
    if (!ExerciseLogName::fitsFileName(dataFolder, exercise.code, exercise.name))
        return {ExerciseLogName::kTooLong};
    const QString cataloguePath = WeightCatalogue::path(dataFolder);
    const QString factorPath = CalorieFactors::path(dataFolder);
    FileBatch batch;
    try {
        const QList<WeightExercise> catalogue =
            WeightCatalogue::parse(batch.read(cataloguePath), cataloguePath);
        if (WeightCatalogue::containsName(catalogue, name))
            return {ExerciseLogName::alreadyCreated(name)};
        // The parsed pairs are not kept: the parse makes a factors file that cannot be read fail
        // here, before anything is staged.
        CalorieFactors::parse(batch.read(factorPath), factorPath);

        batch.write(cataloguePath, appendRecords(batch.read(cataloguePath),
                                                 WeightCatalogue::line(exercise, WeightCatalogue::SetsAs::Number),
                                                 cataloguePath, WeightCatalogue::readRecord));
        batch.create(ExerciseLogName::path(dataFolder, exercise.code, exercise.name));
        batch.write(factorPath, appendRecords(batch.read(factorPath),
                                              CalorieFactors::line(name, CalorieFactors::kCustomWeightFactor), factorPath,
                                              CalorieFactors::readRecord));
        // The catalogue, the new log and the factor pair are committed together.
        batch.commit();
    } catch (const RecordFileError &e) {
        return {e.message()};
    }
    return {};
}
