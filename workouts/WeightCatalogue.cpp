/*
 * Reads, writes and searches the weight-training catalogue, and turns its sets field into a count
 * of (weight, repetitions) pairs. readRecord reads one four-field record, and parse, read and
 * readUpToDamage run it over a whole file. line writes one record back. find, containsName and
 * ofGroup search an already parsed list. Group codes are always derived from groups(), so the two
 * never disagree.
 */
#include "WeightCatalogue.h"

#include "ExerciseLogName.h"

#include "common/RecordList.h"

#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordWriter.h"

#include <cmath>

const QString WeightCatalogue::kFileName = QStringLiteral("ExerciseDescription.txt");

// Delegating keeps one counting rule for every holder of a record.
qint16 WeightExercise::setCount() const
{
    return WeightCatalogue::setCount(sets);
}

const QStringList &WeightCatalogue::groups()
{
    static const QStringList names = {QStringLiteral("Biceps"), QStringLiteral("Triceps"),
                                      QStringLiteral("Shoulders"), QStringLiteral("Back"),
                                      QStringLiteral("Chest"), QStringLiteral("Legs")};
    return names;
}

QStringList WeightCatalogue::codes()
{
    QStringList out;
    // Codes come out in the same order as groups().
    for (const QString &g : groups())
        out.append(codeOf(g));
    return out;
}

bool WeightCatalogue::isGroupCode(const QString &code)
{
    // The code list is rebuilt on each call. The match is exact and case-sensitive, so "bi" is not
    // a code.
    return codes().contains(code);
}

QString WeightCatalogue::codeOf(const QString &group)
{
    // A group shorter than two characters gives fewer characters.
    return group.left(2);
}

qint16 WeightCatalogue::setCount(const QString &stored)
{
    const auto v = NumberText::parse(stored);
    if (!v)
        return kMostSets;
    // Examples: "4.4" rounds to 4 and stands; "4.6" rounds to 5, which falls outside 1 to 4 and so
    // also gives kMostSets; "0.4" rounds to 0 and so counts as 5.
    const double whole = NumberText::roundHalfEven(*v);
    if (whole >= 1 && whole <= 4)
        return qint16(whole);
    return kMostSets;
}

std::optional<qint16> WeightCatalogue::setsFromBox(const QString &text)
{
    const auto v = NumberText::typed(text);
    if (!v)
        return std::nullopt;
    // Flooring differs from setCount's rounding. "4.9" gives 4 here, while setCount("4.9") gives
    // 5; "5.5" floors to 5 and passes; "0.9" floors to 0 and is refused.
    const double whole = std::floor(*v);
    if (whole < 1 || whole > kMostSets)
        return std::nullopt;
    return qint16(whole);
}

QString WeightCatalogue::path(const QString &dataFolder)
{
    return RecordFile::path(dataFolder, kFileName);
}

WeightExercise WeightCatalogue::readRecord(RecordReader &r)
{
    WeightExercise e;
    // The code and name are read first, with the reader's file name passed along for messages.
    ExerciseLogName::readCodeAndName(r, e, r.fileName());
    e.description = r.readText();
    // The field is always kept as text, never converted to a number at read time.
    e.sets = r.readText(); // a bare 3 gives its characters too
    return e;
}

QList<WeightExercise> WeightCatalogue::parse(const QByteArray &bytes, const QString &fileName,
                                             bool *complete)
{
    return readRecords<WeightExercise>(bytes, fileName, readRecord, complete);
}

QList<WeightExercise> WeightCatalogue::read(const QString &dataFolder)
{
    const QString p = path(dataFolder);
    return parse(RecordFile::read(p), p);
}

QList<WeightExercise> WeightCatalogue::readUpToDamage(const QString &dataFolder,
                                                     std::optional<RecordFileError> &damage)
{
    const QByteArray bytes = RecordFile::read(path(dataFolder));
    // The file name given for messages is kFileName, not the full path that read() passes.
    return readAsFarAsWhole([&](bool *complete) { return parse(bytes, kFileName, complete); }, damage);
}

QByteArray WeightCatalogue::line(const WeightExercise &e, SetsAs setsAs)
{
    // Number writes setCount(), so a stored "7" is written back as 5; Text writes the stored
    // characters unchanged.
    const RecordValue sets = setsAs == SetsAs::Number ? RecordValue::whole(e.setCount())
                                                      : RecordValue::text(e.sets);
    return RecordWriter::line({RecordValue::text(e.code), RecordValue::text(e.name),
                               RecordValue::text(e.description), sets});
}

std::optional<WeightExercise> WeightCatalogue::find(const QList<WeightExercise> &exercises,
                                                    const QString &code, const QString &name)
{
    for (const WeightExercise &e : exercises) {
        // Both fields are compared exactly, and the first match wins when several records share
        // them.
        if (e.code == code && e.name == name)
            return e;
    }
    return std::nullopt;
}

bool WeightCatalogue::containsName(const QList<WeightExercise> &exercises, const QString &name)
{
    for (const WeightExercise &e : exercises) {
        if (e.name == name)
            return true;
    }
    return false;
}

QList<WeightExercise> WeightCatalogue::ofGroup(const QList<WeightExercise> &exercises,
                                               const QString &code)
{
    QList<WeightExercise> out;
    for (const WeightExercise &e : exercises) {
        if (e.code == code)
            out.append(e);
    }
    return out;
}
