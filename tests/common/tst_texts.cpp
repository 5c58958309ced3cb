/*
 * Unit tests for the number and date text helpers. They cover half-to-even rounding, conversion to
 * a whole 32-bit number, shortest number text, plain and locale-typed number parsing, medium,
 * short and long date texts, and percentages. Each X_data slot builds named rows that QtTest feeds
 * one by one to the slot X. Some tests change both the Qt default locale and the C library locale,
 * and cleanup puts both back to C after every test function.
 */
#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/Windows1252.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <limits>

#include <clocale>

class TestTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function, so a test that fails midway under a German
    // locale does not leave that locale to the tests after it.
    void cleanup();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void roundsToDecimals_data();
    void roundsToDecimals();
    void wholeNumbersOf32Bits_data();
    void wholeNumbersOf32Bits();
    void writesShortestNumbers_data();
    void writesShortestNumbers();
    void parsesNumbers_data();
    void parsesNumbers();
    void typedNumbers_data();
    void typedNumbers();
    void mediumDateRoundTrips_data();
    void mediumDateRoundTrips();
    void percentRoundsATieAwayFromZero_data();
    void percentRoundsATieAwayFromZero();
    void fixedTextsIgnoreTheLocale();
    void rejectsDatesThatAreNoDates_data();
    void rejectsDatesThatAreNoDates();
    void dateBytesReadAsTheirText_data();
    void dateBytesReadAsTheirText();
};

void TestTexts::cleanup()
{
    // The Qt default locale and the C library locale are set separately, so both are reset.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
}

void TestTexts::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // A tie goes to the even neighbour: 150.5 becomes 150 and 151.5 becomes 152, whatever the
    // sign.
    QTest::newRow("150.5") << 150.5 << 150.0;
    QTest::newRow("151.5") << 151.5 << 152.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-6.5") << -6.5 << -6.0;
    QTest::newRow("50.5") << 50.5 << 50.0;
    // 2.51 is past the tie, so it rounds up to 3.
    QTest::newRow("2.51") << 2.51 << 3.0;
}

void TestTexts::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(NumberText::roundHalfEven(value), expected);
}

void TestTexts::roundsToDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    // 300 / 30 / 150 is 0.0666…, which gives 0.0667 at four decimals.
    QTest::newRow("third") << 300.0 / 30.0 / 150.0 << 4 << 0.0667;
    // These rows treat the number as its decimal text reads. 0.06665 keeps the even 6 as 0.0666,
    // and 0.06675 moves the odd 7 up to 0.0668.
    QTest::newRow("tie down") << 0.06665 << 4 << 0.0666;
    QTest::newRow("tie up") << 0.06675 << 4 << 0.0668;
    // Rounding the fifth decimal up carries through every 9: 0.99996 becomes 1.0000.
    QTest::newRow("carry") << 0.99996 << 4 << 1.0;
    // -2.345 is a tie whose last kept digit 4 is even, so it stays -2.34.
    QTest::newRow("negative") << -2.345 << 2 << -2.34;
    QTest::newRow("already short") << 1.5 << 4 << 1.5;
}

void TestTexts::roundsToDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QCOMPARE(NumberText::roundHalfEven(value, decimals), expected);
}

void TestTexts::wholeNumbersOf32Bits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("whole");
    QTest::newRow("-36.3") << -36.3 << true << -36;
    // -49.5 goes to the even -50, not toward zero.
    QTest::newRow("-49.5") << -49.5 << true << -50;
    QTest::newRow("largest, rounded down") << 2147483647.4 << true << 2147483647;
    // The half rounds to the even 2147483648, one past the largest qint32, so there is no result.
    QTest::newRow("past the largest, a half rounded up") << 2147483647.5 << false << 0;
    // -2147483648.5 rounds to the even -2147483648, the smallest qint32. It is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit an int before negation.
    QTest::newRow("smallest, a half rounded to even") << -2147483648.5 << true << -2147483647 - 1;
    QTest::newRow("past the smallest") << -2147483649.0 << false << 0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestTexts::wholeNumbersOf32Bits()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, whole);
    // When a row does not fit, its whole column is ignored and nullopt is expected.
    QCOMPARE(NumberText::whole32(value), fits ? std::optional<qint32>(whole) : std::nullopt);
}

