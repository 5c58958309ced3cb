/*
 * Reads and writes the aerobic catalogue, one record per activity: a class code and name read
 * through ExerciseLogName::readCodeAndName, then three Boolean flags. parse hands readRecord to
 * readRecords. read and readUpToDamage locate the file in the data folder and run the same parse.
 * line and bytes write the five fields in the order readRecord reads them, so the output of bytes
 * parses back to the same list. find, containsName and namesOf scan the list in file order.
 */
#include "AerobicCatalogue.h"

#include "ExerciseLogName.h"

#include "common/RecordList.h"

#include "common/RecordFile.h"
#include "common/RecordWriter.h"

QStringList AerobicClass::codes()
{
    // isClassCode accepts exactly these codes, so a code missing here is refused as a class code.
    return {kIndoor, kOutdoor, kAquatic};
}

bool AerobicClass::isClassCode(const QString &code)
{
    return codes().contains(code);
}

const QString AerobicCatalogue::kFileName = QStringLiteral("AerobicDescription.txt");

QString AerobicCatalogue::path(const QString &dataFolder)
{
    return RecordFile::path(dataFolder, kFileName);
}

AerobicActivity AerobicCatalogue::readRecord(RecordReader &r)
{
    AerobicActivity a;
    // The reader's file name is passed so that an unreadable code or name is reported against this
    // file.
    ExerciseLogName::readCodeAndName(r, a, r.fileName());
    // The flags are read as HasTime, HasDistance, HasTerrain, the same order line() writes them
    // in.
    a.hasTime = r.readBool();
    a.hasDistance = r.readBool();
    a.hasTerrain = r.readBool();
    return a;
}

QList<AerobicActivity> AerobicCatalogue::parse(const QByteArray &bytes, const QString &fileName,
                                               bool *complete)
{
    return readRecords<AerobicActivity>(bytes, fileName, readRecord, complete);
}

QList<AerobicActivity> AerobicCatalogue::read(const QString &dataFolder)
{
    const QString p = path(dataFolder);
    // The full path, not kFileName, names the file in errors raised here.
    return parse(RecordFile::read(p), p);
}

QList<AerobicActivity> AerobicCatalogue::readUpToDamage(const QString &dataFolder,
                                                        std::optional<RecordFileError> &damage)
{
    const QByteArray bytes = RecordFile::read(path(dataFolder));
    // The file is read once; the lambda only parses those bytes, with the completion flag that
    // readAsFarAsWhole supplies.
    return readAsFarAsWhole([&](bool *complete) { return parse(bytes, kFileName, complete); }, damage);
}

QByteArray AerobicCatalogue::line(const AerobicActivity &a)
{
    return RecordWriter::line({RecordValue::text(a.code), RecordValue::text(a.name),
                               RecordValue::boolean(a.hasTime), RecordValue::boolean(a.hasDistance),
                               RecordValue::boolean(a.hasTerrain)});
}

QByteArray AerobicCatalogue::bytes(const QList<AerobicActivity> &activities)
{
    QByteArray out;
    for (const AerobicActivity &a : activities)
        out += line(a);
    return out;
}

std::optional<AerobicActivity> AerobicCatalogue::find(const QList<AerobicActivity> &activities,
                                                      const QString &code, const QString &name)
{
    for (const AerobicActivity &a : activities) {
        // Names compare exactly, so "Squash" does not match "Squash ".
        if (a.code == code && a.name == name)
            return a;
    }
    return std::nullopt;
}

bool AerobicCatalogue::containsName(const QList<AerobicActivity> &activities, const QString &name)
{
    for (const AerobicActivity &a : activities) {
        if (a.name == name)
            return true;
    }
    return false;
}

QStringList AerobicCatalogue::namesOf(const QList<AerobicActivity> &activities, const QString &code)
{
    QStringList out;
    for (const AerobicActivity &a : activities) {
        if (a.code == code)
            out.append(a.name);
    }
    return out;
}
