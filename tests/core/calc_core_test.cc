#include "core/calc_core.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/code_number.h"
#include "tests/core/fake_view.h"

namespace tallyvane {
namespace {

using Regs = std::array<std::string, 4>;  // X, Y, Z, T

class CalcCoreTest : public testing::Test {
 protected:
  CalcCoreTest() { core.Reset(); }

  // Plays keys as the window would: "0".."9", "A".."F", "a".."f" are digits;
  // "ENT", "CLR", "XY"; an operation's key ("+", "&", "~", "%", ...); "DEC",
  // "HEX" and "NONE" set the mode index (the first two running the mode switch
  // as a click would); "BS" is Backspace and "V:text" pastes text (counting
  // refusals); "NEG" is change sign, "UNDO" and "REDO" undo and redo. Each key
  // ends a step, as in the window.
  void Keys(std::initializer_list<const char*> keys) {
    using Command = void (*)(CalcCoreTest&);
    static const std::map<std::string, Command> kCommands = {
        {"UNDO", [](CalcCoreTest& t) { t.core.Undo(); }},
        {"REDO", [](CalcCoreTest& t) { t.core.Redo(); }},
        {"NEG", [](CalcCoreTest& t) { t.core.ChangeSign(); }},
        {"ENT", [](CalcCoreTest& t) { t.core.DoEnt(); }},
        {"CLR", [](CalcCoreTest& t) { t.core.DoClr(); }},
        {"XY", [](CalcCoreTest& t) { t.core.DoChng(); }},
        {"BS", [](CalcCoreTest& t) { t.core.Backspace(); }},
        {"DEC", [](CalcCoreTest& t) { t.SwitchTo(0); }},
        {"HEX", [](CalcCoreTest& t) { t.SwitchTo(1); }},
        {"NONE", [](CalcCoreTest& t) { t.SwitchTo(-1); }},
    };
    for (const std::string key : keys) {
      const OperationRow* operation =
          key.size() == 1 ? RowOfKey(static_cast<unsigned char>(key[0]))
                          : nullptr;
      if (const auto command = kCommands.find(key);
          command != kCommands.end()) {
        command->second(*this);
      } else if (operation) {
        core.Operate(operation->operation);
      } else if (key.rfind("V:", 0) == 0) {
        if (core.Paste(key.substr(2)) == CalcCore::PasteResult::kRefused) {
          ++refused;
        }
      } else {
        for (const char c : key) core.EnterDigit(std::string(1, c));
      }
      core.EndStep();
    }
  }

  // Selects the mode index, as a click (or the settings) would.
  void SwitchTo(int mode) { core.ChangeMode(mode); }

  std::string Flags() const {
    std::string f;
    f += core.OverflowFlag() ? 'O' : '-';
    f += core.InputFlag() ? 'I' : '-';
    f += core.NoLiftFlag() ? 'N' : '-';
    return f;
  }

  FakeView view;
  CalcCore core{view};
  int refused = 0;
};

TEST_F(CalcCoreTest, ResetClearsFlagsAndRegisters) {
  Keys({"DEC", "12", "ENT", "99999999999", "ENT"});
  core.Reset();
  EXPECT_EQ(view.regs(), (Regs{"0", "0", "0", "0"}));
  EXPECT_EQ(Flags(), "---");
}

// Keys from a new window in Hex, and the state they end in.
struct Sequence {
  const char* name;
  std::vector<const char*> keys;
  Regs regs;
  const char* flags;  // Overflow, Input, NoLift as "OIN" with "-" for false
  int refused = 0;    // pastes that changed nothing and ring the bell
  int mode = -2;      // the mode index at the end, where it matters
};

class SequenceTest : public CalcCoreTest,
                     public testing::WithParamInterface<Sequence> {};

TEST_P(SequenceTest, EndsInState) {
  const Sequence& s = GetParam();
  for (const char* key : s.keys) Keys({key});
  EXPECT_EQ(view.regs(), s.regs);
  EXPECT_EQ(Flags(), s.flags);
  EXPECT_EQ(refused, s.refused);
  if (s.mode != -2) {
    EXPECT_EQ(view.mode, s.mode);
    // The letter buttons follow the mode that came back.
    EXPECT_EQ(view.letters[0], s.mode != 0);
  }
}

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
                    Sequence{
                        "RefusedHexTexts",
                        {"V:100000000", "V:-1", "V:0x", "V:$", "V:x10", "V:g"},
                        {"0", "0", "0", "0"},
                        "---",
                        6},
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

TEST_F(CalcCoreTest, UndoKeepsAtLeastAHundredSteps) {
  Keys({"DEC"});
  for (int i = 0; i < 150; ++i) Keys({"7"});
  int undone = 0;
  while (core.Undo()) ++undone;
  EXPECT_GE(undone, 100);
  EXPECT_EQ(view.regs()[0].size(), std::size_t(150 - undone));
}

TEST(UndoHistoryTest, TypingALongNumberSharesOneBuffer) {
  UndoHistory history;
  CalcState state;
  state.registers[0] = RegisterText(std::string(1 << 20, '1'));
  history.Reset(state);
  for (int i = 0; i < 2000; ++i) {
    state.registers[0] = state.registers[0].Appended("2");
    history.Record(state);
  }
  EXPECT_EQ(history.UndoStepsForTest(), UndoHistory::kMaxSteps);
  EXPECT_LT(history.HeldBytes(), std::size_t{3} << 20);
  // Backspace and typing on from an older step keep every step's text.
  state.registers[0] = state.registers[0].Truncated((1 << 20) + 10);
  history.Record(state);
  state.registers[0] = state.registers[0].Appended("3");
  history.Record(state);
  const CalcState* back = history.Undo();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->registers[0].Whole(),
            std::string(1 << 20, '1') + std::string(10, '2'));
  back = history.Undo();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->registers[0].size(), std::size_t((1 << 20) + 2000));
}

