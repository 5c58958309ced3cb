// Feeds arbitrary bytes to the record reader, reading fields of every kind
// in turn. Any input must end in values or in a RecordFileError, never in a
// crash, a hang or a read outside the buffer. Read again as records of
// texts and whole numbers, as the rewrites read them: a record the reader
// calls verbatim is the very bytes the writer writes for its values, and a
// record that cannot be read is passed over with the rest of its line, the
// next one starting on the line after it.
#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/RecordFileError.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the order of field kinds.
    const uint8_t pattern = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    RecordReader r(bytes, QStringLiteral("fuzz.txt"));
    int field = 0;
    try {
        while (!r.atEnd() && field < 100000) {
            switch ((pattern >> (2 * (field % 4))) & 3) {
            case 0: {
                const QString t = r.readText();
                (void)DateText::parseMedium(t);
                (void)DateText::parseShort(t);
                (void)RecordWriter::line({RecordValue::text(t)});
                break;
            }
            case 1:
                (void)r.readInt16();
                break;
            case 2:
                (void)NumberText::single(r.readSingle());
                break;
            default: {
                const RecordValue v = r.readValue();
                (void)RecordWriter::line({v});
                break;
            }
            }
            ++field;
        }
    } catch (const RecordFileError &e) {
        (void)e.message();
    }
    // Records of 1 to 4 fields, each a text or a whole number as the
    // pattern's bits say.
    const int fields = 1 + pattern % 4;
    RecordReader records(bytes, QStringLiteral("fuzz.txt"));
    while (!records.atEndOrBlank()) {
        const qsizetype begin = records.position();
        const int line = records.line();
        records.beginRecord();
        try {
            QList<RecordValue> values;
            for (int f = 0; f < fields; ++f) {
                if ((pattern >> (4 + f)) & 1)
                    values.append(RecordValue::whole(records.readInt32()));
                else
                    values.append(RecordValue::text(records.readText()));
            }
            const VerbatimRecord v = records.verbatim();
            if (v.isValid()) {
                FUZZ_CHECK(v.begin == begin && v.begin + v.size == records.position());
                FUZZ_CHECK(bytes.mid(v.begin, v.size) == RecordWriter::line(values));
            }
        } catch (const RecordFileError &e) {
            FUZZ_CHECK(e.line() >= line);
            records.skipRecordLine();
            const qsizetype at = records.position();
            FUZZ_CHECK(at > begin && at <= bytes.size());
            FUZZ_CHECK(at == bytes.size() || bytes[at - 1] == '\n' || bytes[at - 1] == '\r');
            FUZZ_CHECK(records.line() == line + 1 || at == bytes.size());
        }
        FUZZ_CHECK(records.position() > begin);
    }
    return 0;
}
