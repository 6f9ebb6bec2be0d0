/*
 * Checks conversions between text and Extended values: reading with a chosen decimal separator,
 * formatting, rounding to integers and tenths, and the texts for integers and error boxes. Tables
 * of cases run through parameterised fixtures, while single rules have tests of their own. Numeric
 * results are mostly compared exactly, so an error in the last bit fails. Out-of-range input must
 * throw, NumberError from reading and FloatFault from rounding.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <string>

namespace marivo {
namespace {

// Readable test names from a case's text: "1,5E-1" becomes "1c5Em1".
std::string NameOf(std::string_view text, std::size_t index) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == ',')
            name += 'c';
        else if (c == '-')
            name += 'm';
        else if (c == '+')
            name += 'p';
        else if (c == ' ')
            name += '_';
    }
    // The index keeps names unique, as GoogleTest requires: the text 1E3 occurs twice in the
    // fixed-format table and becomes 1E3_9 and 1E3_10. The cut shortens long digit runs.
    return name.substr(0, 24) + "_" + std::to_string(index);
}

struct ParseCase {
    const char* text;
    Extended value;
};

class ParseNumberValid : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberValid, ReadsValue) {
    const auto& c = GetParam();
    EXPECT_EQ(ParseNumber(c.text, U',').value(), c.value) << '"' << c.text << '"';
}

// Blanks are accepted at both ends, and digits may be missing on either side of the separator, so
// a lone comma reads as zero. An exponent mark without digits adds nothing. Underflow gives zero
// and is no error.
INSTANTIATE_TEST_SUITE_P(CommaSeparator, ParseNumberValid,
                         testing::Values(ParseCase{"1,6", 1.6_x}, ParseCase{" 20,8 ", 20.8_x},
                                         ParseCase{"+7", 7.0_x}, ParseCase{"-,5", -0.5_x},
                                         ParseCase{"5,", 5.0_x}, ParseCase{",", 0.0_x},
                                         ParseCase{"1e2", 100.0_x}, ParseCase{"1,5E-1", 0.15_x},
                                         ParseCase{"1e", 1.0_x}, ParseCase{"1,5E+", 1.5_x},
                                         ParseCase{"   0,15", 0.15_x},
                                         ParseCase{"0000000000000000000000000001,5", 1.5_x},
                                         ParseCase{"0,0000000000000000000000000015", 1.5e-27_x},
                                         ParseCase{"9223372036854775807", 9223372036854775807.0_x},
                                         ParseCase{"1e-4999", 0.0_x}),
                         [](const auto& p) { return NameOf(p.param.text, p.index); });

TEST(ParseNumber, NearestExtendedForUpToNineteenDigits) {
    // 0.1 has no exact form; the nearest extended value is what 0.1_x holds.
    EXPECT_EQ(ParseNumber("0,1", U',').value(), 0.1_x);
    EXPECT_EQ(ParseNumber("123456789,0123456789", U',').value(), 123456789.0123456789_x);
    EXPECT_EQ(ParseNumber("1234567890123456789", U',').value(), 1234567890123456789.0_x);
}

TEST(ParseNumber, RejectsWithTheWholeTextInTheMessage) {
    // A tab does not count as a blank, and an exponent or a sign needs a mantissa. 1e4999 is well
    // formed but too large; 1e5000 already fails on its form, because the exponent stops at 500
    // and leaves a zero over.
    const char* bad[] = {"1.6", "1 000", "12 bar", "",       " ", "\t5", "1,6,",
                         "e5",  "--1",   "1e4999", "1e5000", "+", "1,5x"};
    for (const char* text : bad) {
        try {
            ParseNumber(text, U',');
            ADD_FAILURE() << '"' << text << "\" read as a number";
        } catch (const NumberError& e) {
            EXPECT_EQ(e.message(), std::string("'") + text + "' ist kein gültiger Gleitkommawert");
        }
    }
}

TEST(ParseNumber, ExponentDigitsStopAtFiveHundred) {
    // Digits are taken while the exponent read so far is below 500.
    EXPECT_EQ(ParseNumber("1e-4999", U',').value(), 0.0_x);
    // The exponent grows 5, 50, 500 and stops there; the two zeros left over are trailing text, so
    // the number is rejected although its value would underflow to zero.
    EXPECT_THROW(ParseNumber("1e-50000", U','), NumberError);
    EXPECT_EQ(ParseNumber("0e4999", U',').value(), 0.0_x);
}

TEST(ParseNumber, FollowsTheGivenSeparator) {
    EXPECT_EQ(ParseNumber("1.6", U'.').value(), 1.6_x);
    EXPECT_THROW(ParseNumber("1,6", U'.'), NumberError);
    // This separator is one code point but two bytes in UTF-8. The escape takes exactly four hex
    // digits, so the 5 after it is a digit of the number.
    EXPECT_EQ(ParseNumber("2\u066B5", U'\u066B').value(), 2.5_x); // Arabic decimal separator
}

TEST(ParseNumber, SubnormalAndHugeValues) {
    EXPECT_GT(ParseNumber("1e-4940", U',').value(), 0.0_x);
    EXPECT_EQ(ParseNumber("1,18e4932", U',').value(), 1.18e4932_x);
    // The largest extended value is about 1.1897e4932, which lies between this input and the one
    // above.
    EXPECT_THROW(ParseNumber("1,19e4932", U','), NumberError);
}

TEST(ParseNumber, MegabyteOfDigitsIsLinear) {
    std::string digits(1 << 20, '7');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(ParseNumber(digits, U','), NumberError); // beyond the extended range
    EXPECT_EQ(ParseNumber("0," + digits, U',').value(), 0.77777777777777777778_x);
    // Generous bound: only a quadratic reader would come near it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

struct FormatCase {
    Extended x;
    int precision;
    int decimals;
    const char* text;
};

class FormatFixedTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTable, Comma) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatFixed(c.x, c.precision, c.decimals, U','), c.text);
}

TEST_P(FormatFixedTable, FullStop) {
    const auto& c = GetParam();
    std::string expected = c.text;
    for (char& ch : expected)
        if (ch == ',')
            ch = '.';
    EXPECT_EQ(FormatFixed(c.x, c.precision, c.decimals, U'.'), expected);
}

// The value is rounded to the significant digits first, then laid out with the decimals: 12.34 at
// three digits is 12.3, shown as 12,30. If the rounded integer part needs more digits than the
// precision, exponent form takes over: 999.6 becomes 1000, four digits against three, hence 1E3. A
// negative value that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixedTable,
    testing::Values(FormatCase{1.234_x, 3, 2, "1,23"}, FormatCase{0.5_x, 3, 2, "0,50"},
                    FormatCase{12.34_x, 3, 2, "12,30"}, FormatCase{123.4_x, 3, 2, "123,00"},
                    FormatCase{1234.5_x, 3, 2, "1,23E3"}, FormatCase{0.005_x, 3, 2, "0,01"},
                    FormatCase{123.4_x, 4, 1, "123,4"}, FormatCase{12345.6_x, 4, 1, "1,235E4"},
                    FormatCase{45.6_x, 3, 0, "46"}, FormatCase{999.6_x, 3, 0, "1E3"},
                    FormatCase{1000.0_x, 3, 0, "1E3"}, FormatCase{12345.0_x, 3, 0, "1,23E4"},
                    FormatCase{1500.4_x, 5, 0, "1500"}, FormatCase{123456.7_x, 5, 0, "1,2346E5"},
                    FormatCase{-0.4_x, 5, 0, "0"}, FormatCase{-0.6_x, 5, 0, "-1"},
                    FormatCase{0.0_x, 3, 2, "0,00"}, FormatCase{-1234.5_x, 3, 2, "-1,23E3"},
                    // Precision and decimals are bounded to 2..18 and 0..18.
                    FormatCase{45.6_x, 1, 0, "46"}, FormatCase{0.5_x, 3, -4, "1"},
                    FormatCase{0.001_x, 3, 40, "0,001000000000000000"}),
    [](const auto& p) { return NameOf(p.param.text, p.index); });

struct OneDecimalCase {
    Extended x;
    const char* text;
};

class FormatOneDecimalTable : public testing::TestWithParam<OneDecimalCase> {};

TEST_P(FormatOneDecimalTable, Comma) {
    EXPECT_EQ(FormatOneDecimal(GetParam().x, U','), GetParam().text);
}

// Halves go away from zero. The minus sign survives only with a nonzero digit: -0.05 keeps it,
// -0.04 does not. 1e17 still has eighteen integer digits; 1e18 needs nineteen and switches to
// exponent form.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatOneDecimalTable,
    testing::Values(OneDecimalCase{2.25_x, "2,3"}, OneDecimalCase{-2.25_x, "-2,3"},
                    OneDecimalCase{0.05_x, "0,1"}, OneDecimalCase{-0.04_x, "0,0"},
                    OneDecimalCase{-0.05_x, "-0,1"}, OneDecimalCase{0.96_x, "1,0"},
                    OneDecimalCase{1234.56_x, "1234,6"}, OneDecimalCase{0.15_x, "0,2"},
                    OneDecimalCase{-0.0_x, "0,0"}, OneDecimalCase{36.545454545454545_x, "36,5"},
                    OneDecimalCase{1e17_x, "100000000000000000,0"}, OneDecimalCase{1e18_x, "1E18"},
                    OneDecimalCase{1e-30_x, "0,0"}));

TEST(FormatOneDecimal, ValueReadFromTextRoundsOnItsEighteenDigitForm) {
    // 0.15 has no exact binary form, so rounding the raw bits could fall on either side of the
    // half. Its eighteen-digit form is exactly 0.15, and that half goes up.
    EXPECT_EQ(FormatOneDecimal(ParseNumber("0,15", U','), U','), "0,2");
    EXPECT_EQ(FormatOneDecimal(ParseNumber("0,15", U'.' == U',' ? U'.' : U','), U'.'), "0.2");
}

TEST(Rounding, IntegerConversions) {
    // Ties go to the even neighbour here, unlike in the one-decimal formatting, which sends them
    // away from zero.
    EXPECT_EQ(RoundToInteger(2.5_x), 2);
    EXPECT_EQ(RoundToInteger(3.5_x), 4);
    EXPECT_EQ(RoundToInteger(-2.5_x), -2);
    EXPECT_EQ(TruncToInteger(-2.7_x), -2);
    EXPECT_EQ(TruncToInteger(2.7_x), 2);
    EXPECT_EQ(IntPart(-2.7_x).value(), -2.0_x);
    EXPECT_EQ(IntPart(1e30_x).value(), 1e30_x); // no range limit
    EXPECT_EQ(RoundToInteger(-9223372036854775808.0_x), INT64_MIN);
    // The first two values are the nearest integers outside the 64-bit range, 2^63 and -2^63 - 1;
    // both conversions must fault instead of wrapping or clamping.
    for (Extended out : {9223372036854775808.0_x, -9223372036854775809.0_x, 1e30_x}) {
        try {
            RoundToInteger(out);
            ADD_FAILURE() << "no fault for " << static_cast<double>(out);
        } catch (const FloatFault& f) {
            EXPECT_EQ(f.fault(), FaultKind::InvalidOperation);
            EXPECT_EQ(f.message(), "Ungültige Gleitkommaoperation");
        }
        EXPECT_THROW(TruncToInteger(out), FloatFault);
    }
}

#if LDBL_MANT_DIG == 64
// IntPart and TruncToInteger truncate without std::trunc; every bit, the sign of zero included,
// must be the same as the x87 library's.
TEST(Rounding, TruncationMatchesTheLibrary) {
    const auto same = [](Extended v) {
        const Extended want = FromX87(std::trunc(ToX87(v)));
        const Extended got = IntPart(v).value();
        EXPECT_TRUE(got == want && SignBit(got) == SignBit(want))
            << static_cast<double>(v) << " gives " << static_cast<double>(got);
        // Casting 2^63 or more to int64_t is undefined, and TruncToInteger faults there, so larger
        // values skip this check.
        if (Abs(want) < 0x1p63_x) {
            EXPECT_EQ(TruncToInteger(v), static_cast<std::int64_t>(want));
        }
    };
    // 2^63 - 0.5 is the largest value with a fraction; from 2^63 on, a 64-bit mantissa holds
    // integers only and truncation must change nothing.
    for (Extended v : {0.0_x, -0.0_x, 0.5_x, 1.5_x, 2.5_x, 2.7_x, 3.5_x, 0.3_x, 0.7_x, 1.0_x,
                       0x1p-16445_x, 0x1p52_x + 0.5_x, 0x1p53_x + 1, 0x1p62_x + 0.5_x,
                       0x1p63_x - 0.5_x, 0x1p63_x, 0x1p64_x, 1e4932_x})
        for (Extended sign : {1.0_x, -1.0_x})
            same(sign * v);
    // Every binary exponent from below one to past the mantissa, with the bits around the
    // binary point set in turn.
    for (int e = -3; e <= 66; ++e)
        for (Extended frac : {0.25_x, 0.5_x, 0.75_x, 0.999_x, 0x1p-63_x, 1 - 0x1p-63_x})
            for (Extended sign : {1.0_x, -1.0_x})
                same(sign * Ldexp(1 + frac, e));
}
#endif

TEST(Rounding, RoundToTenth) {
    EXPECT_EQ(FormatOneDecimal(RoundToTenth(0.25_x), U','), "0,3");
    EXPECT_EQ(FormatOneDecimal(RoundToTenth(0.24_x), U','), "0,2");
    // Negative values do not mirror positive ones. The expected results match adding a half to the
    // tenths and truncating: -2.4 + 0.5 is -1.9, which leaves -1 tenth.
    EXPECT_EQ(FormatOneDecimal(RoundToTenth(-0.24_x), U','), "-0,1");
    EXPECT_EQ(FormatOneDecimal(RoundToTenth(-0.26_x), U','), "-0,2");
    EXPECT_EQ(RoundToTenth(0.25_x).value(), 3.0_x / 10);
    EXPECT_THROW(RoundToTenth(1e4932_x), FloatFault);
}

TEST(IntegerToText, Plain) {
    EXPECT_EQ(IntegerToText(0), "0");
    EXPECT_EQ(IntegerToText(-5), "-5");
    EXPECT_EQ(IntegerToText(2147483647), "2147483647");
    EXPECT_EQ(IntegerToText(INT32_MIN), "-2147483648");
}

TEST(ErrorBoxText, FullStopAfterCharactersAboveTheFullStop) {
    EXPECT_EQ(ErrorBoxText("Gleitkommaüberlauf"), "Gleitkommaüberlauf.");
    EXPECT_EQ(ErrorBoxText("'' ist kein gültiger Gleitkommawert"),
              "'' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(ErrorBoxText("Ende."), "Ende.");
    EXPECT_EQ(ErrorBoxText("Ende!"), "Ende!"); // '!' lies below '.'
    EXPECT_EQ(ErrorBoxText("Ende-"), "Ende-");
    // The last byte of ß in UTF-8 is 0x9F, negative as a signed char, yet it must count as above
    // the full stop.
    EXPECT_EQ(ErrorBoxText("Maß"), "Maß.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

} // namespace
} // namespace marivo
