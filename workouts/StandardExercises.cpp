/*
 * Lists eighteen standard weight exercises, three per muscle group, and installs the ticked ones
 * into the weight catalogue. Each installed exercise takes its description from the text file
 * named by kTextFileName. install filters and sorts the ticks, then reads both files. Only if new
 * lines were made does it stage the catalogue rewrite and one log per installed exercise in a
 * FileBatch and commit it. Names already present are reported as duplicates; a bad sets box or a
 * file error abandons the whole install with a refusal.
 */
#include "StandardExercises.h"

#include "ExerciseLogName.h"
#include "common/FileBatch.h"
#include "common/RecordList.h"
#include "WeightCatalogue.h"

#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"

#include <algorithm>

QString StandardExercises::Standard::code() const
{
    // The code is the group's first two letters, "Bi" for "Biceps".
    return WeightCatalogue::codeOf(group);
}

const QList<StandardExercises::Standard> &StandardExercises::all()
{
    // Tick indexes point into this list. Group names are spelled as in WeightCatalogue::groups(),
    // so code() yields a group code.
    static const QList<Standard> list = {
        {QStringLiteral("Biceps"), QStringLiteral("Barbell Curl")},
        {QStringLiteral("Biceps"), QStringLiteral("Dumbbell Biceps Curl")},
        {QStringLiteral("Biceps"), QStringLiteral("Staggered-Grip Pull-up")},
        {QStringLiteral("Triceps"), QStringLiteral("Triceps Pushdown")},
        {QStringLiteral("Triceps"), QStringLiteral("Seated Triceps Extension")},
        {QStringLiteral("Triceps"), QStringLiteral("Bench Triceps Pushup")},
        {QStringLiteral("Shoulders"), QStringLiteral("Barbell Upright Row")},
        {QStringLiteral("Shoulders"), QStringLiteral("Seated Dumbbell Press")},
        {QStringLiteral("Shoulders"), QStringLiteral("Shruggs")},
        {QStringLiteral("Back"), QStringLiteral("Seated Row")},
        {QStringLiteral("Back"), QStringLiteral("Lat PullDown")},
        {QStringLiteral("Back"), QStringLiteral("Seated Good Morning")},
        {QStringLiteral("Chest"), QStringLiteral("Bench Press")},
        {QStringLiteral("Chest"), QStringLiteral("Bench Pushup")},
        {QStringLiteral("Chest"), QStringLiteral("Dumbbell Fly")},
        {QStringLiteral("Legs"), QStringLiteral("Leg Curl")},
        {QStringLiteral("Legs"), QStringLiteral("Forward Dumbbell Lung")},
        {QStringLiteral("Legs"), QStringLiteral("Leg Squats")},
    };
    return list;
}

namespace {

struct TextPair
{
    QString name, description;
};

QList<TextPair> parseTexts(const QByteArray &bytes, const QString &fileName)
{
    // Each record of the text file holds two text fields: a name, then its description.
    return readRecords<TextPair>(bytes, fileName, [](RecordReader &r) {
        TextPair p;
        p.name = r.readText();
        p.description = r.readText();
        return p;
    });
}

QString descriptionIn(const QList<TextPair> &pairs, const QString &name)
{
    // Only the searched name is trimmed; names in the file are compared as read, so " Bench Press"
    // in the file would not match.
    const QString wanted = name.trimmed();
    for (const TextPair &p : pairs) {
        if (p.name == wanted)
            return p.description;
    }
    // An exercise with no entry gets an empty description, not an error.
    return QString();
}

} // namespace

QString StandardExercises::descriptionOf(const QString &dataFolder, const QString &name)
{
    const QString path = RecordFile::path(dataFolder, kTextFileName);
    return descriptionIn(parseTexts(RecordFile::read(path), path), name);
}

QString StandardExercises::badSets(const QString &name)
{
    return QStringLiteral("The number of sets of %1 must be a whole number from 1 to 5.").arg(name);
}

StandardExercises::InstallResult StandardExercises::install(const QString &dataFolder,
                                                            const QList<Tick> &ticked)
{
    InstallResult result;
    QList<Tick> inOrder;
    // Ticks out of range are dropped. A repeated index is kept, but its second copy is then
    // reported as a duplicate, because the first was appended to catalogue.
    for (const Tick &t : ticked) {
        if (t.index >= 0 && t.index < kCount)
            inOrder.append(t);
    }
    // The ticks are sorted so that exercises are installed in list order.
    std::sort(inOrder.begin(), inOrder.end(), [](const Tick &a, const Tick &b) { return a.index < b.index; });
    // With no usable tick, no file is read and the result is empty.
    if (inOrder.isEmpty())
        return result;

    const QString cataloguePath = WeightCatalogue::path(dataFolder);
    const QString textPath = RecordFile::path(dataFolder, kTextFileName);
    FileBatch batch;
    try {
        QList<WeightExercise> catalogue = WeightCatalogue::parse(batch.read(cataloguePath), cataloguePath);
        // The text file is read outside the batch and is never written.
        const QList<TextPair> texts = parseTexts(RecordFile::read(textPath), textPath);

        QByteArray lines;
        QList<int> installed;
        for (const Tick &t : inOrder) {
            const Standard &s = all()[t.index];
            if (WeightCatalogue::containsName(catalogue, s.name)) {
                result.duplicates.append(s.name);
                continue;
            }
            // t.sets is the box text. setsFromBox takes the floor of its number, so "3.7" gives 3
            // and "0.5" is refused.
            const auto sets = WeightCatalogue::setsFromBox(t.sets);
            if (!sets) {
                // One bad sets box refuses the whole install: duplicates found so far are cleared
                // and the batch is never committed, even for exercises before it.
                result.duplicates.clear();
                result.refusal = badSets(s.name);
                return result;
            }
            // The sets field holds the whole number's text, and the line is written with
            // SetsAs::Text.
            WeightExercise e{s.code(), s.name, descriptionIn(texts, s.name), NumberText::whole(*sets)};
            lines += WeightCatalogue::line(e, WeightCatalogue::SetsAs::Text);
            catalogue.append(e);
            installed.append(t.index);
        }
        if (!lines.isEmpty()) {
            batch.write(cataloguePath,
                        appendRecords(batch.read(cataloguePath), lines, cataloguePath, WeightCatalogue::readRecord));
            // Logs are staged only for the exercises that were installed, after the catalogue
            // write.
            for (int i : installed)
                batch.create(ExerciseLogName::path(dataFolder, all()[i].code(), all()[i].name));
            batch.commit();
        }
        // installed is filled only when the loop finished; refusals and errors leave it empty.
        result.installed = installed;
    } catch (const RecordFileError &e) {
        result.duplicates.clear();
        result.refusal = e.message();
    }
    return result;
}