TEST(UndoHistoryTest, ManyLongTextsStayWithinTheBound) {
  UndoHistory history;
  CalcState state;
  history.Reset(state);
  for (int i = 0; i < 100; ++i) {
    state.registers[i % 4] =
        RegisterText(std::string(4 << 20, char('0' + i % 10)));
    history.Record(state);
  }
  EXPECT_LE(history.HeldBytes(), UndoHistory::kMaxBytes);
  EXPECT_GT(history.UndoStepsForTest(), 10U);
}

// The history's bound counts what it holds apart from the present, and the
// step before the present and the one after it stay whatever their size;
// the oldest go first. "BIG:N:D" pastes N MiB of zeros that end in the
// digit D.
TEST_F(CalcCoreTest, TheHistoryBoundKeepsTheStepsNextToThePresent) {
  struct CapCase {
    std::vector<std::string> keys;
    const char* after_undo;  // X and Y, a long one as "<MiB>M<digit>"
    const char* after_redo;
    int undoable;  // then how many steps Undo still takes back
  };
  const CapCase cases[] = {
      {{"42", "ENT", "7", "BIG:129:1"}, "7 42", "129M1 42", 2},
      {{"42", "ENT", "7", "BIG:129:1", "CLR"}, "129M1 42", "0 42", 1},
      {{"42", "ENT", "7", "BIG:60:1", "BIG:60:2"}, "60M1 42", "60M2 42", 5},
      {{"42", "ENT", "7", "BIG:100:1", "BIG:100:2", "BIG:100:3"},
       "100M2 42",
       "100M3 42",
       1},
      {{"42", "ENT", "7", "BIG:127:1"}, "7 42", "127M1 42", 4},
  };
  const auto shown = [this](Register reg) {
    const RegisterText& text = core.Text(reg);
    if (text.size() < 1000) return text.Whole();
    return std::to_string(text.size() >> 20) + "M" +
           text.Part(text.size() - 1, 1);
  };
  const auto x_and_y = [&] {
    return shown(Register::kX) + " " + shown(Register::kY);
  };
  for (const CapCase& c : cases) {
    core.Reset();
    Keys({"DEC"});
    for (const std::string& key : c.keys) {
      if (key.rfind("BIG:", 0) == 0) {
        const std::size_t mib = std::stoul(key.substr(4));
        std::string number(mib << 20, '0');
        number.back() = key.back();
        ASSERT_EQ(core.Paste(std::move(number)),
                  CalcCore::PasteResult::kEntered);
        core.EndStep();
      } else {
        Keys({key.c_str()});
      }
    }
    ASSERT_TRUE(core.Undo()) << c.after_undo;
    EXPECT_EQ(x_and_y(), c.after_undo);
    ASSERT_TRUE(core.Redo()) << c.after_redo;
    EXPECT_EQ(x_and_y(), c.after_redo);
    int undone = 0;
    while (core.Undo()) ++undone;
    EXPECT_EQ(undone, c.undoable) << c.after_redo;
  }
  // Below the bound everything undoes: back to the start.
  EXPECT_EQ(x_and_y(), "0 0");
}

