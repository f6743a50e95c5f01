// The calculator core: the stack and the entry, the arithmetic, the mode
// switch and what a refused step tells, as sequences of keys.
#include "tests/core/calc_core_fixture.h"

namespace tallyvane {
namespace {

// The keys leave the core in its worst state: ENT on an eleven-digit decimal turns X into
// "Overflow" with Y holding 12, and sets both Overflow and Input. Reset has to undo the text, the
// stack and the flags together, because in Overflow a digit or an operation would change nothing.
TEST_F(CalcCoreTest, ResetClearsFlagsAndRegisters) {
  Keys({"DEC", "12", "ENT", "99999999999", "ENT"});
  // Called on the core directly, so no EndStep follows; what the view holds right after the call
  // is what Reset itself has put there.
  core.Reset();
  // The texts are read from the view, not from the core, so this also requires that Reset shows
  // the cleared registers. Y counts here too, as it held "12" before.
  EXPECT_EQ(view.regs(), (Regs{"0", "0", "0", "0"}));
  // The failed ENT left the flags as "OI-". An Input flag that survived would make the next digit
  // append to the "0" in X instead of starting a number.
  EXPECT_EQ(Flags(), "---");
}

// Keys from a new window in Hex, and the state they end in.
struct Sequence {
  // SequenceName hands this to GoogleTest as the last part of the test's name, so it must be
  // letters, digits or underscores, and unique within its INSTANTIATE_TEST_SUITE_P block.
  const char* name;
  // One element is one step, however many characters it types: "123" enters three digits but a
  // single UNDO takes back the whole of it. Rows about undoing single digits therefore list them
  // separately, as in "1", "2", "UNDO", which ends with "1" in X.
  std::vector<const char*> keys;
  // The order is X, Y, Z, T, and the comparison is by text, not by value: "007" while typing
  // differs from the "7" that ENT makes of it, and "fF" from "FF".
  Regs regs;
  const char* flags;  // Overflow, Input, NoLift as "OIN" with "-" for false
  // Keys counts a paste here when it returns kRefused. A paste in Overflow returns kLocked and is
  // not counted, so PasteInOverflowDoesNothing expects 0 after two pastes.
  int refused = 0;    // pastes that changed nothing and ring the bell
  // The "do not check" value is -2 because -1 is a real mode index, the one with no mode selected;
  // 0 is Dec and 1 is Hex. A row that sets this must also spell out the refused count before it.
  int mode = -2;      // the mode index at the end, where it matters
};

// GoogleTest builds a new fixture object for each row, so the core, its undo history, the view and
// the refused count start afresh and rows cannot affect one another. The default constructor gives
// the history its full size, UndoHistory::kMaxBytes.
class SequenceTest : public CalcCoreTest,
                     public testing::WithParamInterface<Sequence> {};

// One body serves the rows of every INSTANTIATE_TEST_SUITE_P block on this class. A new behaviour
// is covered by adding a row, and a new kind of check needs a field in Sequence with a default
// that leaves the existing rows as they are.
TEST_P(SequenceTest, EndsInState) {
  // The parameter belongs to GoogleTest and outlives the test body, so a reference is enough.
  const Sequence& s = GetParam();
  // Keys takes an initializer_list, which cannot be built from a vector at run time, so the keys
  // go in one at a time. The result is the same as one long call, since Keys ends the step after
  // each key anyway.
  for (const char* key : s.keys) Keys({key});
  // The expectations below do not abort the test, so a failing row reports its registers, flags,
  // count and mode in one run.
  EXPECT_EQ(view.regs(), s.regs);
  // The flags are part of the expected state because the same registers can behave differently at
  // the next digit: with Input it appends, with NoLift it overwrites X, and with neither it lifts
  // the stack.
  EXPECT_EQ(Flags(), s.flags);
  // Checked for the rows that leave it at 0 as well, so a paste that is refused by surprise fails
  // the row even where the registers happen to match.
  EXPECT_EQ(refused, s.refused);
  // The undo rows use this, as an undone mode switch must bring back the mode along with the
  // texts: 10 ENT in Dec, then HEX and UNDO, must end in mode 0 with "10" and not "A".
  if (s.mode != -2) {
    // The mode is read from the view, so restoring the index inside the core without showing it
    // would fail. The letter check after it suits the values 0 and 1; selecting -1 leaves the
    // letters as they were, so a row expecting -1 could not rely on it.
    EXPECT_EQ(view.mode, s.mode);
    // The letter buttons follow the mode that came back.
    EXPECT_EQ(view.letters[0], s.mode != 0);
  }
}

// Without this generator GoogleTest would number the rows, and a failure would name an index that
// shifts whenever a row is inserted. It is passed as the last argument of each instantiation.
std::string SequenceName(const testing::TestParamInfo<Sequence>& info) {
  return info.param.name;
}

// Every sequence starts from a new window in Hex; most switch to Dec first.
INSTANTIATE_TEST_SUITE_P(
    StackAndEntry, SequenceTest,
    testing::Values(Sequence{"EntSetsNoLift",
                             {"DEC", "1", "2", "ENT"},
                             {"12", "12", "0", "0"},
                             "--N"},
                    Sequence{"DigitAfterEntOverwrites",
                             {"DEC", "1", "2", "ENT", "3"},
                             {"3", "12", "0", "0"},
                             "-I-"},
                    Sequence{"LeadingZerosWhileTyping",
                             {"DEC", "0", "0", "7"},
                             {"007", "0", "0", "0"},
                             "-I-"},
                    Sequence{"EntNormalises",
                             {"DEC", "007", "ENT"},
                             {"7", "7", "0", "0"},
                             "--N"},
                    Sequence{"LowerCaseHexNormalisedByEnt",
                             {"0", "a", "ENT"},
                             {"A", "A", "0", "0"},
                             "--N"},
                    Sequence{"ClearThenDigitDoesNotLift",
                             {"DEC", "4", "ENT", "CLR", "5"},
                             {"5", "4", "0", "0"},
                             "-I-"},
                    Sequence{"FullStackLift",
                             {"DEC", "4", "ENT", "3", "ENT", "2", "ENT", "1",
                              "ENT", "CLR", "CLR"},
                             {"0", "1", "2", "3"},
                             "--N"},
                    Sequence{"ExchangeKeepsTyping",
                             {"DEC", "1", "2", "XY", "5"},
                             {"05", "12", "0", "0"},
                             "-I-"},
                    Sequence{"ExchangeAfterEntOverwrites",
                             {"DEC", "7", "ENT", "XY", "3"},
                             {"3", "7", "0", "0"},
                             "-I-"},
                    Sequence{"TooLongNumberOverflowsOnEnt",
                             {"DEC", "99999999999", "ENT"},
                             {"Overflow", "0", "0", "0"},
                             "OI-"},
                    Sequence{"OverflowLocksEverythingButClear",
                             {"DEC", "1", "ENT", "99999999999", "ENT", "5",
                              "ENT", "XY", "+", "-", "*", "/"},
                             {"Overflow", "1", "0", "0"},
                             "OI-"},
                    Sequence{"ClearLeavesOverflow",
                             {"DEC", "1", "ENT", "99999999999", "ENT", "CLR"},
                             {"0", "1", "0", "0"},
                             "--N"},
                    Sequence{"ExchangeOverflows",
                             {"DEC", "99999999999", "XY"},
                             {"Overflow", "0", "0", "0"},
                             "OI-"}),
    SequenceName);

// Results keep the low 32 bits, read as signed: 65536 * 65536 is 2^32 and gives 0, while 65536 *
// 32768 is 2^31 and gives -2147483648. Division differs: 80000000 / FFFFFFFF is -2^31 / -1, and as
// 2^31 does not fit, X becomes "Overflow" and Y stays. A zero divisor leaves even the typing
// going, so "0", "/", "5" shows "05". Overflow from an operation ends in "O--", whereas ENT on an
// unreadable number ends in "OI-".
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, SequenceTest,
    testing::Values(
        Sequence{"MinusDropsStack",
                 {"DEC", "7", "ENT", "2", "-"},
                 {"5", "0", "0", "0"},
                 "---"},
        Sequence{"DropCopiesT",
                 {"DEC", "4", "ENT", "3", "ENT", "2", "ENT", "1", "+"},
                 {"3", "3", "4", "4"},
                 "---"},
        Sequence{"EntThenOpKeepsNoLift",
                 {"DEC", "5", "ENT", "+"},
                 {"10", "0", "0", "0"},
                 "--N"},
        Sequence{"DigitAfterEntAndOpOverwrites",
                 {"DEC", "5", "ENT", "+", "3"},
                 {"3", "0", "0", "0"},
                 "-I-"},
        Sequence{"DigitAfterTypedOpLifts",
                 {"DEC", "5", "ENT", "1", "+", "3"},
                 {"3", "6", "0", "0"},
                 "-I-"},
        Sequence{"PlusWraps",
                 {"DEC", "2147483647", "ENT", "1", "+"},
                 {"-2147483648", "0", "0", "0"},
                 "---"},
        Sequence{"MinusWraps",
                 {"DEC", "2147483647", "ENT", "1", "+", "1", "-"},
                 {"2147483647", "0", "0", "0"},
                 "---"},
        Sequence{"ProductKeepsLow32Bits",
                 {"DEC", "65536", "ENT", "65536", "*"},
                 {"0", "0", "0", "0"},
                 "---"},
        Sequence{"ProductWrapsSigned",
                 {"DEC", "65536", "ENT", "32768", "*"},
                 {"-2147483648", "0", "0", "0"},
                 "---"},
        Sequence{"NegativeProduct",
                 {"DEC", "0", "ENT", "3", "-", "7", "*"},
                 {"-21", "0", "0", "0"},
                 "---"},
        Sequence{"DivisionTruncates",
                 {"DEC", "0", "ENT", "7", "-", "2", "/"},
                 {"-3", "0", "0", "0"},
                 "---"},
        Sequence{"ZeroDivisorChangesNothing",
                 {"DEC", "7", "ENT", "0", "/", "5"},
                 {"05", "7", "0", "0"},
                 "-I-"},
        Sequence{"HexZeroDivisorChangesNothing",
                 {"A", "ENT", "0", "/"},
                 {"0", "A", "0", "0"},
                 "-I-"},
        Sequence{
            "HexDivision", {"F", "ENT", "3", "/"}, {"5", "0", "0", "0"}, "---"},
        Sequence{"HexDivisionTruncates",
                 {"F", "ENT", "A", "/"},
                 {"1", "0", "0", "0"},
                 "---"},
        Sequence{"HexDivisionIsSigned",
                 {"FFFFFFFE", "ENT", "2", "/"},
                 {"FFFFFFFF", "0", "0", "0"},
                 "---"},
        Sequence{"HexPlusWraps",
                 {"FFFFFFFF", "ENT", "1", "+"},
                 {"0", "0", "0", "0"},
                 "---"},
        Sequence{"HexPlusToSignBit",
                 {"7FFFFFFF", "ENT", "1", "+"},
                 {"80000000", "0", "0", "0"},
                 "---"},
        Sequence{"FaultingQuotientOverflows",
                 {"80000000", "ENT", "FFFFFFFF", "/"},
                 {"Overflow", "80000000", "0", "0"},
                 "O--"},
        Sequence{"UnreadableXOverflowsWithoutDrop",
                 {"DEC", "3", "ENT", "1", "ENT", "99999999999", "+"},
                 {"Overflow", "1", "3", "0"},
                 "O--"},
        Sequence{"ClearAfterArithmeticOverflow",
                 {"DEC", "1", "ENT", "99999999999", "*", "CLR", "2", "+"},
                 {"3", "0", "0", "0"},
                 "---"}),
    SequenceName);

// The bit operations and the remainder, through the frame of "+".
INSTANTIATE_TEST_SUITE_P(
    BitOperations, SequenceTest,
    testing::Values(
        Sequence{
            "AndHex", {"FF", "ENT", "3C", "&"}, {"3C", "0", "0", "0"}, "---"},
        Sequence{
            "OrHex", {"F0", "ENT", "F", "|"}, {"FF", "0", "0", "0"}, "---"},
        Sequence{
            "XorHex", {"FF", "ENT", "F0F", "^"}, {"FF0", "0", "0", "0"}, "---"},
        Sequence{"AndOfNegativeDecimals",
                 {"DEC", "V:-4", "ENT", "V:-7", "&"},
                 {"-8", "0", "0", "0"},
                 "---"},
        Sequence{"OperationDropsTheStack",
                 {"DEC", "4", "ENT", "3", "ENT", "12", "ENT", "10", "&"},
                 {"8", "3", "4", "4"},
                 "---"},
        Sequence{"EntThenOperationKeepsNoLift",
                 {"DEC", "6", "ENT", "^", "5"},
                 {"5", "0", "0", "0"},
                 "-I-"},
        Sequence{
            "NotOfZeroHex", {"0", "~"}, {"FFFFFFFF", "0", "0", "0"}, "---"},
        Sequence{"NotIsAResultTheNextNumberLifts",
                 {"DEC", "5", "ENT", "~", "7"},
                 {"7", "-6", "5", "0"},
                 "-I-"},
        Sequence{"NotOfAnUnreadableX",
                 {"DEC", "1", "ENT", "99999999999", "~"},
                 {"Overflow", "1", "0", "0"},
                 "O--"},
        Sequence{"ShiftLeftByNothing",
                 {"DEC", "5", "ENT", "0", "<"},
                 {"5", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftLeftIntoTheSignBit",
                 {"DEC", "1", "ENT", "31", "<"},
                 {"-2147483648", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftLeftBy32",
                 {"1", "ENT", "20", "<"},
                 {"0", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftLeftBy40",
                 {"1", "ENT", "28", "<"},
                 {"0", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftByANegativeCount",
                 {"DEC", "1", "ENT", "V:-1", "<"},
                 {"Overflow", "1", "0", "0"},
                 "O--"},
        Sequence{"ShiftRightCopiesTheSign",
                 {"DEC", "V:-8", "ENT", "1", ">"},
                 {"-4", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftRightBy31Hex",
                 {"80000000", "ENT", "1F", ">"},
                 {"FFFFFFFF", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftRightBy32Negative",
                 {"80000000", "ENT", "20", ">"},
                 {"FFFFFFFF", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftRightBy40Positive",
                 {"7FFFFFFF", "ENT", "28", ">"},
                 {"0", "0", "0", "0"},
                 "---"},
        Sequence{"ShiftRightByANegativeCount",
                 {"DEC", "8", "ENT", "V:-1", ">"},
                 {"Overflow", "8", "0", "0"},
                 "O--"},
        Sequence{"NoModeShiftsInHex",
                 {"NONE", "10", "ENT", "1", "<"},
                 {"20", "0", "0", "0"},
                 "---"},
        Sequence{"RemainderPositive",
                 {"DEC", "17", "ENT", "5", "%"},
                 {"2", "0", "0", "0"},
                 "---"},
        Sequence{"RemainderHasTheSignOfY",
                 {"DEC", "V:-17", "ENT", "5", "%"},
                 {"-2", "0", "0", "0"},
                 "---"},
        Sequence{"RemainderIgnoresTheSignOfX",
                 {"DEC", "17", "ENT", "V:-5", "%"},
                 {"2", "0", "0", "0"},
                 "---"},
        Sequence{"RemainderOfTheSmallestByMinusOne",
                 {"80000000", "ENT", "FFFFFFFF", "%"},
                 {"0", "0", "0", "0"},
                 "---"},
        Sequence{"RemainderByZeroChangesNothing",
                 {"DEC", "7", "ENT", "0", "%", "5"},
                 {"05", "7", "0", "0"},
                 "-I-"},
        Sequence{"RemainderByAnUnreadableXOverflows",
                 {"DEC", "1", "ENT", "99999999999", "%"},
                 {"Overflow", "1", "0", "0"},
                 "O--"},
        Sequence{
            "OverflowLocksTheNewOperations",
            {"DEC", "99999999999", "ENT", "&", "|", "^", "~", "<", ">", "%"},
            {"Overflow", "0", "0", "0"},
            "OI-"}),
    SequenceName);

// Logical shift, rotations and bit count with Y = 80000001 and X = 1 in
// Hex, their keys in either case; then the frame they share.
INSTANTIATE_TEST_SUITE_P(
    ShiftsRotationsAndBitCount, SequenceTest,
    testing::Values(Sequence{"LogicalShiftRight",
                             {"9", "ENT", "80000001", "ENT", "1", "u"},
                             {"40000000", "9", "0", "0"},
                             "---"},
                    Sequence{"RotateLeft",
                             {"80000001", "ENT", "1", "L"},
                             {"3", "0", "0", "0"},
                             "---"},
                    Sequence{"RotateRight",
                             {"80000001", "ENT", "1", "r"},
                             {"C0000000", "0", "0", "0"},
                             "---"},
                    Sequence{"BitCountKeepsY",
                             {"80000001", "ENT", "1", "#"},
                             {"1", "80000001", "0", "0"},
                             "---"},
                    Sequence{"BitCountInDec",
                             {"DEC", "V:-1", "#", "5"},
                             {"5", "32", "0", "0"},
                             "-I-"},
                    Sequence{"BitCountInHexShowsHex",
                             {"FFFFFFFF", "#"},
                             {"20", "0", "0", "0"},
                             "---"},
                    Sequence{"CapitalUShifts",
                             {"DEC", "16", "ENT", "2", "U", "7"},
                             {"7", "4", "0", "0"},
                             "-I-"},
                    Sequence{"RotateByANegativeCount",
                             {"DEC", "1", "ENT", "V:-1", "R"},
                             {"Overflow", "1", "0", "0"},
                             "O--"},
                    Sequence{"LogicalShiftByANegativeCount",
                             {"DEC", "1", "ENT", "V:-1", "u"},
                             {"Overflow", "1", "0", "0"},
                             "O--"},
                    Sequence{"OverflowLocksThem",
                             {"DEC", "99999999999", "ENT", "u", "l", "r", "#"},
                             {"Overflow", "0", "0", "0"},
                             "OI-"},
                    Sequence{"EachIsOneUndoStep",
                             {"80000001", "ENT", "1", "l", "#", "UNDO"},
                             {"3", "0", "0", "0"},
                             "---"}),
    SequenceName);

// A switch rewrites the texts but keeps the typing state: 15 becomes F and a following 1 makes F1,
// and 0099 becomes 63, then 631. Negative values go through their 32-bit pattern, -5 to FFFFFFFB
// and back. The key "-1" has two characters, so Keys enters them as typed characters instead of
// subtracting. An X that does not read becomes "Overflow" while the registers above it are still
// converted.
INSTANTIATE_TEST_SUITE_P(
    ModeSwitch, SequenceTest,
    testing::Values(
        Sequence{"NegativeToHex",
                 {"DEC", "255", "ENT", "0", "ENT", "5", "-", "HEX"},
                 {"FFFFFFFB", "FF", "0", "0"},
                 "---"},
        Sequence{"AndBackToDec",
                 {"DEC", "255", "ENT", "0", "ENT", "5", "-", "HEX", "DEC"},
                 {"-5", "255", "0", "0"},
                 "---"},
        // Every register converted, each with a value of its own.
        Sequence{"AllFourRegistersToHexAndBack",
                 {"DEC", "4096", "ENT", "255", "ENT", "-1", "ENT", "10", "HEX"},
                 {"A", "FFFFFFFF", "FF", "1000"},
                 "-I-"},
        Sequence{"AllFourRegistersToDec",
                 {"1F", "ENT", "80000000", "ENT", "FF", "ENT", "C", "DEC"},
                 {"12", "255", "-2147483648", "31"},
                 "-I-"},
        Sequence{"TypingGoesOnAfterSwitch",
                 {"DEC", "15", "HEX", "1"},
                 {"F1", "0", "0", "0"},
                 "-I-"},
        Sequence{"LeadingZerosConverted",
                 {"DEC", "0099", "HEX", "1"},
                 {"631", "0", "0", "0"},
                 "-I-"},
        Sequence{"LowerCaseLettersConverted",
                 {"ff", "DEC"},
                 {"255", "0", "0", "0"},
                 "-I-"},
        Sequence{"UnreadableXOverflowsOthersConvert",
                 {"DEC", "255", "ENT", "10", "ENT", "99999999999", "HEX"},
                 {"Overflow", "A", "FF", "0"},
                 "OI-"},
        Sequence{
            "OverflowKeptWhileSwitchingBack",
            {"DEC", "255", "ENT", "10", "ENT", "99999999999", "HEX", "DEC"},
            {"Overflow", "10", "255", "0"},
            "OI-"},
        Sequence{"NoModeSelectedReadsHex",
                 {"NONE", "F", "ENT", "1", "+"},
                 {"10", "0", "0", "0"},
                 "---"}),
    SequenceName);

// Paste by mode and state, and Backspace while typing, after an operation
// and in Overflow. Each starts from a new window in Hex.
INSTANTIATE_TEST_SUITE_P(
    PasteAndBackspace, SequenceTest,
    testing::Values(Sequence{"PasteLiftsLikeADigit",
                             {"DEC", "7", "ENT", "8", "+", "V:42"},
                             {"42", "15", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"PasteAfterEntOverwrites",
                             {"DEC", "7", "ENT", "V:42"},
                             {"42", "7", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"PasteReplacesTheTypedNumber",
                             {"DEC", "12", "V:34"},
                             {"34", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"TypingAppendsToThePaste",
                             {"DEC", "V: \t-12\r\n", "5"},
                             {"-125", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"DecimalSignAndZerosKeptAsPasted",
                             {"DEC", "V:+007", "ENT"},
                             {"7", "7", "0", "0"},
                             "--N",
                             0},
                    Sequence{"HexPrefixesDropped",
                             {"V:0xff", "ENT", "V:$1a", "ENT", "V:0X0b"},
                             {"B", "1A", "FF", "0"},
                             "-I-",
                             0},
                    Sequence{"HexLowerCaseKeptUntilEnt",
                             {"V:\ndeadBEEF\n", "ENT"},
                             {"DEADBEEF", "DEADBEEF", "0", "0"},
                             "--N",
                             0},
                    Sequence{"NoModeReadsHex",
                             {"NONE", "V:fF"},
                             {"fF", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"RefusedTextsChangeNothing",
                             {"DEC", "12", "V:ab", "V:12 34", "V:", "V: \n",
                              "V:0x1g", "V:2147483648", "V:1.5"},
                             {"12", "0", "0", "0"},
                             "-I-",
                             7},
                    Sequence{"RefusedHexTexts",
                             {"V:100000000", "V:-100000000", "V:+1'", "V:0x",
                              "V:$", "V:x10", "V:g", "V:--1"},
                             {"0", "0", "0", "0"},
                             "---",
                             8},
                    Sequence{"PasteInOverflowDoesNothing",
                             {"DEC", "99999999999", "ENT", "V:5", "V:abc"},
                             {"Overflow", "0", "0", "0"},
                             "OI-",
                             0},
                    Sequence{"BackspaceRemovesTheLastCharacter",
                             {"DEC", "123", "BS", "BS", "4"},
                             {"14", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"BackspaceOfTheOnlyCharacterActsAsClear",
                             {"DEC", "7", "ENT", "5", "BS", "3"},
                             {"3", "7", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"BackspaceAfterTheLastCharacterLeavesZero",
                             {"DEC", "7", "ENT", "5", "BS"},
                             {"0", "7", "0", "0"},
                             "--N",
                             0},
                    Sequence{"BackspaceOnAPaste",
                             {"V:abc", "BS"},
                             {"ab", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"BackspaceAfterAnOperationDoesNothing",
                             {"DEC", "7", "ENT", "2", "+", "BS"},
                             {"9", "0", "0", "0"},
                             "---",
                             0},
                    Sequence{"BackspaceInOverflowDoesNothing",
                             {"DEC", "99999999999", "ENT", "BS"},
                             {"Overflow", "0", "0", "0"},
                             "OI-",
                             0},
                    Sequence{"BackspaceLeavingOnlyASignLeavesZero",
                             {"DEC", "V:-5", "BS", "ENT"},
                             {"0", "0", "0", "0"},
                             "--N",
                             0}),
    SequenceName);

// Change sign by mode and state. Each starts from a new window in Hex.
INSTANTIATE_TEST_SUITE_P(
    ChangeSign, SequenceTest,
    testing::Values(Sequence{"DecimalTypingGainsTheSignAndGoesOn",
                             {"DEC", "12", "NEG", "3"},
                             {"-123", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"DecimalTypingLosesTheSign",
                             {"DEC", "12", "NEG", "NEG"},
                             {"12", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"DecimalPastedPlusBecomesMinus",
                             {"DEC", "V:+5", "NEG"},
                             {"-5", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"DecimalTypedTooLongStillTyping",
                             {"DEC", "99999999999", "NEG"},
                             {"-99999999999", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"DecimalResultNegatedNextDigitLifts",
                             {"DEC", "7", "ENT", "2", "+", "NEG", "3"},
                             {"3", "-9", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"AfterEntTheNegationLiftsAsAResult",
                             {"DEC", "123", "ENT", "NEG", "7"},
                             {"7", "-123", "123", "0"},
                             "-I-",
                             0},
                    Sequence{"HexTypingEndsWithTheNegation",
                             {"1f", "NEG"},
                             {"FFFFFFE1", "0", "0", "0"},
                             "---",
                             0},
                    Sequence{"HexNegationOfZeroIsZero",
                             {"0", "NEG", "5"},
                             {"5", "0", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"NoModeNegatesAsHexEvenWhileTyping",
                             {"DEC", "NONE", "12", "NEG"},
                             {"FFFFFFEE", "0", "0", "0"},
                             "---",
                             0},
                    Sequence{"SmallestDecimalStaysAsItIs",
                             {"DEC", "V:-2147483648", "ENT", "NEG"},
                             {"-2147483648", "-2147483648", "0", "0"},
                             "---",
                             0},
                    Sequence{"LargestDecimalNegates",
                             {"DEC", "2147483647", "ENT", "NEG"},
                             {"-2147483647", "2147483647", "0", "0"},
                             "---",
                             0},
                    Sequence{"SmallestHexStaysAsItIs",
                             {"80000000", "ENT", "NEG"},
                             {"80000000", "80000000", "0", "0"},
                             "---",
                             0},
                    Sequence{"UnreadableXGivesOverflow",
                             {"123456789", "NEG"},
                             {"Overflow", "0", "0", "0"},
                             "O--",
                             0},
                    Sequence{"OverflowStaysAsItIs",
                             {"DEC", "99999999999", "ENT", "NEG"},
                             {"Overflow", "0", "0", "0"},
                             "OI-",
                             0}),
    SequenceName);

// Undo and redo sequences; each starts from a new window in Hex.
INSTANTIATE_TEST_SUITE_P(
    UndoAndRedo, SequenceTest,
    testing::Values(
        Sequence{"UndoTakesBackOneDigit",
                 {"DEC", "1", "2", "UNDO"},
                 {"1", "0", "0", "0"},
                 "-I-",
                 0,
                 0},
        Sequence{
            "UndoBackToTheStart",
            {"DEC", "1", "2", "ENT", "UNDO", "UNDO", "UNDO", "UNDO", "UNDO"},
            {"0", "0", "0", "0"},
            "---",
            0,
            1},
        Sequence{"UndoOfAnOperation",
                 {"DEC", "7", "ENT", "2", "+", "UNDO"},
                 {"2", "7", "0", "0"},
                 "-I-",
                 0,
                 0},
        Sequence{"UndoOfABitOperation",
                 {"DEC", "12", "ENT", "10", "&", "UNDO"},
                 {"10", "12", "0", "0"},
                 "-I-",
                 0,
                 0},
        Sequence{"UndoOfNot",
                 {"DEC", "5", "ENT", "~", "UNDO"},
                 {"5", "5", "0", "0"},
                 "--N",
                 0,
                 0},
        Sequence{"UndoOfTheModeSwitchRestoresTextsAndMode",
                 {"DEC", "10", "ENT", "HEX", "UNDO"},
                 {"10", "10", "0", "0"},
                 "--N",
                 0,
                 0},
        Sequence{"UndoLeavesOverflow",
                 {"DEC", "99999999999", "ENT", "UNDO"},
                 {"99999999999", "0", "0", "0"},
                 "-I-",
                 0,
                 0},
        Sequence{"UndoOfClearGoesBackToOverflow",
                 {"DEC", "99999999999", "ENT", "CLR", "UNDO"},
                 {"Overflow", "0", "0", "0"},
                 "OI-",
                 0,
                 0},
        Sequence{"KeysThatChangeNothingAreNoSteps",
                 {"DEC", "99999999999", "ENT", "5", "V:3", "+", "UNDO"},
                 {"99999999999", "0", "0", "0"},
                 "-I-",
                 0,
                 0},
        Sequence{"RedoBringsBackTheUndone",
                 {"DEC", "7", "ENT", "2", "+", "UNDO", "UNDO", "REDO", "REDO"},
                 {"9", "0", "0", "0"},
                 "---",
                 0,
                 0},
        Sequence{"ANewChangeDropsRedo",
                 {"DEC", "7", "ENT", "2", "+", "UNDO", "5", "REDO"},
                 {"25", "7", "0", "0"},
                 "-I-",
                 0,
                 0},
        Sequence{"UndoAfterBackspaceBringsTheDigitBack",
                 {"DEC", "123", "BS", "BS", "UNDO", "4"},
                 {"124", "0", "0", "0"},
                 "-I-",
                 0,
                 0},
        Sequence{"NothingToUndoOrRedo",
                 {"UNDO", "REDO"},
                 {"0", "0", "0", "0"},
                 "---",
                 0,
                 1}),
    SequenceName);

// A lift moves X, Y and Z up one place and has nowhere to put T, so the oldest number is dropped
// without any flag or error.
TEST_F(CalcCoreTest, NewNumberLosesT) {
  // The texts are set directly because filling the stack with keys would end in typing or just
  // after ENT, and then the next digit would append or overwrite instead of lifting.
  core.SetTextsForTest({"1", "2", "3", "4"});
  // Input and NoLift are both clear after the fixture's Reset, which is the state in which a digit
  // starts a new number above X.
  Keys({"9"});
  // The 1 from X is now in Y, 2 in Z and 3 in T; the 4 is gone.
  EXPECT_EQ(view.regs(), (Regs{"9", "1", "2", "3"}));
}

// An operand that does not read is handled the same way whether it is in X or in Y: X shows
// "Overflow" and the stack does not drop. UnreadableXOverflowsWithoutDrop covers the other
// operand.
TEST_F(CalcCoreTest, UnreadableYOverflowsWithoutDrop) {
  // Dec is selected before the texts are set, since a switch converts the registers: done the
  // other way round, "1A" would be read as hexadecimal and arrive in Y as a readable 26.
  Keys({"DEC"});
  // X is a plain 1, so the failure can come from Y alone. Z and T hold different numbers to make a
  // drop visible.
  core.SetTextsForTest({"1", "1A", "3", "4"});
  Keys({"+"});
  // A successful "+" would have moved 3 to Y and 4 to Z. Here the three upper registers stay, so
  // the unreadable text is still there after the failure.
  EXPECT_EQ(view.regs(), (Regs{"Overflow", "1A", "3", "4"}));
  // Input is clear as well as NoLift, which tells this from the "OI-" that a failed ENT leaves.
  EXPECT_EQ(Flags(), "O--");
}

// Division treats an unreadable X unlike the other operations: instead of turning it into
// "Overflow", DoDiv lets the ConvertError out to its caller, with registers and flags as they
// were. The caller must be ready to catch it.
TEST_F(CalcCoreTest, DivisorThatDoesNotReadEscapesAndChangesNothing) {
  // X is left in the middle of typing, with Input set, so the checks at the end can tell whether
  // the failed division ended the number.
  Keys({"DEC", "1", "ENT", "99999999999"});
  // A copy taken before the call, so it does not follow changes in the view.
  const Regs before = view.regs();
  const std::string flags = Flags();
  try {
    // DoDiv is called directly so that the exception is caught right here; thrown inside Keys, it
    // would also skip the EndStep after the key.
    core.DoDiv();
    // FAIL returns from the test, so the checks below run only after the error was really thrown,
    // not after a division that went through.
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    // In Dec the error carries the register's text unchanged, with no prefix; in Hex it gets a "$"
    // in front.
    EXPECT_EQ(e.TextRead(), "99999999999");
  }
  // Neither "Overflow" in X nor a drop: Y must still hold the 1 it was given by ENT.
  EXPECT_EQ(view.regs(), before);
  // The flags are still those of typing. Were Input lost, the next digit would lift the stack
  // instead of continuing the number.
  EXPECT_EQ(Flags(), flags);
  Keys({"1"});  // typing goes on
  // The eleven nines are followed by the 1, which proves that the digit was appended and that the
  // core was not locked by the failure.
  EXPECT_EQ(view.regs()[0], "999999999991");
}

// The text an error carries is the form that was given to the conversion, not the form on display:
// X shows 123456789, the error says $123456789. Code that shows the error to the user gets the "$"
// with it.
TEST_F(CalcCoreTest, HexDivisorErrorNamesTextWithDollar) {
  // A new window is in Hex, so no mode key is needed. Nine hexadecimal digits starting with 1 need
  // 33 bits, one more than a register's value has.
  Keys({"123456789"});
  try {
    // Y is still 0, which reads without trouble, so the error can be about the divisor alone.
    core.DoDiv();
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    // The "$" marks the text as hexadecimal, the same prefix that pasting accepts in Hex, as in
    // "V:$1a".
    EXPECT_EQ(e.TextRead(), "$123456789");
  }
}

// The view keeps a log of the letter buttons as they are set, lower case for a switch to Dec and
// capitals for one to Hex. It grows across switches, so the later expectations contain the earlier
// ones.
TEST_F(CalcCoreTest, ModeSwitchSetsLetterButtonsInOrder) {
  Keys({"DEC"});
  // Six entries and no more: starting up and resetting in Hex logged nothing, and the switch to
  // Dec set each letter once, from A to F.
  EXPECT_EQ(view.letter_log, "abcdef");
  Keys({"HEX"});
  // The new entries come after the old ones and again run from A to F, so the order is fixed in
  // both directions.
  EXPECT_EQ(view.letter_log, "abcdefABCDEF");
  core.ChangeMode(-1);  // no item selected: the letters stay
  // Nothing was appended, neither small letters nor capitals. Selecting no mode thus leaves the
  // buttons enabled here, as the switch to Hex before it had set them.
  EXPECT_EQ(view.letter_log, "abcdefABCDEF");
}

// A switch converts X first and then goes up the stack, and an unreadable text above X ends it
// with a ConvertError halfway through. The test pins down what is already changed at that moment:
// the mode index and X are, the registers from Y up and the letter buttons are not.
TEST_F(CalcCoreTest, UnreadableUpperRegisterStopsTheSwitch) {
  // With no mode selected, letters reach the registers as hexadecimal texts;
  // a later click on "Hex" then reads them as decimal.
  Keys({"NONE", "A", "ENT", "B", "ENT", "C"});
  // ASSERT, not EXPECT, because the rest makes sense only if the letters really reached the
  // registers.
  ASSERT_EQ(view.regs(), (Regs{"C", "B", "A", "0"}));
  // X gets a value that reads in decimal so that the switch gets past it; an unreadable X would
  // turn into "Overflow" and would not show where the conversion stops.
  core.SetTextsForTest({"12", "B", "A", "0"});  // X reads in decimal
  try {
    // The index goes from -1 to 1. Y holds "B", which is no decimal number, so the call has to
    // throw there.
    core.ChangeMode(1);
    // A switch that goes through would have converted or skipped "B" silently; the test ends here
    // in that case.
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    // The error names Y's text and not the "A" in Z, which is just as unreadable: the conversion
    // stops at the first failure on its way up.
    EXPECT_EQ(e.TextRead(), "B");
  }
  // X converted, Y and the ones after it untouched, buttons not touched;
  // the new mode stays selected.
  EXPECT_EQ(view.regs(), (Regs{"C", "B", "A", "0"}));
  // A completed switch to Hex would have logged "ABCDEF". The letters are set after the registers
  // are converted, so the error leaves the function before that.
  EXPECT_EQ(view.letter_log, "");
  // The index is stored before the conversion begins and is not put back on failure, so from now
  // on the core reads its registers as hexadecimal.
  EXPECT_EQ(core.ModeIndex(), 1);
  // The window shows the same mode as the core, so the two agree even though the switch did not
  // finish.
  EXPECT_EQ(view.mode, 1);
  // Overflow is kept for an X that does not read; a failure in an upper register is reported by
  // the exception alone and does not lock the core.
  EXPECT_FALSE(core.OverflowFlag());
}

// A step that changes nothing says why: locked by Overflow, a zero divisor,
// a paste that does not read; the window turns it into words.
TEST_F(CalcCoreTest, RefusalsAreTold) {
  // A local table instead of Sequence rows, as the thing compared is the reason the core gives,
  // not the registers it ends with.
  struct Case {
    // The earlier keys build up the state; the last one is the key under test, which the failure
    // message prints.
    std::vector<const char*> keys;
    Refusal refusal;  // of the last key
  };
  // Each row selects Dec itself, so the mode the row before it ended in does not matter. The last
  // two rows are the counterparts: CLR is accepted in Overflow, and a division by 2 goes through,
  // so both must give no reason at all.
  const Case cases[] = {
      {{"DEC", "7", "ENT", "0", "/"}, Refusal::kZeroDivisor},
      {{"DEC", "7", "ENT", "0", "%"}, Refusal::kZeroDivisor},
      {{"DEC", "V:1.5"}, Refusal::kPasteRefused},
      {{"DEC", "V:0x_1"}, Refusal::kPasteRefused},
      {{"DEC", "99999999999", "ENT", "5"}, Refusal::kLocked},
      {{"DEC", "99999999999", "ENT", "+"}, Refusal::kLocked},
      {{"DEC", "99999999999", "ENT", "V:5"}, Refusal::kLocked},
      {{"DEC", "99999999999", "ENT", "BS"}, Refusal::kLocked},
      {{"DEC", "99999999999", "ENT", "NEG"}, Refusal::kLocked},
      {{"DEC", "99999999999", "ENT", "CLR"}, Refusal::kNone},
      {{"DEC", "7", "ENT", "2", "/"}, Refusal::kNone},
  };
  // The rows share one core, unlike the rows of SequenceTest, so the loop has to bring it back to
  // a known state by hand.
  for (const Case& c : cases) {
    // Several rows end in Overflow, and without the reset the digits of the next row would be
    // refused as locked.
    core.Reset();
    for (const char* key : c.keys) {
      // Taking the reason also clears it, so whatever an earlier key left is thrown away and the
      // check after the loop sees the last key's reason alone.
      core.TakeRefusal();
      Keys({key});
    }
    // The message names the last key, for example "/" or "V:5". Rows can share a last key, so the
    // expected reason is needed to tell them apart.
    EXPECT_EQ(core.TakeRefusal(), c.refusal) << c.keys.back();
    EXPECT_EQ(core.TakeRefusal(), Refusal::kNone);  // told once
  }
  // A paste in the Overflow state is locked, not refused: no bell for it.
  Keys({"DEC", "99999999999", "ENT"});
  // Paste is called directly because Keys discards the result except for counting kRefused. "5"
  // would be a valid paste in Dec, so the lock alone decides the answer.
  EXPECT_EQ(core.Paste("5"), CalcCore::PasteResult::kLocked);
  // RefusePaste has no text to judge and still answers by state: kLocked while in Overflow, the
  // same as a paste with text.
  EXPECT_EQ(core.RefusePaste(), CalcCore::PasteResult::kLocked);
  // CLR is the way out of Overflow that keeps the stack, so the next call meets an unlocked core.
  Keys({"CLR"});
  // The same call as before the CLR now answers kRefused, the result for which the bell rings.
  EXPECT_EQ(core.RefusePaste(), CalcCore::PasteResult::kRefused);
}

}  // namespace
}  // namespace tallyvane

namespace tallyvane {
namespace {

// A flip of each bit of 0, of FFFFFFFF and of 80000000, in both modes: X
// becomes the value with that bit changed, as the mode writes it.
TEST_F(CalcCoreTest, FlipBitChangesThatBitOfXAsTheModeWritesIt) {
  // The same number twice: as the text that is pasted, and as the value from which the expected
  // result is computed without help from the core.
  struct Start {
    const char* hex;
    std::uint32_t value;
  };
  // Flips of 0 set a bit, flips of FFFFFFFF clear one, and 80000000 has the sign bit alone, so its
  // flip at bit 31 must give 0 and the others must stay negative in Dec.
  for (const Start start : {Start{"0", 0u}, Start{"FFFFFFFF", 0xFFFFFFFFu},
                            Start{"80000000", 0x80000000u}}) {
    // Bits 0 to 31 are the valid range; 32 and -1 are covered by OutOfRangeDoesNothing.
    for (int bit = 0; bit < 32; ++bit) {
      // The 1 is unsigned so that shifting it to bit 31 is an ordinary value and not a signed
      // overflow. For example, 80000000 with bit 4 flipped is 80000010.
      const std::uint32_t flipped = start.value ^ (std::uint32_t{1} << bit);
      for (const bool dec : {false, true}) {
        // With 3 starts, 32 bits and 2 modes there are 192 passes through this body; the trace
        // tells which of them failed.
        SCOPED_TRACE(std::string(start.hex) + " bit " + std::to_string(bit) +
                     (dec ? " Dec" : " Hex"));
        // The pass before left a value in X and possibly the Dec mode, and all passes use one
        // core.
        core.Reset();
        // Hex is selected for the paste, because start.hex is hexadecimal text: in Dec, "FFFFFFFF"
        // would be refused and "80000000" would be read as eighty million.
        core.ChangeMode(1);
        // Keys takes plain character pointers, so the built strings need names that keep them
        // alive until the calls below are done.
        const std::string paste = std::string("V:") + start.hex;
        const std::string flip = "B:" + std::to_string(bit);
        // ENT ends the typing and sets NoLift, so the flag check at the end also shows that the
        // flip clears NoLift.
        Keys({paste.c_str(), "ENT"});
        // The switch comes after the paste and converts it, so in Dec the flip starts from a text
        // such as "-1" for FFFFFFFF.
        if (dec) Keys({"DEC"});
        Keys({flip.c_str()});
        // The cast keeps the 32 bits and reads them as signed, which is how the core treats its
        // values: FFFFFFFF with bit 0 flipped is FFFFFFFE, expected as "FFFFFFFE" in Hex and "-2"
        // in Dec.
        EXPECT_EQ(view.regs()[0],
                  WriteValue(static_cast<std::int32_t>(flipped),
                             dec ? Base::kDecimal : Base::kHexadecimal));
        // A flipped X counts as a result: it is no longer being typed and will not be overwritten,
        // so the next digit lifts it to Y.
        EXPECT_EQ(Flags(), "---");
      }
    }
  }
}

// A flip while typing acts on the number typed and ends the typing; the
// next number goes above it; one undo takes it back; in Overflow, or for a
// bit out of range, nothing happens.
INSTANTIATE_TEST_SUITE_P(
    FlipBit, SequenceTest,
    testing::Values(Sequence{"WhileTypingEndsTheNumberAndTheNextLifts",
                             {"HEX", "F", "B:4", "1"},
                             {"1", "1F", "0", "0"},
                             "-I-",
                             0},
                    Sequence{"DecimalSignBit",
                             {"DEC", "5", "B:31"},
                             {"-2147483643", "0", "0", "0"},
                             "---",
                             0},
                    Sequence{"OneUndoTakesItBack",
                             {"HEX", "1F", "ENT", "B:5", "UNDO"},
                             {"1F", "1F", "0", "0"},
                             "--N",
                             0},
                    Sequence{"NothingInOverflow",
                             {"DEC", "99999999999", "ENT", "B:0"},
                             {"Overflow", "0", "0", "0"},
                             "OI-",
                             0},
                    Sequence{"AnXThatDoesNotReadGivesOverflow",
                             {"DEC", "99999999999", "B:0"},
                             {"Overflow", "0", "0", "0"},
                             "O--",
                             0},
                    Sequence{"OutOfRangeDoesNothing",
                             {"HEX", "7", "ENT", "B:32", "B:-1"},
                             {"7", "7", "0", "0"},
                             "--N",
                             0}),
    SequenceName);

}  // namespace
}  // namespace tallyvane