void TestTexts::writesShortestNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("isSingle");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 35.0 << false << "35";
    QTest::newRow("below one") << 0.05 << true << "0.05";
    QTest::newRow("quarter") << 14.25 << true << "14.25";
    // A float is written with 7 significant digits and a double with 15, as the two thirds show.
    QTest::newRow("single third") << 1.0 / 3.0 << true << "0.3333333";
    QTest::newRow("double third") << 1.0 / 3.0 << false << "0.333333333333333";
    QTest::newRow("negative") << -0.5 << false << "-0.5";
    // 123456789 as a float is 123456792, which becomes 123456800 at 7 significant digits.
    QTest::newRow("big single") << 123456789.0 << true << "123456800";
    QTest::newRow("tiny") << 0.0000125 << false << "0.0000125";
    QTest::newRow("zero") << 0.0 << true << "0";
    QTest::newRow("negative tiny") << -0.0000125 << false << "-0.0000125";
    QTest::newRow("zeros before the point") << 1200.0 << true << "1200";
    QTest::newRow("far beyond the point") << 1e20 << false << "100000000000000000000";
    // -2147483520 is kept by the float exactly but still shortens to 7 digits, giving -2147484000.
    QTest::newRow("negative big single") << -2147483520.0 << true << "-2147484000";
    // Infinity is written as the finite text 1E+308.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << "1E+308";
    // The 15 digits of 1.79769313486232e308 are followed by zeros up to 309 digits in all, so no
    // exponent is used.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << false
                                     << "17976931348623200" + QString(292, u'0');
    // Likewise 4.94065645841247e-324 is written out with 323 zeros after the point.
    QTest::newRow("smallest double") << std::numeric_limits<double>::denorm_min() << false
                                      << "0." + QString(323, u'0') + "494065645841247";
}

void TestTexts::writesShortestNumbers()
{
    QFETCH(double, value);
    QFETCH(bool, isSingle);
    QFETCH(QString, text);
    // The value goes through float first, so single rows test the float's own rounding.
    QCOMPARE(isSingle ? NumberText::single(float(value)) : NumberText::dbl(value), text);
}

void TestTexts::parsesNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "37.5" << true << 37.5;
    QTest::newRow("leading point") << ".05" << true << 0.05;
    QTest::newRow("negative leading point") << "-.5" << true << -0.5;
    QTest::newRow("blanks") << " 12 " << true << 12.0;
    QTest::newRow("exponent") << "1E+3" << true << 1000.0;
    // A comma is refused here whatever the locale; only typed reads it.
    QTest::newRow("comma") << "37,5" << false << 0.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("trailing letters") << "12kg" << false << 0.0;
    // 1e999 overflows to infinity and is refused.
    QTest::newRow("infinite") << "1e999" << false << 0.0;
    // The text is accepted at 400 characters and refused at 401, even when every added character
    // is a zero.
    QTest::newRow("400 characters") << "0." + QString(398, u'0') << true << 0.0;
    QTest::newRow("401 characters") << "0." + QString(399, u'0') << false << 0.0;
    // A character outside ASCII, such as ½, makes the whole text unreadable.
    QTest::newRow("not ASCII") << QStringLiteral("1\u00BD") << false << 0.0;
}

void TestTexts::typedNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // Where "." groups thousands, a text the user reads as another number
    // is refused; one the locale cannot read is read with its point.
    QTest::newRow("grouped thousands, German") << "de_DE" << "1.250" << false << 0.0;
    // Trimming blanks does not save a text that the German locale reads as grouped thousands.
    QTest::newRow("grouped thousands, German, blanks") << "de_DE" << " 10.000 " << false << 0.0;
    // 1.5 cannot be German grouped thousands, so it is read with its point as 1.5.
    QTest::newRow("a point, German") << "de_DE" << "1.5" << true << 1.5;
    QTest::newRow("whole, German") << "de_DE" << "1250" << true << 1250.0;
    // The German decimal comma is refused.
    QTest::newRow("decimal comma, German") << "de_DE" << "1250,5" << false << 0.0;
    QTest::newRow("grouped thousands, English") << "en_US" << "1.250" << true << 1.25;
    QTest::newRow("grouping comma, English") << "en_US" << "1,250" << false << 0.0;
}

void TestTexts::typedNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // The default is saved first. The scope guard restores it even when a failed QCOMPARE returns
    // from the slot early.
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
    const auto typed = NumberText::typed(text);
    QCOMPARE(typed.has_value(), ok);
    // A value is compared only for rows that read.
    if (ok)
        QCOMPARE(*typed, value);
}

void TestTexts::parsesNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto parsed = NumberText::parse(text);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

void TestTexts::mediumDateRoundTrips_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // The rows show two-digit years 50 to 99 as 1950 to 1999 and 00 to 49 as 2000 to 2049.
    QTest::newRow("first year") << QDate(1950, 1, 1) << "01-Jan-50";
    QTest::newRow("last year") << QDate(2049, 12, 31) << "31-Dec-49";
    QTest::newRow("2030 is not 1930") << QDate(2030, 6, 15) << "15-Jun-30";
    QTest::newRow("today") << QDate(2026, 12, 7) << "07-Dec-26";
    QTest::newRow("leap day") << QDate(2028, 2, 29) << "29-Feb-28";
    QTest::newRow("year 2000") << QDate(2000, 1, 9) << "09-Jan-00";
}