TEST(UndoHistoryTest, BackspaceAndDigitOnALongNumberShareItsDigits) {
  // Each digit after a Backspace adds only itself (a chain of them grown
  // long is joined once): the last hundred steps of two hundred on a
  // million-digit number all stay, and add less than 10 MB to it.
  const std::string number(1000000, '7');
  UndoHistory history;
  CalcState state;
  state.registers[0] = RegisterText(number);
  history.Reset(state);
  for (int i = 0; i < 100; ++i) {
    state.registers[0] = state.registers[0].Truncated(number.size() - 1);
    history.Record(state);
    state.registers[0] = state.registers[0].Appended(i % 2 ? "8" : "9");
    history.Record(state);
  }
  EXPECT_EQ(history.UndoStepsForTest(), 100U);
  EXPECT_LT(history.HeldBytes(), number.size() + (std::size_t{10} << 20));
  std::size_t undone = 0;
  const CalcState* back = nullptr;
  while (const CalcState* s = history.Undo()) {
    back = s;
    ++undone;
    // Every step is the number, its last digit gone or another one typed.
    const std::string text = s->registers[0].Whole();
    EXPECT_TRUE(
        text.compare(0, number.size() - 1, number, 0, number.size() - 1) == 0)
        << "step " << undone;
    EXPECT_EQ(text.size(), number.size() - (undone % 2)) << "step " << undone;
  }
  EXPECT_EQ(undone, 100U);
  ASSERT_NE(back, nullptr);
  // The oldest step kept: the fiftieth digit typed.
  EXPECT_TRUE(back->registers[0].Whole() ==
              number.substr(0, number.size() - 1) + "8");
}

TEST_F(CalcCoreTest, EveryStepOfTypingOnAPastedMillionDigitsComesBack) {
  Keys({"1", "2", "3", "ENT"});
  const std::string pasted = std::string(999999, '0') + "5";
  core.Paste(pasted);
  core.EndStep();
  for (int i = 0; i < 40; ++i) Keys({"BS", "6"});
  EXPECT_TRUE(view.regs()[0] == std::string(999999, '0') + "6");
  int undone = 0;
  while (core.Undo()) {
    ++undone;
    if (undone == 80) {
      EXPECT_TRUE(view.regs()[0] == pasted);
    }
  }
  EXPECT_EQ(undone, 85);  // 1, 2, 3, ENT, the paste and 80 keys
  EXPECT_EQ(view.regs(), (Regs{"0", "0", "0", "0"}));
}

TEST_F(CalcCoreTest, EveryUndoComesBackAfterTwoPastesOfFiftyMillionDigits) {
  // Hex: a 50,000,000-digit number, ENT, another one, then 97 digits: a
  // hundred steps, and every one of them comes back.
  const std::size_t digits = 50000000;
  std::string number(digits - 1, '0');
  number += '5';
  ASSERT_EQ(core.Paste(number), CalcCore::PasteResult::kEntered);
  core.EndStep();
  Keys({"ENT"});
  ASSERT_EQ(core.Paste(number), CalcCore::PasteResult::kEntered);
  core.EndStep();
  for (int i = 0; i < 97; ++i) Keys({"1"});
  EXPECT_EQ(view.shown[0].size(), digits + 97);
  int undone = 0;
  while (core.Undo()) {
    ++undone;
    if (undone == 97 || undone == 99) {
      EXPECT_EQ(view.shown[0].size(), digits) << undone;
    }
  }
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(view.regs(), (Regs{"0", "0", "0", "0"}));
}

TEST_F(CalcCoreTest, NewNumberLosesT) {
  core.SetTextsForTest({"1", "2", "3", "4"});
  Keys({"9"});
  EXPECT_EQ(view.regs(), (Regs{"9", "1", "2", "3"}));
}

TEST_F(CalcCoreTest, UnreadableYOverflowsWithoutDrop) {
  Keys({"DEC"});
  core.SetTextsForTest({"1", "1A", "3", "4"});
  Keys({"+"});
  EXPECT_EQ(view.regs(), (Regs{"Overflow", "1A", "3", "4"}));
  EXPECT_EQ(Flags(), "O--");
}

