/*
 * Checks the comma-separated record format from both ends. RecordWriter turns a list of
 * RecordValue into one line ending in CR LF. RecordReader reads that line back one typed field at
 * a time, and its position carries over from one read call to the next. A field that cannot be
 * converted raises a RecordFileError that carries a code, a number, the line and a message naming
 * the file. RecordFile, FileBatch and RecordHead are tested against real files in a fresh folder.
 * beginRecord marks where the span that verbatim() reports starts, so it must be called before the
 * record's fields are read.
 */
#include "common/FileBatch.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/RecordHead.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/Windows1252.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <stdexcept>

#include <limits>

#include <QElapsedTimer>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Qt Test runs each private slot. A slot ending in _data only fills a table of rows, and the slot
// of the same name without that ending is then run once per row, taking the row's values with
// QFETCH.
class TestRecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesOneLinePerRecord_data();
    void writesOneLinePerRecord();
    void readsWhatWasWritten();
    void datesReadInEveryForm_data();
    void datesReadInEveryForm();
    void textKeepsCommasButNotQuotes();
    void recordsSpanLines();
    void emptyFileHasNoRecords();
    void loneBlankLineEndsInsideTheRecord();
    void trailingBlankLinesEndTheFile();
    void wholeNumbersRoundHalfToEven_data();
    void wholeNumbersRoundHalfToEven();
    void conversionErrorsNameFileAndLine_data();
    void conversionErrorsNameFileAndLine();
    void generalValuesKeepTheirKind();
    void everyByteRoundTrips();
    void verbatimOnlyWhereTheWriterAgrees_data();
    void verbatimOnlyWhereTheWriterAgrees();
    void headReadsAsTheWholeFile_data();
    void headReadsAsTheWholeFile();
    void missingFileReadsAsEmpty();
    void byteOrderMarkIsSkippedAtTheStartOnly();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void appendStartsANewLine();
    void failedRewriteLeavesTheFileAlone();
};

// The rows show the writer's forms. Texts are quoted, booleans and dates stand between # signs, an
// empty RecordValue writes nothing between its commas, and every line ends in CR LF. For example,
// single(1/3) writes seven significant digits as 0.3333333, and dbl(123456789012) writes in full,
// with no exponent.
void TestRecordFile::writesOneLinePerRecord_data()
{
    QTest::addColumn<QList<RecordValue>>("values");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("history record")
        << QList<RecordValue>{RecordValue::text("07-Dec-26"), RecordValue::dbl(35), RecordValue::whole(180),
                              RecordValue::whole(70)}
        << QByteArray("\"07-Dec-26\",35,180,70\r\n");
    QTest::newRow("booleans and date")
        << QList<RecordValue>{RecordValue::boolean(true), RecordValue::boolean(false),
                              RecordValue::date(QDate(2026, 12, 7))}
        << QByteArray("#TRUE#,#FALSE#,#2026-12-07#\r\n");
    QTest::newRow("decimals and empty")
        << QList<RecordValue>{RecordValue::single(0.05f), RecordValue::single(14.25f), RecordValue(),
                              RecordValue::dbl(-3), RecordValue::single(1.0f / 3.0f)}
        << QByteArray("0.05,14.25,,-3,0.3333333\r\n");
    QTest::newRow("large and small")
        << QList<RecordValue>{RecordValue::dbl(123456789012.0), RecordValue::dbl(0.000015)}
        << QByteArray("123456789012,0.000015\r\n");
    // An empty text still writes its two quotes, which keeps it apart from RecordValue(), the
    // empty value in the row above that writes nothing at all.
    QTest::newRow("widest whole numbers")
        << QList<RecordValue>{RecordValue::whole(std::numeric_limits<qint64>::min()), RecordValue::text(""),
                              RecordValue::whole(std::numeric_limits<qint64>::max())}
        << QByteArray("-9223372036854775808,\"\",9223372036854775807\r\n");
    // With no values at all, the line is only its CR LF.
    QTest::newRow("no value") << QList<RecordValue>{} << QByteArray("\r\n");
}