void TestTexts::mediumDateRoundTrips()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // Each row runs under C and German, so the English month abbreviations must not follow either
    // locale.
    for (const char *locale : {"C", "de_DE.UTF-8"}) {
        // setlocale returns null when the locale is not installed, and the check fails then
        // instead of silently testing C twice.
        QVERIFY(std::setlocale(LC_ALL, locale));
        // QLocale takes the name before the point, for example de_DE from de_DE.UTF-8.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale).section(u'.', 0, 0)));
        QCOMPARE(DateText::medium(date), text);
        QCOMPARE(DateText::parseMedium(text), std::optional<QDate>(date));
    }
}

void TestTexts::percentRoundsATieAwayFromZero_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("expected");
    // 1/32 is 3.125%, a tie that goes away from zero to 3.13%, not to the even 3.12%.
    QTest::newRow("1 of 32") << 1.0 / 32 << "3.13%";
    QTest::newRow("31 of 32") << 31.0 / 32 << "96.88%";
    // 0.00105 is 0.105%, and it counts as a tie as its decimal text reads, giving 0.11%.
    QTest::newRow("a tie as the number reads") << 0.00105 << "0.11%";
    QTest::newRow("below a tie") << 0.0312499 << "3.12%";
    QTest::newRow("exact") << 0.375 << "37.50%";
    QTest::newRow("two thirds") << 2.0 / 3 << "66.67%";
    // 99.995% carries into 100.00%.
    QTest::newRow("carried into the whole number") << 0.99995 << "100.00%";
    QTest::newRow("negative tie") << -1.0 / 32 << "-3.13%";
    // -0.001% rounds to zero and is shown without a minus sign.
    QTest::newRow("negative, shown as none") << -0.00001 << "0.00%";
    QTest::newRow("none") << 0.0 << "0.00%";
    QTest::newRow("whole") << 1.0 << "100.00%";
    // Large percentages get no group separators.
    QTest::newRow("large") << 123456.789 << "12345678.90%";
}

void TestTexts::percentRoundsATieAwayFromZero()
{
    QFETCH(double, fraction);
    QFETCH(QString, expected);
    QCOMPARE(DateText::percent(fraction), expected);
}

void TestTexts::fixedTextsIgnoreTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    const QDate d(2026, 3, 7);
    // The short date is month/day/year without leading zeros, even under German.
    QCOMPARE(DateText::shortDate(d), QString("3/7/2026"));
    QCOMPARE(DateText::parseShort(u"3/7/2026"), std::optional<QDate>(d));
    QCOMPARE(DateText::dayMonth(d), QString("7-Mar"));
    QCOMPARE(DateText::percent(0.375), QString("37.50%"));
    // A lower-case month is read, but the German abbreviation on the next line is not.
    QCOMPARE(DateText::parseMedium(u"7-mar-26"), std::optional<QDate>(d));
    QCOMPARE(DateText::parseMedium(u"07-Mär-26"), std::nullopt);
    // The long date is the one text that follows the locale, so it names the German month.
    QVERIFY(DateText::longDate(d).contains(u"März"));
}

void TestTexts::rejectsDatesThatAreNoDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("placeholder") << "Initializer";
    QTest::newRow("no such day") << "31-Feb-26";
    QTest::newRow("no such month") << "01-Foo-26";
    QTest::newRow("empty") << "";
    QTest::newRow("iso") << "2026-12-07";
}

void TestTexts::rejectsDatesThatAreNoDates()
{
    QFETCH(QString, text);
    QCOMPARE(DateText::parseMedium(text), std::nullopt);
}

// A Date field's bytes read as the same date as its text, whatever their
// form.
void TestTexts::dateBytesReadAsTheirText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("as written") << QByteArray("07-Dec-26");
    QTest::newRow("lower case") << QByteArray("07-dec-26");
    QTest::newRow("upper case") << QByteArray("07-DEC-49");
    // With the two-digit pivot, 50 reads as 1950.
    QTest::newRow("two digits before 1950") << QByteArray("31-Dec-50");
    QTest::newRow("one-digit day") << QByteArray("7-Dec-26");
    QTest::newRow("four-digit year") << QByteArray("07-Dec-2026");
    QTest::newRow("blanks around") << QByteArray(" 07-Dec-26 ");
    QTest::newRow("no-break space before") << QByteArray("\xa0" "07-Dec-26");
    QTest::newRow("no such day") << QByteArray("31-Feb-26");
    QTest::newRow("no such month") << QByteArray("07-Dex-26");
    QTest::newRow("high byte for a letter") << QByteArray("07-D\xe9" "c-26");
    QTest::newRow("slashes") << QByteArray("07/Dec/26");
}

void TestTexts::dateBytesReadAsTheirText()
{
    QFETCH(QByteArray, bytes);
    // Parsing the raw bytes must agree with parsing their Windows-1252 text, both when a date is
    // found and when it is refused. This covers bytes above 0x7F such as the no-break space.
    QCOMPARE(DateText::parseMedium(QByteArrayView(bytes)), DateText::parseMedium(Windows1252::decode(bytes)));
}

PULSAR_TEST_MAIN_CORE(TestTexts)
#include "tst_texts.moc"
