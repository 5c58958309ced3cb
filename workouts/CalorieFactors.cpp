/*
 * Reads and writes the calorie factors file, whose records each hold a name followed by a number.
 * parse reads every record through readRecord. lookup returns the factor of the first exact name
 * match, or 0 when none matches. line writes the same two fields in the same order that readRecord
 * reads them.
 */
#include "CalorieFactors.h"

#include "common/RecordList.h"

#include "common/RecordFile.h"
#include "common/RecordWriter.h"

const QString CalorieFactors::kFileName = QStringLiteral("BurnnedCalories.txt");
const QString CalorieFactors::kWeightTraining = QStringLiteral("Weight training");

CalorieFactors::Pair CalorieFactors::readRecord(RecordReader &r)
{
    Pair p;
    // The name comes first and the factor second, matching line().
    p.name = r.readText();
    p.factor = r.readDouble();
    return p;
}

QList<CalorieFactors::Pair> CalorieFactors::parse(const QByteArray &bytes, const QString &fileName)
{
    return readRecords<Pair>(bytes, fileName, readRecord);
}

QList<CalorieFactors::Pair> CalorieFactors::read(const QString &dataFolder)
{
    const QString p = path(dataFolder);
    return parse(RecordFile::read(p), p);
}

QString CalorieFactors::path(const QString &dataFolder)
{
    return RecordFile::path(dataFolder, kFileName);
}

double CalorieFactors::lookup(const QList<Pair> &pairs, const QString &name)
{
    for (const Pair &p : pairs) {
        if (p.name == name)
            return p.factor;
    }
    // Returning 0 rather than failing lets a calculation go on for an unlisted name, with zero as
    // its result.
    return 0;
}

QString CalorieFactors::tooLarge(const QString &name)
{
    return QStringLiteral("The calorie factor of %1 in %2 is too large: the calories of this workout are too "
                          "large to record.")
        .arg(name, kFileName);
}

QByteArray CalorieFactors::line(const QString &name, double factor)
{
    return RecordWriter::line({RecordValue::text(name), RecordValue::dbl(factor)});
}
