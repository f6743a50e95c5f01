// Every word the program shows or says, by name: menu items, what a screen
// reader hears of a button or a refusal, the displays' descriptions, the
// error box's texts. UTF-8; "%1", "%2" stand for what the caller fills in.
// The layout's own captions stay in resources/*.ui, and the core's one
// text, "Overflow", with the core.
//
// A new text is a new name here; the window and the tests use the names.
#ifndef TALLYVANE_FORMS_WORDS_H_
#define TALLYVANE_FORMS_WORDS_H_

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/code_number.h"
#include "core/operations.h"
#include "core/table_rows.h"

namespace tallyvane {

// A word as the toolkit takes it.
inline QString Words(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

namespace words {

// The displays' context menus and the commands' items.
inline constexpr std::string_view kCopy = "コピー(&C)";
inline constexpr std::string_view kPaste = "貼り付け(&P)";
inline constexpr std::string_view kUndo = "元に戻す(&U)";
inline constexpr std::string_view kRedo = "やり直す(&R)";
inline constexpr std::string_view kChangeSign = "符号を反転(&N)";
inline constexpr std::string_view kCopyForms = "形式を選んでコピー(&F)";
inline constexpr std::string_view kBitOperations = "ビット演算(&B)";
inline constexpr std::string_view kKeyList = "キー一覧(&K)";
inline constexpr std::string_view kBits = "ビット表示(&I)";

// What a command does, as the key list says it.
inline constexpr std::string_view kDoesCopy =
    "X を表示のままコピー（表示の選択があればその選択）";
inline constexpr std::string_view kDoesPaste = "数値を X に貼り付ける";
inline constexpr std::string_view kDoesBackspace =
    "入力中の数値の最後の文字を消す";
inline constexpr std::string_view kDoesUndo = "最後の操作を元に戻す";
inline constexpr std::string_view kDoesRedo = "元に戻した操作をやり直す";
inline constexpr std::string_view kDoesHexMode = "16進モード (Hex)";
inline constexpr std::string_view kDoesDecMode = "10進モード (Dec)";
inline constexpr std::string_view kDoesChangeSign = "X の符号を反転";
inline constexpr std::string_view kDoesMenuBar =
    "メニューバー（ファイルメニューを開く）";
inline constexpr std::string_view kDoesKeyList = "この一覧を開く";
inline constexpr std::string_view kDoesBits =
    "ビット表示を出す / しまう（セルのクリックか Space でそのビットを反転）";

// The bits panel: a cell's name (its bit number), and X's value in the
// forms beside the cells.
inline constexpr std::string_view kBitName = "ビット %1";
inline constexpr auto kBitsValue = std::to_array<std::string_view>(
    {"16進: %1", "符号付き10進: %1", "符号なし10進: %1", "8進: %1"});

// The key list: its title, its columns, the keys no table of commands
// holds, and how it names a submenu's item.
inline constexpr std::string_view kKeyListTitle = "キー一覧";
inline constexpr std::string_view kKeyColumn = "キー";
inline constexpr std::string_view kDoesColumn = "動作";
inline constexpr std::string_view kItemColumn = "メニュー項目";
inline constexpr std::string_view kSubmenuItem = "%1 > %2";
struct KeyWords {
  std::string_view keys;
  std::string_view does;
};
inline constexpr auto kFixedKeys = std::to_array<KeyWords>({
    {"0 - 9", "数字"},
    {"A - F", "16進数字（Hex モードのみ）"},
    {"Enter", "フォーカスのあるボタンを押す（起動直後は ENT）"},
    {"Space", "フォーカスのあるボタンを押す（離したとき）"},
    {"Tab, Shift+Tab", "次 / 前のボタンまたはモード選択"},
    {"矢印キー", "前 / 次のコントロール。モード選択では他方のモード"},
    {"Alt+F, Alt+H", "ファイル / ヘルプ メニュー"},
    {"Shift+F10, Menu", "フォーカスのある表示のコンテキストメニュー"},
});

// The items of X's copy-in-a-form menu, one a form in the order of
// CodeForm, "%1" standing for the value in that form.
struct CopyFormWords {
  CodeForm form;
  std::string_view words;
};
inline constexpr std::array<CopyFormWords, kCodeFormCount> kCopyForm = {{
    {CodeForm::kHexadecimal, "16進 %1(&H)"},
    {CodeForm::kSigned, "符号付き10進 %1(&D)"},
    {CodeForm::kUnsigned, "符号なし10進 %1(&U)"},
    {CodeForm::kBinary, "2進 %1(&B)"},
}};
static_assert(RowsFollowTheEnum(kCopyForm, &CopyFormWords::form,
                                kCodeFormCount),
              "one item a form, in its order");

// Each operation of the core's table: its menu item, and what a screen
// reader says of its button. One row an operation, in the order of
// Operation.
struct OperationWords {
  Operation operation;
  std::string_view words;
};
inline constexpr std::array<OperationWords,
                            static_cast<std::size_t>(Operation::kCount)>
    kOperation = {{
        {Operation::kPlus, "加算"},
        {Operation::kMinus, "減算"},
        {Operation::kMultiply, "乗算"},
        {Operation::kDivide, "除算"},
        {Operation::kAnd, "論理積 AND"},
        {Operation::kOr, "論理和 OR"},
        {Operation::kXor, "排他的論理和 XOR"},
        {Operation::kNot, "否定 NOT"},
        {Operation::kShiftLeft, "左シフト"},
        {Operation::kShiftRight, "右シフト"},
        {Operation::kRemainder, "剰余"},
        {Operation::kShiftRightLogical, "論理右シフト"},
        {Operation::kRotateLeft, "左ローテート"},
        {Operation::kRotateRight, "右ローテート"},
        {Operation::kBitCount, "ビット数"},
    }};
static_assert(RowsFollowTheEnum(kOperation, &OperationWords::operation,
                                static_cast<std::size_t>(Operation::kCount)),
              "the words of every operation, in the order of the enum");

// What a screen reader says of a keypad button after its caption: what it
// does ("%1"), then its key ("%2").
inline constexpr std::string_view kWithKey = "%1（キー %2）";
inline constexpr std::string_view kDigit = "数字 %1";
inline constexpr std::string_view kHexDigit = "16進数字 %1";
inline constexpr std::string_view kEnt = "入力: X を確定し、Y へ押し上げる";
inline constexpr std::string_view kClear =
    "クリア: X を 0 にし、Overflow を解く";
inline constexpr std::string_view kExchange = "X と Y を入れ替える";

// What a copy says before the text it copied.
inline constexpr std::string_view kCopied = "コピーしました";

// What a refused step says instead of a result.
inline constexpr std::string_view kZeroDivisor = "0 では割れません";
inline constexpr std::string_view kPasteRefused = "貼り付けられません";
inline constexpr std::string_view kLocked = "Overflow: CLEAR で解除";

// A display's description: its value in the forms a programmer reads.
inline constexpr std::string_view kSignedAndHex = "符号付き10進: %1\n16進: %2";
inline constexpr std::string_view kUnsignedLine = "\n符号なし10進: %1";
inline constexpr std::string_view kBinaryLine = "\n2進: %1";
inline constexpr std::string_view kLength = "%1 文字";
// A display's text that does not read as 32 bits in the mode: it will give
// Overflow when used.
inline constexpr std::string_view kDoesNotFit = "32 ビットに収まりません";

// The About box: its version label, and its labels as a screen reader
// names them.
inline constexpr std::string_view kVersion = "Version %1 2002/05/27";
inline constexpr std::string_view kProductName = "製品名: %1 電卓";
inline constexpr std::string_view kWebSite = "Web サイト %1";

// The error box's texts: a text that does not read, a refused write.
inline constexpr std::string_view kNotAnInteger = "'%1' は整数ではありません";
inline constexpr std::string_view kCannotWrite = "%1 に書き込めません";

}  // namespace words
}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_WORDS_H_