void TestRecordFile::writesOneLinePerRecord()
{
    QFETCH(QList<RecordValue>, values);
    QFETCH(QByteArray, line);
    QCOMPARE(RecordWriter::line(values), line);
}

void TestRecordFile::readsWhatWasWritten()
{
    // A German locale must not change how numbers are written or read.
    const QLocale saved;
    // Both the Qt default locale and the C library locale are set to German, where the decimal
    // separator is a comma. If either one reached the writer, 37.5 would come out as 37,5 and
    // split into two fields. The QVERIFY fails where the system has no de_DE.UTF-8 locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    RecordWriter w;
    w.write({RecordValue::text("Biceps Curl"), RecordValue::single(37.5f), RecordValue::boolean(true),
             RecordValue::date(QDate(2049, 12, 31)), RecordValue::whole(-32768)});
    // The second argument is the file name that error messages use, as the later tests check.
    RecordReader r(w.bytes(), "x.txt");
    QCOMPARE(r.readText(), QString("Biceps Curl"));
    QCOMPARE(r.readSingle(), 37.5f);
    QCOMPARE(r.readBool(), true);
    QCOMPARE(r.readDate(), QDate(2049, 12, 31));
    // -32768, the lowest 16-bit value, reads back whole.
    QCOMPARE(r.readInt16(), qint16(-32768));
    QVERIFY(r.atEnd());
    // Written under the German locale, 2.5 still keeps its point.
    QCOMPARE(RecordWriter::line({RecordValue::dbl(2.5)}), QByteArray("2.5\r\n"));
    // Both locales are put back so that the tests after this one see the C locale.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(saved);
}

// A Date field reads the forms the program writes and those others wrote
// alike; a date that does not exist is an error naming the line.
void TestRecordFile::datesReadInEveryForm_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QDate>("date"); // none: not a date
    QTest::newRow("written form") << QByteArray("#2026-12-07#") << QDate(2026, 12, 7);
    QTest::newRow("written form, a day too many") << QByteArray("#2026-02-29#") << QDate();
    QTest::newRow("written form, year 0") << QByteArray("#0000-01-01#") << QDate();
    QTest::newRow("written form, a letter") << QByteArray("#2026-1a-07#") << QDate();
    QTest::newRow("with a time") << QByteArray("#2026-12-07 10:30:00#") << QDate(2026, 12, 7);
    QTest::newRow("record date") << QByteArray("07-Dec-26") << QDate(2026, 12, 7);
    // Two-digit years split between 49 and 50: 49 reads as 2049, and 50 (in the next row) reads as
    // 1950.
    QTest::newRow("record date, 49 and 50") << QByteArray("31-Dec-49") << QDate(2049, 12, 31);
    QTest::newRow("record date, before 2000") << QByteArray("01-Jan-50") << QDate(1950, 1, 1);
    QTest::newRow("record date, small letters") << QByteArray("07-dec-26") << QDate(2026, 12, 7);
    QTest::newRow("record date, no such day") << QByteArray("31-Feb-26") << QDate();
    QTest::newRow("record date, no such month") << QByteArray("07-Dex-26") << QDate();
    QTest::newRow("record date, one digit") << QByteArray("7-Dec-26") << QDate(2026, 12, 7);
    QTest::newRow("record date, four digits") << QByteArray("07-Dec-2026") << QDate(2026, 12, 7);
    QTest::newRow("quoted") << QByteArray("\"07-Dec-26\"") << QDate(2026, 12, 7);
    // The slashed form is month/day/year: 12/7/2026 is the seventh of December.
    QTest::newRow("short date") << QByteArray("12/7/2026") << QDate(2026, 12, 7);
    QTest::newRow("ISO date") << QByteArray("2026-12-07") << QDate(2026, 12, 7);
    // Nine letters, the same length as the form 07-Dec-26, and still not a date.
    QTest::newRow("nine letters") << QByteArray("yesterday") << QDate();
}

