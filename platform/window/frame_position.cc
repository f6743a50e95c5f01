#include "platform/window/frame_position.h"

#include <QWidget>
#include <algorithm>

#include "platform/window/screen_placement.h"

namespace tallyvane {

namespace {

// Where a window's frame was put and how: a child of the window.
class StoredPlace : public QObject {
 public:
  static constexpr char kName[] = "tallyvaneStoredPlace";

  StoredPlace(QWidget& window, QPoint place) : QObject(&window), stored(place) {
    setObjectName(QLatin1String(kName));
  }

  static StoredPlace* Of(const QWidget& window) {
    return window.findChild<StoredPlace*>(QLatin1String(kName),
                                          Qt::FindDirectChildrenOnly);
  }

  QPoint stored;
  QPoint placed_at;    // where the program last put the frame
  QPoint placed_here;  // the same in the toolkit's own pixels
};

}  // namespace

void PutFrameAtStored(QWidget& window, QPoint stored) {
  delete StoredPlace::Of(window);
  new StoredPlace(window, stored);
  const auto coordinate = [](int value) {
    return std::clamp(value, kMinWindowCoordinate, kMaxWindowCoordinate);
  };
  MoveFrameTo(window, QPoint(coordinate(stored.x()), coordinate(stored.y())));
}

void NoteFramePlaced(QWidget& window) {
  StoredPlace* place = StoredPlace::Of(window);
  if (!place) return;
  place->placed_at = CurrentFramePosition(window);
  place->placed_here = window.pos();
}

QPoint FramePositionToStore(const QWidget& window) {
  const QPoint at = CurrentFramePosition(window);
  // Unmoved: the toolkit saw no move, or the frame is where it was put.
  if (const StoredPlace* place = StoredPlace::Of(window);
      place && (window.pos() == place->placed_here || at == place->placed_at)) {
    return place->stored;
  }
  return at;
}

QRect CurrentFrame(const QWidget& window) {
  return QRect(LogicalFromStored(CurrentFramePosition(window)),
               FrameSize(window));
}

void MoveFrameCornerTo(QWidget& window, QPoint at) {
  if (window.isVisible()) {
    MoveShownFrameTo(window, StoredFromLogical(at));
  } else {
    MoveFrameTo(window, StoredFromLogical(at));
  }
}

}  // namespace tallyvane