TEST_F(CalcCoreTest, DivisorThatDoesNotReadEscapesAndChangesNothing) {
  Keys({"DEC", "1", "ENT", "99999999999"});
  const Regs before = view.regs();
  const std::string flags = Flags();
  try {
    core.DoDiv();
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.TextRead(), "99999999999");
  }
  EXPECT_EQ(view.regs(), before);
  EXPECT_EQ(Flags(), flags);
  Keys({"1"});  // typing goes on
  EXPECT_EQ(view.regs()[0], "999999999991");
}

TEST_F(CalcCoreTest, HexDivisorErrorNamesTextWithDollar) {
  Keys({"123456789"});
  try {
    core.DoDiv();
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.TextRead(), "$123456789");
  }
}

TEST_F(CalcCoreTest, ModeSwitchSetsLetterButtonsInOrder) {
  Keys({"DEC"});
  EXPECT_EQ(view.letter_log, "abcdef");
  Keys({"HEX"});
  EXPECT_EQ(view.letter_log, "abcdefABCDEF");
  core.ChangeMode(-1);  // no item selected: the letters stay
  EXPECT_EQ(view.letter_log, "abcdefABCDEF");
}

TEST_F(CalcCoreTest, UnreadableUpperRegisterStopsTheSwitch) {
  // With no mode selected, letters reach the registers as hexadecimal texts;
  // a later click on "Hex" then reads them as decimal.
  Keys({"NONE", "A", "ENT", "B", "ENT", "C"});
  ASSERT_EQ(view.regs(), (Regs{"C", "B", "A", "0"}));
  core.SetTextsForTest({"12", "B", "A", "0"});  // X reads in decimal
  try {
    core.ChangeMode(1);
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.TextRead(), "B");
  }
  // X converted, Y and the ones after it untouched, buttons not touched;
  // the new mode stays selected.
  EXPECT_EQ(view.regs(), (Regs{"C", "B", "A", "0"}));
  EXPECT_EQ(view.letter_log, "");
  EXPECT_EQ(core.ModeIndex(), 1);
  EXPECT_EQ(view.mode, 1);
  EXPECT_FALSE(core.OverflowFlag());
}

struct ComputeCase {
  Operation operation;
  std::int32_t y;
  std::int32_t x;
  bool exists;
  std::int32_t result;  // when it exists
};

// A step that changes nothing says why: locked by Overflow, a zero divisor,
// a paste that does not read; the window turns it into words.
TEST_F(CalcCoreTest, RefusalsAreTold) {
  struct Case {
    std::vector<const char*> keys;
    Refusal refusal;  // of the last key
  };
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
  for (const Case& c : cases) {
    core.Reset();
    for (const char* key : c.keys) {
      core.TakeRefusal();
      Keys({key});
    }
    EXPECT_EQ(core.TakeRefusal(), c.refusal) << c.keys.back();
    EXPECT_EQ(core.TakeRefusal(), Refusal::kNone);  // told once
  }
}

// Numbers pasted as code writes them: what X shows, or "" for a refusal.
struct CodePaste {
  int mode;  // 0 Dec, 1 Hex
  const char* pasted;
  const char* shown;
};