void TestRecordFile::datesReadInEveryForm()
{
    QFETCH(QByteArray, field);
    QFETCH(QDate, date);
    RecordReader r("1\r\n" + field + ",2\r\n", "x.txt");
    // This skips the leading 1 so that the next read is the date.
    r.readField();
    if (date.isValid()) {
        QCOMPARE(r.readDate(), date);
        // Reading 2 next shows that the date read took exactly one field.
        QCOMPARE(r.readInt16(), qint16(2));
        return;
    }
    try {
        r.readDate();
        QFAIL("read as a date");
    } catch (const RecordFileError &e) {
        QCOMPARE(e.line(), 2);
    }
}

void TestRecordFile::textKeepsCommasButNotQuotes()
{
    // In the second text, the quote before hi ends the field. The rest up to the comma is dropped,
    // as the 3 read next shows.
    RecordReader r("\"Curl, standing\",\"say \"hi\"\",3\r\n");
    QCOMPARE(r.readText(), QString("Curl, standing"));
    QCOMPARE(r.readText(), QString("say ")); // a quote inside a text ends it
    QCOMPARE(r.readInt16(), qint16(3));
    QVERIFY(r.atEnd());
}

void TestRecordFile::recordsSpanLines()
{
    const QByteArray split = "\"Squat\",1\r\n2,3\r\n";
    const QByteArray whole = "\"Squat\",1,2,3\r\n";
    // A line end separates fields just as a comma does, so both inputs give the same four values
    // when read field by field.
    for (const QByteArray &bytes : {split, whole}) {
        RecordReader r(bytes);
        QCOMPARE(r.readText(), QString("Squat"));
        QCOMPARE(r.readInt16(), qint16(1));
        QCOMPARE(r.readInt16(), qint16(2));
        QCOMPARE(r.readInt16(), qint16(3));
        QVERIFY(r.atEnd());
    }
}

void TestRecordFile::emptyFileHasNoRecords()
{
    RecordReader r(QByteArray(), "empty.txt");
    // With no bytes at all, the reader is both at its end and at a blank end.
    QVERIFY(r.atEnd());
    QVERIFY(r.atEndOrBlank());
}

void TestRecordFile::loneBlankLineEndsInsideTheRecord()
{
    RecordReader r("\r\n", "blank.txt");
    // A lone CR LF is not yet the end. It holds one empty field, and a read past it raises
    // PastEnd, which carries the number 62.
    QVERIFY(!r.atEnd());
    QCOMPARE(r.readText(), QString()); // the blank line is one empty field
    try {
        r.readText();
        QFAIL("the second field should be past the end");
    } catch (const RecordFileError &e) {
        QCOMPARE(e.code(), RecordFileError::PastEnd);
        QCOMPARE(e.number(), 62);
        QVERIFY(e.message().contains("blank.txt"));
    }
}

void TestRecordFile::trailingBlankLinesEndTheFile()
{
    // Two blank lines follow the record, one of them holding two spaces.
    RecordReader r("\"a\",1\r\n\r\n  \r\n", "f.txt");
    // atEndOrBlank is false while the record is still unread.
    QVERIFY(!r.atEndOrBlank());
    r.readText();
    r.readInt16();
    // After the record, bytes remain, so atEnd is false. They are only blank lines, so
    // atEndOrBlank is true.
    QVERIFY(!r.atEnd());
    QVERIFY(r.atEndOrBlank());
}

void TestRecordFile::wholeNumbersRoundHalfToEven_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("expected");
    // Exact halves go to the even neighbour: 150.5 gives 150, 151.5 gives 152, and -6.5 gives -6.
    QTest::newRow("150.5") << QByteArray("150.5") << 150;
    QTest::newRow("151.5") << QByteArray("151.5") << 152;
    QTest::newRow("2.5") << QByteArray("2.5") << 2;
    QTest::newRow("3.5") << QByteArray("3.5") << 4;
    QTest::newRow("-6.5") << QByteArray("-6.5") << -6;
    // .5 lies halfway between 0 and 1, so it rounds to 0, the even one.
    QTest::newRow(".05 form") << QByteArray(".5") << 0;
    // Quotes around a number do not keep it from being read as a whole number.
    QTest::newRow("quoted number") << QByteArray("\"4\"") << 4;
}

