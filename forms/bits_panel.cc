#include "forms/bits_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "forms/words.h"
#include "platform/controls/contrast.h"

namespace tallyvane {

namespace {

// The cells' grid: a byte a row, four nibbles apart, the bit numbers of a
// row's ends beside it.
constexpr int kCell = 16;
constexpr int kCellStep = 17;
constexpr int kNibbleGap = 5;
constexpr int kRowStep = 18;
constexpr int kTop = 4;
constexpr int kNumberWidth = 18;
constexpr int kCellsLeft = 4 + kNumberWidth;
constexpr int kValuesTop = kTop + 4 * kRowStep + 2;
constexpr int kValueHeight = 14;

// A cell: a check box, for a screen reader ("ビット 5", checked for a 1),
// drawn as the digit of its bit.
class BitCell : public QCheckBox {
 public:
  explicit BitCell(QWidget* parent) : QCheckBox(parent) {}

  void SetShown(bool shown) {
    shown_ = shown;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette::ColorGroup group =
        isEnabled() ? QPalette::Active : QPalette::Disabled;
    const bool one = shown_ && isChecked();
    // A 1 stands out at a glance, in the palette's selection colours.
    const QColor fill =
        palette().color(group, one ? QPalette::Highlight : QPalette::Base);
    p.fillRect(rect(), fill);
    p.setPen(palette().color(group, QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
      QPen focus(StandingOut(palette().color(QPalette::Active, QPalette::Text),
                             QColor(), {&fill, 1}));
      focus.setWidth(2);
      p.setPen(focus);
      p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (!shown_) return;
    p.setPen(palette().color(group,
                             one ? QPalette::HighlightedText : QPalette::Text));
    p.drawText(rect(), Qt::AlignCenter,
               one ? QStringLiteral("1") : QStringLiteral("0"));
  }

 private:
  bool shown_ = true;
};

}  // namespace

BitsPanel::BitsPanel(QWidget* parent, std::function<void(int bit)> flip)
    : QWidget(parent), flip_(std::move(flip)) {
  setObjectName(QStringLiteral("BitsPanel"));
  resize(kWidth, kHeight);
  for (int row = 0; row < 4; ++row) {
    const int high = 31 - 8 * row;
    const int y = kTop + row * kRowStep;
    auto* left = new QLabel(QString::number(high), this);
    left->setGeometry(4, y, kNumberWidth - 2, kCell);
    left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 8; ++i) {
      const int bit = high - i;
      auto* cell = new BitCell(this);
      cell->setObjectName(QStringLiteral("Bit%1").arg(bit));
      cell->setAccessibleName(Words(words::kBitName).arg(bit));
      cell->setFocusPolicy(Qt::StrongFocus);
      cell->setGeometry(kCellsLeft + i * kCellStep + (i >= 4 ? kNibbleGap : 0),
                        y, kCell, kCell);
      cell->installEventFilter(this);
      // A click, Space, and a screen reader's toggle action all toggle the
      // box; the panel's own following of X does not flip. The flip comes
      // once the box has told a screen reader its new state, so that X's
      // result is heard after "checked", not cut off by it.
      connect(cell, &QCheckBox::toggled, this, [this, bit] {
        if (following_) return;
        QMetaObject::invokeMethod(
            this, [this, bit] { flip_(bit); }, Qt::QueuedConnection);
      });
      cells_[static_cast<std::size_t>(bit)] = cell;
    }
    auto* right = new QLabel(QString::number(high - 7), this);
    right->setGeometry(kCellsLeft + 7 * kCellStep + kNibbleGap + kCell + 2, y,
                       kNumberWidth, kCell);
  }
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i] = new QLabel(this);
    values_[i]->setGeometry(4, kValuesTop + static_cast<int>(i) * kValueHeight,
                            kWidth - 8, kValueHeight);
    values_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  // The panel's one stop in the Tab ring is its cell last focused.
  setFocusProxy(Cell(0));
}

QCheckBox* BitsPanel::Cell(int bit) const {
  return cells_[static_cast<std::size_t>(bit)];
}

void BitsPanel::Follow(std::optional<std::uint32_t> x) {
  following_ = true;
  // Greyed as a whole, the panel is no stop for Tab either.
  setEnabled(x.has_value());
  for (int bit = 0; bit < 32; ++bit) {
    auto* cell = static_cast<BitCell*>(Cell(bit));
    cell->SetShown(x.has_value());
    cell->setChecked(x && ((*x >> bit) & 1u));
  }
  following_ = false;
  if (!x) {
    values_[0]->setText(Words(words::kDoesNotFit));
    for (std::size_t i = 1; i < values_.size(); ++i) values_[i]->clear();
    return;
  }
  const QString forms[] = {
      QString::number(*x, 16).toUpper(),
      QString::number(static_cast<std::int32_t>(*x)),
      QString::number(*x),
      QString::number(*x, 8),
  };
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i]->setText(Words(words::kBitsValue[i]).arg(forms[i]));
  }
}

void BitsPanel::FocusBit(int bit) {
  Cell(std::clamp(bit, 0, 31))->setFocus(Qt::OtherFocusReason);
}

bool BitsPanel::eventFilter(QObject* watched, QEvent* event) {
  auto* cell = qobject_cast<QCheckBox*>(watched);
  if (!cell) return false;
  const int bit = static_cast<int>(
      std::find(cells_.begin(), cells_.end(), cell) - cells_.begin());
  if (event->type() == QEvent::FocusIn) {
    setFocusProxy(cell);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  switch (key->key()) {
    case Qt::Key_Left:  // towards bit 31, across bytes
      FocusBit(bit + 1);
      return true;
    case Qt::Key_Right:
      FocusBit(bit - 1);
      return true;
    case Qt::Key_Up:
      if (bit + 8 <= 31) FocusBit(bit + 8);
      return true;
    case Qt::Key_Down:
      if (bit - 8 >= 0) FocusBit(bit - 8);
      return true;
    case Qt::Key_Home:
      FocusBit(31);
      return true;
    case Qt::Key_End:
      FocusBit(0);
      return true;
    default:
      return false;
  }
}

}  // namespace tallyvane