TEST_F(CalcCoreTest, PastesNumbersAsCodeWritesThem) {
  const CodePaste cases[] = {
      {0, "0x1F", "31"},
      {0, "0X1f", "31"},
      {0, "0b1010", "10"},
      {0, "0B1010", "10"},
      {0, "0o17", "15"},
      {1, "0o17", "F"},
      {1, "0x1F", "1F"},
      {0, "1'000'000", "1000000"},
      {0, "1_000", "1000"},
      {1, "0xFFFF_FFFF", "FFFFFFFF"},
      {0, "0xFFFFFFFF", "-1"},
      {0, "4294967295u", "-1"},
      {0, "-0x10", "-16"},
      {0, "+0x10", "16"},
      {0, "-0xFFFFFFFF", "1"},
      {0, "-0x80000000", "-2147483648"},
      {0, "3000000000u", "-1294967296"},
      {0, "17u", "17"},
      {0, "17U", "17"},
      {0, "17ul", "17"},
      {0, "17lu", "17"},
      {0, "17ull", "17"},
      {0, "17llu", "17"},
      {0, "17l", "17"},
      {0, "17ll", "17"},
      {0, "17ULL", "17"},
      {0, "17LLU", "17"},
      {0, "17uL", "17"},
      {0, "17L", "17"},
      {1, "1Fu", "1F"},
      {0, "0x1Fu", "31"},
      // In Hex, 0b is two digits, as a hex dump writes them.
      {1, "0B1A", "0B1A"},
      {1, "0b1010", "0b1010"},
      // Bare numbers keep their text as pasted.
      {0, "007", "007"},
      {1, "$1a", "1a"},
      // Refused: separators not between two digits, suffixes C does not
      // have, digits outside the base, more than 32 bits, no digits.
      {0, "1__0", ""},
      {0, "_1", ""},
      {0, "1_", ""},
      {0, "0x_1F", ""},
      {0, "1'", ""},
      {0, "17lul", ""},
      {0, "17lL", ""},
      {0, "17uu", ""},
      {0, "0b102", ""},
      {0, "0o8", ""},
      {0, "0x1G", ""},
      {0, "0x100000000", ""},
      {0, "4294967296u", ""},
      {0, "0x", ""},
      {0, "u", ""},
      {0, "-u", ""},
      {0, "1.5u", ""},
      {0, "0x1'_F", ""},
  };
  for (const CodePaste& c : cases) {
    core.Reset();
    Keys({c.mode == 0 ? "DEC" : "HEX"});
    const bool entered =
        core.Paste(c.pasted) == CalcCore::PasteResult::kEntered;
    EXPECT_EQ(entered, *c.shown != '\0') << c.pasted;
    EXPECT_EQ(view.regs()[0], entered ? c.shown : "0") << c.pasted;
  }
}

// A pasted code number is the first digit of a number: it lifts as one,
// and typing goes on after it.
TEST_F(CalcCoreTest, CodePasteLiftsAndTypingGoesOn) {
  Keys({"DEC", "7", "ENT", "8", "+", "V:0x10", "5"});
  EXPECT_EQ(view.regs(), (Regs{"165", "15", "0", "0"}));
  EXPECT_EQ(Flags(), "-I-");
}

// Every form X copies in pastes back in Dec as the same value, and the
// 0x form in Hex too.
TEST(CodeNumberTest, CopyFormsPasteBack) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(WriteCode(31, CodeForm::kHexadecimal), "0x0000001F");
  EXPECT_EQ(WriteCode(-1, CodeForm::kUnsigned), "4294967295u");
  EXPECT_EQ(WriteCode(-1, CodeForm::kSigned), "-1");
  EXPECT_EQ(WriteCode(5, CodeForm::kBinary),
            "0b00000000000000000000000000000101");
  for (const std::int32_t value : {0, 1, -1, 7, kMin, kMax, -123456}) {
    for (int f = 0; f < kCodeFormCount; ++f) {
      const std::string text = WriteCode(value, static_cast<CodeForm>(f));
      std::int32_t back = 0;
      if (ReadCodeNumber(text, Base::kDecimal, back) == CodeRead::kNotCode) {
        back = ReadValue(text, Base::kDecimal);  // the signed form is bare
      }
      EXPECT_EQ(back, value) << text;
    }
    std::int32_t back = 0;
    const std::string hex = WriteCode(value, CodeForm::kHexadecimal);
    ASSERT_EQ(ReadCodeNumber(hex, Base::kHexadecimal, back), CodeRead::kRead);
    EXPECT_EQ(back, value) << hex;
  }
}