void TestRecordFile::wholeNumbersRoundHalfToEven()
{
    QFETCH(QByteArray, field);
    QFETCH(int, expected);
    RecordReader r(field + "\r\n");
    QCOMPARE(int(r.readInt16()), expected);
}

void TestRecordFile::conversionErrorsNameFileAndLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind"); // 0 int16, 1 int32, 2 bool, 3 date
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown"); // how the message quotes the field
    // 40000 is above 32767, the largest 16-bit value.
    QTest::newRow("40000 into 16 bits") << QByteArray("1\r\n40000\r\n") << 0 << int(RecordFileError::Overflow)
                                        << "40000 does not fit";
    QTest::newRow("text for a number") << QByteArray("1\r\nabc\r\n") << 0 << int(RecordFileError::TypeMismatch)
                                       << "\"abc\" is not a whole number";
    // 3000000000 is above 2147483647, the largest 32-bit value.
    QTest::newRow("too large for 32 bits") << QByteArray("1\r\n3000000000\r\n") << 1 << int(RecordFileError::Overflow)
                                           << "3000000000 does not fit";
    QTest::newRow("not a Boolean") << QByteArray("1\r\nyes\r\n") << 2 << int(RecordFileError::TypeMismatch)
                                   << "\"yes\" is not a Boolean";
    QTest::newRow("not a date") << QByteArray("1\r\n\"31-Feb-26\"\r\n") << 3 << int(RecordFileError::TypeMismatch)
                                << "\"31-Feb-26\" is not a date";
    // A file in another encoding, or a very long field: the message shows
    // no control character and at most 40 characters of the field.
    QTest::newRow("UTF-16 text for a number")
        << QByteArray("1\r\n\x34\x00\x32\x00\r\n", 10) << 0 << int(RecordFileError::TypeMismatch)
        << "\"4?2?\" is not a whole number";
    QTest::newRow("UTF-16 text for a date")
        << QByteArray("1\r\n\"\x30\x00\x37\x00\"\r\n", 12) << 3 << int(RecordFileError::TypeMismatch)
        << "\"0?7?\" is not a date";
    // A 50-character field is cut to its first 40 characters, followed by three dots.
    QTest::newRow("a long text for a Boolean") << "1\r\n" + QByteArray(50, 'y') + "\r\n" << 2
                                               << int(RecordFileError::TypeMismatch)
                                               << "\"" + QString(40, u'y') + "...\" is not a Boolean";
}

void TestRecordFile::conversionErrorsNameFileAndLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, shown);
    // The reader gets a full path, and the test checks only that the message contains the name
    // Log.txt.
    RecordReader r(bytes, "/data/Log.txt");
    r.readInt16();
    try {
        switch (kind) {
        case 0: r.readInt16(); break;
        case 1: r.readInt32(); break;
        case 2: r.readBool(); break;
        default: r.readDate(); break;
        }
        QFAIL("no error");
    } catch (const RecordFileError &e) {
        QCOMPARE(int(e.code()), code);
        QCOMPARE(e.line(), 2);
        QVERIFY2(e.message().contains("Log.txt"), qPrintable(e.message()));
        QVERIFY2(e.message().contains(shown), qPrintable(e.message()));
    }
}

void TestRecordFile::generalValuesKeepTheirKind()
{
    // readValue chooses a kind from the form of the field. A quoted 12 is text and a bare 12 is a
    // double. Two commas with nothing between them give the empty value, while "" gives an empty
    // text.
    RecordReader r("\"12\",12,#TRUE#,#2026-01-02#,,\"\"\r\n");
    QCOMPARE(r.readValue(), RecordValue::text("12"));
    QCOMPARE(r.readValue(), RecordValue::dbl(12));
    QCOMPARE(r.readValue(), RecordValue::boolean(true));
    QCOMPARE(r.readValue(), RecordValue::date(QDate(2026, 1, 2)));
    QCOMPARE(r.readValue(), RecordValue());
    QCOMPARE(r.readValue(), RecordValue::text(QString()));
    QVERIFY(r.atEnd());
}

