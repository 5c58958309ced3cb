#include "WeightHistory.h"

#include "common/DateText.h"
#include "common/FileBatch.h"
#include "common/NumberText.h"
#include "common/RecordFile.h"
#include "common/RecordHead.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"

const QString WeightHistory::kFileName = QStringLiteral("PersonalInformation.txt");
const QString WeightHistory::kPlaceholderDate = QStringLiteral("Initializer");

bool WeightHistoryRecord::isPlaceholder() const
{
    return date == WeightHistory::kPlaceholderDate;
}

std::optional<QDate> WeightHistoryRecord::day() const
{
    if (isPlaceholder())
        return std::nullopt;
    return DateText::parseMedium(date);
}

WeightHistory::WeightHistory(QString dataFolder) : m_folder(std::move(dataFolder)) {}

QString WeightHistory::path() const
{
    return RecordFile::path(m_folder, kFileName);
}

namespace {

WeightHistoryRecord readRecord(RecordReader &reader)
{
    WeightHistoryRecord r;
    r.line = reader.line();
    r.date = reader.readText();
    r.age = reader.readDouble();
    r.weight = reader.readDouble();
    r.height = reader.readDouble();
    return r;
}

// Every record of the history's bytes up to the first that cannot be read.
WeightHistory::Contents parse(const QByteArray &bytes, const QString &path)
{
    WeightHistory::Contents contents;
    contents.records.reserve(lineCount(bytes));
    try {
        RecordReader reader(bytes, path);
        while (!reader.atEndOrBlank())
            contents.records.append(readRecord(reader));
    } catch (const RecordFileError &e) {
        contents.error = e;
    }
    return contents;
}

} // namespace

WeightHistory::Contents WeightHistory::read() const
{
    try {
        return parse(RecordFile::read(path()), path());
    } catch (const RecordFileError &e) {
        Contents contents;
        contents.error = e;
        return contents;
    }
}

WeightHistory::Contents WeightHistory::readFirst(qsizetype most) const
{
    Contents contents;
    try {
        // About 25 bytes a record as the program writes them.
        auto head = RecordHead::first<WeightHistoryRecord>(path(), path(), most, 32 * most + 512, readRecord);
        contents.records = std::move(head.records);
        contents.error = std::move(head.damage);
    } catch (const RecordFileError &e) {
        contents.error = e;
    }
    return contents;
}

namespace {

// A value of an earlier record as the 16-bit whole number it is written back as.
qint64 wholeField(double value, const WeightHistoryRecord &record, const QString &file)
{
    const double v = NumberText::roundHalfEven(value);
    if (v < -32768 || v > 32767)
        throw RecordFileError(RecordFileError::Overflow, file,
                              QStringLiteral("%1 does not fit").arg(NumberText::dbl(v)), record.line);
    return qint64(v);
}

} // namespace

QByteArray WeightHistory::withFirst(const QByteArray &bytes, const QString &file, const QDate &date, qint16 age,
                                     qint16 weight, qint16 height)
{
    RecordWriter out;
    out.reserve(bytes.size() + 32);
    out.write({RecordValue::text(DateText::medium(date)), RecordValue::whole(age), RecordValue::whole(weight),
               RecordValue::whole(height)});
    // One pass: every older record is read and checked, then copied as it
    // stands when that is how the writer writes it back, else written anew.
    RecordReader reader(bytes, file);
    while (!reader.atEndOrBlank()) {
        reader.beginRecord();
        const WeightHistoryRecord r = readRecord(reader);
        const VerbatimRecord verbatim = reader.verbatim();
        // A hand-edited date field with a double quote in it could not be
        // written back as one field.
        if (!verbatim.isValid() && r.date.contains(u'"'))
            throw RecordFileError(RecordFileError::TypeMismatch, file,
                                  QStringLiteral("the date \"%1\" holds a double quote")
                                      .arg(RecordFileError::shown(r.date)),
                                  r.line);
        const qint64 fields[3] = {wholeField(r.age, r, file), wholeField(r.weight, r, file),
                                  wholeField(r.height, r, file)};
        if (out.copy(bytes, verbatim))
            continue;
        out.write({RecordValue::text(r.date), RecordValue::whole(fields[0]), RecordValue::whole(fields[1]),
                   RecordValue::whole(fields[2])});
    }
    return out.bytes();
}

void WeightHistory::addFirst(const QDate &date, qint16 age, qint16 weight, qint16 height) const
{
    const QString file = path();
    // Read and written under the folder's lock: a weighing another copy of
    // the program saves meanwhile is kept.
    FileBatch batch;
    batch.write(file, withFirst(batch.read(file), file, date, age, weight, height));
    batch.commit();
}