// The computations at the edges of their operands; a result that does not
// exist leaves the output as it was.
TEST(ComputeTest, EdgesOfEveryOperation) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const ComputeCase cases[] = {
      {Operation::kPlus, kMax, 1, true, kMin},
      {Operation::kMinus, 0, kMin, true, kMin},
      {Operation::kMultiply, kMin, -1, true, kMin},
      {Operation::kDivide, kMin, -1, false, 0},
      {Operation::kDivide, 5, 0, false, 0},
      {Operation::kDivide, kMin, 1, true, kMin},
      {Operation::kAnd, -1, kMin, true, kMin},
      {Operation::kOr, kMin, kMax, true, -1},
      {Operation::kXor, -1, kMax, true, kMin},
      {Operation::kNot, kMax, 0, true, kMin},
      {Operation::kNot, -1, 0, true, 0},
      {Operation::kShiftLeft, -1, 0, true, -1},
      {Operation::kShiftLeft, 3, 31, true, kMin},
      {Operation::kShiftLeft, -1, 32, true, 0},
      {Operation::kShiftLeft, 1, 40, true, 0},
      {Operation::kShiftLeft, 1, kMax, true, 0},
      {Operation::kShiftLeft, 1, -1, false, 0},
      {Operation::kShiftLeft, 1, kMin, false, 0},
      {Operation::kShiftRight, kMin, 0, true, kMin},
      {Operation::kShiftRight, kMin, 31, true, -1},
      {Operation::kShiftRight, kMax, 31, true, 0},
      {Operation::kShiftRight, kMax, 30, true, 1},
      {Operation::kShiftRight, -1, 32, true, -1},
      {Operation::kShiftRight, kMin, 40, true, -1},
      {Operation::kShiftRight, kMax, 32, true, 0},
      {Operation::kShiftRight, 8, -1, false, 0},
      {Operation::kRemainder, 17, 5, true, 2},
      {Operation::kRemainder, -17, 5, true, -2},
      {Operation::kRemainder, 17, -5, true, 2},
      {Operation::kRemainder, kMin, -1, true, 0},
      {Operation::kRemainder, kMin, kMax, true, -1},
      {Operation::kRemainder, 5, 0, false, 0},
      // Logical shift and rotations: counts 0, 1, 31, 32, 33 and -1 over
      // the patterns 0, 1, 7FFFFFFF, 80000000 and FFFFFFFF.
      {Operation::kShiftRightLogical, -16, 4, true, 0x0FFFFFFF},
      {Operation::kShiftRightLogical, kMin, 0, true, kMin},
      {Operation::kShiftRightLogical, kMin, 1, true, 0x40000000},
      {Operation::kShiftRightLogical, -1, 31, true, 1},
      {Operation::kShiftRightLogical, -1, 32, true, 0},
      {Operation::kShiftRightLogical, kMax, 33, true, 0},
      {Operation::kShiftRightLogical, 1, -1, false, 0},
      {Operation::kRotateLeft, kMin + 1, 1, true, 3},
      {Operation::kRotateLeft, kMax, 0, true, kMax},
      {Operation::kRotateLeft, 1, 31, true, kMin},
      {Operation::kRotateLeft, kMin, 32, true, kMin},
      {Operation::kRotateLeft, kMin, 33, true, 1},
      {Operation::kRotateLeft, -1, kMax, true, -1},
      {Operation::kRotateLeft, 0, 5, true, 0},
      {Operation::kRotateLeft, 1, -1, false, 0},
      {Operation::kRotateRight, 3, 1, true, kMin + 1},
      {Operation::kRotateRight, kMin, 31, true, 1},
      {Operation::kRotateRight, 1, 32, true, 1},
      {Operation::kRotateRight, 1, 33, true, kMin},
      {Operation::kRotateRight, kMax, 1, true, -1 - 0x40000000},
      {Operation::kRotateRight, kMax, kMin, false, 0},
      // The bit count takes X alone, as the first operand.
      {Operation::kBitCount, 0, 0, true, 0},
      {Operation::kBitCount, 1, 0, true, 1},
      {Operation::kBitCount, kMax, 0, true, 31},
      {Operation::kBitCount, kMin, 0, true, 1},
      {Operation::kBitCount, -1, 0, true, 32},
  };
  for (const ComputeCase& c : cases) {
    std::int32_t r = 42;
    const bool exists = RowOf(c.operation).compute(c.y, c.x, r);
    EXPECT_EQ(exists, c.exists)
        << RowOf(c.operation).key << " " << c.y << " " << c.x;
    EXPECT_EQ(r, c.exists ? c.result : 42)
        << RowOf(c.operation).key << " " << c.y << " " << c.x;
  }
}

// Each key and each name belongs to one operation; the keypad's four have
// no menu item of their own.
TEST(OperationsTest, KeysLeadToTheirRows) {
  for (const OperationRow& row : Operations()) {
    ASSERT_EQ(RowOfKey(static_cast<unsigned char>(row.key)), &row) << row.key;
    if (row.key >= 'a' && row.key <= 'z') {
      EXPECT_EQ(RowOfKey(static_cast<char32_t>(row.key - 'a' + 'A')), &row);
    }
    EXPECT_EQ(&RowOf(row.operation), &row) << row.key;
    EXPECT_EQ(row.on_keypad,
              std::string_view("+-*/").find(row.key) != std::string_view::npos)
        << row.key;
  }
  for (const char32_t other :
       {U'0', U'a', U'F', U'=', U'\r', U'!', U'\x2212'}) {
    EXPECT_EQ(RowOfKey(other), nullptr);
  }
}

}  // namespace
}  // namespace tallyvane