void TestRecordFile::everyByteRoundTrips()
{
    // Every byte but the quote and the line ends, inside a text field.
    QByteArray inner;
    // Byte 0 is left out as well, so 252 bytes make up the text.
    for (int b = 1; b < 256; ++b) {
        if (b != '"' && b != '\r' && b != '\n')
            inner.append(char(b));
    }
    const QByteArray bytes = '"' + inner + "\"\r\n";
    RecordReader r(bytes);
    const QString text = r.readText();
    // The reader decodes each byte into one character and the writer encodes them back, so the
    // line equals the input byte for byte.
    QCOMPARE(RecordWriter::line({RecordValue::text(text)}), bytes);
    // Because each byte becomes one character, a byte's index in the input equals its character's
    // index in the decoded text.
    QCOMPARE(text.at(inner.indexOf('\x80')), QChar(0x20AC)); // 0x80 is the euro sign
}

// A UTF-8 byte-order mark another program put before the first record is
// no part of it; anywhere else its bytes are Windows-1252 text like any.
void TestRecordFile::byteOrderMarkIsSkippedAtTheStartOnly()
{
    // The mark comes once before the first record and once inside the quoted text of the second
    // record.
    const QByteArray bytes = "\xEF\xBB\xBF\"Curl\",143\r\n\"\xEF\xBB\xBF\",1\r\n";
    RecordReader r(bytes, "Log.txt");
    // beginRecord starts the span that verbatim() reports, so it must come before the first read.
    r.beginRecord();
    QCOMPARE(r.readText(), QStringLiteral("Curl"));
    QCOMPARE(r.readInt32(), 143);
    // After the last field of the first record, the reader already counts the second line.
    QCOMPARE(r.line(), 2);
    // The first record stands as the writer writes it, after the mark.
    QCOMPARE(r.verbatim().begin, 3);
    // The span "Curl",143 followed by CR LF is 6 + 1 + 3 + 2 = 12 bytes, and it starts after the
    // mark's 3 bytes.
    QCOMPARE(r.verbatim().size, 12);
    // Inside a text, the same three bytes decode as the three Windows-1252 characters they stand
    // for.
    QCOMPARE(r.readText(), QStringLiteral("\u00EF\u00BB\u00BF"));
    QCOMPARE(r.readInt16(), qint16(1));
    QVERIFY(r.atEnd());
    // A file holding only the mark has no records.
    QVERIFY(RecordReader("\xEF\xBB\xBF").atEnd());
}

void TestRecordFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("link to a device that never ends") << "device";
    QTest::newRow("folder") << "folder";
}

