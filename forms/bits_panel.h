// The bits panel below the keypad: X's 32 bits as four rows of cells, one
// byte a row with bit 31 at the top left, and X's value beside them in the
// forms a programmer reads. A cell flips its bit of X when clicked or when
// Space is pressed on it; the keys inside the panel move among the cells.
// Built the first time it is shown.
#ifndef TALLYVANE_FORMS_BITS_PANEL_H_
#define TALLYVANE_FORMS_BITS_PANEL_H_

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace tallyvane {

class BitsPanel : public QWidget {
  Q_OBJECT

 public:
  // Its size, below the keypad and as wide as the window.
  static constexpr int kWidth = 201;
  static constexpr int kHeight = 140;

  // `flip` runs the flip of a bit (0 the lowest) as a step of the window.
  BitsPanel(QWidget* parent, std::function<void(int bit)> flip);

  // Shows X's value; none (Overflow, or X does not read as 32 bits) greys
  // the cells and shows no bits.
  void Follow(std::optional<std::uint32_t> x);

  // The cell of `bit`.
  QCheckBox* Cell(int bit) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The focus to the cell of `bit` (kept within 0..31).
  void FocusBit(int bit);

  std::function<void(int)> flip_;
  bool following_ = false;              // the cells are being set from X
  std::array<QCheckBox*, 32> cells_{};  // by bit number
  std::array<QLabel*, 4> values_{};     // hex, signed, unsigned, octal
};

}  // namespace tallyvane

#endif  // TALLYVANE_FORMS_BITS_PANEL_H_