// A data file that is no regular file is refused at once, naming it: a FIFO
// opened for reading would wait for a writer for ever, a device may never
// end.
void TestRecordFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    const QString folder = TestEnvironment::freshFolder();
    const QString path = RecordFile::path(folder, "Log.txt");
    const QByteArray name = QFile::encodeName(path);
    int sock = -1;
    if (kind == "fifo") {
        // A FIFO with no writer. Opening it for reading alone would block.
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (kind == "socket") {
        sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Zero-filling the address leaves a terminating zero after the copied path, and the check
        // below makes sure there is room for it.
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // Binding creates a socket file at the path. It is closed at the end of the test.
        QCOMPARE(::bind(sock, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    } else if (kind == "device") {
        // A symbolic link to /dev/zero, which gives zero bytes without end.
        QVERIFY(QFile::link("/dev/zero", path));
    } else {
        // A folder that carries the data file's own name.
        QVERIFY(QDir(folder).mkdir("Log.txt"));
    }
    // Each refusal has to come at once, so all four reads together must finish within one second.
    QElapsedTimer clock;
    clock.start();
    // This is true only for ReadFailed with this exact message. A read that returns normally gives
    // false, and any other exception escapes the lambda and fails the test.
    auto refused = [&](auto read) {
        try {
            read();
        } catch (const RecordFileError &e) {
            return e.code() == RecordFileError::ReadFailed
                && e.message() == "The file Log.txt could not be read: it is not a regular file.";
        }
        return false;
    };
    // Every route into the file is tried: a plain read, a read that needs the file to exist, a
    // batch read, and a batch that creates the file and commits.
    QVERIFY(refused([&] { RecordFile::read(path); }));
    QVERIFY(refused([&] { RecordFile::readExisting(path); }));
    QVERIFY(refused([&] {
        FileBatch batch;
        batch.read(path);
    }));
    QVERIFY(refused([&] {
        FileBatch batch;
        batch.create(path);
        batch.commit();
    }));
    QVERIFY(clock.elapsed() < 1000);
    if (sock >= 0)
        ::close(sock);
}

// A missing file and a file that exists but is empty read alike, unless the caller asks for an
// existing one.
void TestRecordFile::missingFileReadsAsEmpty()
{
    const QString folder = TestEnvironment::freshFolder();
    const QString path = RecordFile::path(folder, "Nothing.txt");
    QCOMPARE(RecordFile::read(path), QByteArray());
    try {
        RecordFile::readExisting(path);
        QFAIL("no error");
    } catch (const RecordFileError &e) {
        // readExisting refuses the missing file with error number 53.
        QCOMPARE(e.number(), 53);
    }
}

void TestRecordFile::appendStartsANewLine()
{
    const QString folder = TestEnvironment::freshFolder();
    const QString path = RecordFile::path(folder, "List.txt");
    RecordFile::append(path, RecordWriter::line({RecordValue::text("a")}));
    // This adds "b" with no line end after it, so the file now ends in the middle of a line.
    TestEnvironment::writeFile(folder, "List.txt", TestEnvironment::readFile(folder, "List.txt") + "\"b\"");
    // append first finishes the open line, which keeps "c" from joining "b" on one line.
    RecordFile::append(path, RecordWriter::line({RecordValue::text("c")}));
    QCOMPARE(TestEnvironment::readFile(folder, "List.txt"), QByteArray("\"a\"\r\n\"b\"\r\n\"c\"\r\n"));
}

void TestRecordFile::failedRewriteLeavesTheFileAlone()
{
    // A file-size limit makes the write itself fail, which permissions can
    // not do for root.
    const QString folder = TestEnvironment::freshFolder();
    const QByteArray old = RecordWriter::line({RecordValue::text("old"), RecordValue::whole(1)});
    // Log.txt starts as the one old record, "old",1 followed by CR LF.
    TestEnvironment::writeFile(folder, "Log.txt", old);
    const QString path = RecordFile::path(folder, "Log.txt");

    bool failed = false;
    QString message;
    qint64 size = 0;
    {
        // A limit of 64 bytes, far below the 4096 bytes written below. The braces end the limit's
        // scope before the file is read back.
        const FileSizeLimit limit(64);
        QVERIFY(limit.set());
        try {
            RecordFile::write(path, QByteArray(4096, 'x'));
        } catch (const RecordFileError &e) {
            failed = e.code() == RecordFileError::WriteFailed;
            message = e.message();
        }
        // The size at the moment of failure only feeds the failure message below.
        size = QFileInfo(path).size();
    }

    QVERIFY2(failed, qPrintable(QString::number(size)));
    QVERIFY(message.contains("Log.txt"));
    // The file still holds exactly the old record.
    QCOMPARE(TestEnvironment::readFile(folder, "Log.txt"), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Log.txt"}); // no temporary left
}

// A record reads as verbatim only when the writer would write its values
// back as exactly the bytes it stood in; rewrites copy such records.
void TestRecordFile::verbatimOnlyWhereTheWriterAgrees_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each letter names the read to use, in order, for one field of the record.
    QTest::addColumn<QString>("kinds"); // T text, I 16-bit whole, S single
    QTest::addColumn<bool>("verbatim");
    QTest::newRow("journal record") << QByteArray("\"07-Dec-26\",143\r\n") << "TI" << true;
    QTest::newRow("log entry") << QByteArray("\"07-Dec-26\",100,6,105,7\r\n") << "TIIII" << true;
    QTest::newRow("negative and zero") << QByteArray("\"x\",-5,0\r\n") << "TII" << true;
    // Six digits read as a single write back as the same six digits.
    QTest::newRow("six digits as single") << QByteArray("\"x\",123456\r\n") << "TS" << true;
    QTest::newRow("high bytes") << QByteArray("\"\x80\x81\xff\",5\r\n") << "TI" << true;
    QTest::newRow("text over lines") << QByteArray("\"a\nb\",5\r\n") << "TI" << true;
    QTest::newRow("empty text") << QByteArray("\"\",5\r\n") << "TI" << true;
    // These rows are false because writing the read values back would give other bytes. For
    // example, -0 and +7 would come back as 0 and 7, and 007 as 7.
    QTest::newRow("minus zero") << QByteArray("\"x\",-0\r\n") << "TI" << false;
    QTest::newRow("leading zero") << QByteArray("\"x\",007\r\n") << "TI" << false;
    QTest::newRow("plus sign") << QByteArray("\"x\",+7\r\n") << "TI" << false;
    QTest::newRow("blank before number") << QByteArray("\"x\", 5\r\n") << "TI" << false;
    QTest::newRow("blank after number") << QByteArray("\"x\",5 \r\n") << "TI" << false;
    QTest::newRow("blank before text") << QByteArray(" \"x\",5\r\n") << "TI" << false;
    QTest::newRow("bytes after the quote") << QByteArray("\"x\"y,5\r\n") << "TI" << false;
    QTest::newRow("unquoted text") << QByteArray("x,5\r\n") << "TI" << false;
    QTest::newRow("quoted number") << QByteArray("\"x\",\"5\"\r\n") << "TI" << false;
    QTest::newRow("empty number") << QByteArray("\"x\",\r\n") << "TI" << false;
    QTest::newRow("fraction") << QByteArray("\"x\",5.5\r\n") << "TS" << false;
    QTest::newRow("seven digits") << QByteArray("\"x\",1234567\r\n") << "TS" << false;
    // The writer always ends a line with CR LF, so a record that ends in a lone LF, in a lone CR
    // or with no line end is not verbatim.
    QTest::newRow("lone LF") << QByteArray("\"x\",5\n") << "TI" << false;
    QTest::newRow("lone CR") << QByteArray("\"x\",5\r") << "TI" << false;
    QTest::newRow("no line end") << QByteArray("\"x\",5") << "TI" << false;
    // A record split over two lines is not verbatim, because the writer puts a record on one line.
    QTest::newRow("record over lines") << QByteArray("\"x\"\r\n5\r\n") << "TI" << false;
    QTest::newRow("unclosed quote") << QByteArray("\"x") << "T" << false;
}

void TestRecordFile::verbatimOnlyWhereTheWriterAgrees()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kinds);
    QFETCH(bool, verbatim);
    // After a record of another shape, so that the span's start counts.
    const QByteArray before("\"first\"\r\n");
    RecordReader r(before + bytes);
    r.beginRecord();
    r.readText();
    // The first record, a single quoted text followed by CR LF, is itself verbatim.
    QVERIFY(r.verbatim().isValid());
    r.beginRecord();
    QList<RecordValue> values;
    for (QChar kind : kinds) {
        if (kind == u'T')
            values.append(RecordValue::text(r.readText()));
        else if (kind == u'I')
            values.append(RecordValue::whole(r.readInt16()));
        else
            values.append(RecordValue::single(r.readSingle()));
    }
    const VerbatimRecord v = r.verbatim();
    QCOMPARE(v.isValid(), verbatim);
    if (verbatim) {
        QCOMPARE(v.begin, before.size());
        // The bytes that the span covers are exactly what the writer makes of the values read.
        QCOMPARE((before + bytes).mid(v.begin, v.size), RecordWriter::line(values));
    }
    // A copy is refused for an empty span and a span outside the bytes.
    RecordWriter out;
    QCOMPARE(out.copy(before + bytes, v), verbatim);
    // The same span applied to a single byte reaches past the bytes, so the copy is refused.
    QVERIFY(!out.copy(bytes.left(1), v));
}

namespace {

// One record of the head test: a text and then a 16-bit number. The defaulted == lets QCOMPARE
// compare whole lists of entries.
struct Entry
{
    QString text;
    qint16 number = 0;
    bool operator==(const Entry &) const = default;
};

// The fields are read in that order. A conversion error leaves this function uncaught, and the
// callers below record it as damage.
Entry readEntry(RecordReader &r)
{
    Entry e;
    e.text = r.readText();
    e.number = r.readInt16();
    return e;
}

} // namespace

// The first records of a file read from its head are those a reading of the
// whole file gives, wherever the head is cut; damage after them is not
// looked for, damage among them is.
void TestRecordFile::headReadsAsTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("most");
    // lines(from, to) gives one record per i, in the form "i",i followed by CR LF. lines(0, 300)
    // gives 300 records.
    const auto lines = [](int from, int to) {
        QByteArray out;
        for (int i = from; i < to; ++i)
            out += "\"" + QByteArray::number(i) + "\"," + QByteArray::number(i) + "\r\n";
        return out;
    };
    const QByteArray plain = lines(0, 300);
    QTest::newRow("plain, first 7") << plain << 7;
    QTest::newRow("plain, first 299") << plain << 299;
    QTest::newRow("plain, more than it has") << plain << 1000;
    // The bad record comes after all 300 wanted records, so neither reading ever reaches it.
    QTest::newRow("damage after the first") << plain + "\"x\",1.5e9\r\n" << 300;
    QTest::newRow("damage among them") << lines(0, 100) + "\"x\",40000\r\n" + lines(100, 300) << 500;
    // Records over lines, a text with line ends in it and a number cut at
    // every head size on the way.
    QByteArray odd;
    // This cycles through three shapes: a text with an LF inside followed by a number with blanks
    // around it on the next line, a record ending in a lone LF, and a record ending in a lone CR.
    for (int i = 0; i < 200; ++i)
        odd += i % 3 == 0 ? "\"a\nb" + QByteArray(i, 'c') + "\",\r\n 12345 \r\n"
               : i % 3 == 1 ? "\"" + QByteArray(i, 'd') + "\",32000\n"
                            : "\"e\"," + QByteArray::number(i * 7) + "\r";
    QTest::newRow("records over lines") << odd << 150;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + plain << 100;
    // Only 20 records are here, so the readings stop at the blank tail, well before 100.
    QTest::newRow("blank lines at the end") << lines(0, 20) + "\r\n  \r\n\t" << 100;
    QTest::newRow("empty") << QByteArray() << 5;
}

void TestRecordFile::headReadsAsTheWholeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, most);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, "Head.txt", bytes);
    // The whole file, record by record, up to `most`.
    QList<Entry> whole;
    std::optional<RecordFileError> damage;
    {
        RecordReader r(bytes, "Head.txt");
        try {
            while (whole.size() < most && !r.atEndOrBlank())
                whole.append(readEntry(r));
        } catch (const RecordFileError &e) {
            damage = e;
        }
    }
    // From a head of every size it may start with.
    for (qsizetype guess : {1, 300, 1000, 100000}) {
        const auto head = RecordHead::first<Entry>(RecordFile::path(folder, "Head.txt"), "Head.txt", most, guess,
                                                   readEntry);
        // For every starting size, the head must give the same records as the reference reading,
        // and the same damage or none.
        QCOMPARE(head.records, whole);
        QCOMPARE(head.damage.has_value(), damage.has_value());
        if (damage) {
            QCOMPARE(head.damage->line(), damage->line());
            QCOMPARE(head.damage->message(), damage->message());
        }
    }
}

PULSAR_TEST_MAIN_CORE(TestRecordFile)
#include "tst_recordfile.moc"
