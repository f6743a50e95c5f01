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
  QPoint asked;            // what the window system was asked for
  QPoint asked_here;       // the same in the toolkit's own pixels
  QPoint placed_at;        // where the frame was once placed
  QPoint placed_here;      // the same in the toolkit's own pixels
  bool as_stored = false;  // there, as the settings had it
};

}  // namespace

void PutFrameAtStored(QWidget& window, QPoint stored) {
  delete StoredPlace::Of(window);
  auto* place = new StoredPlace(window, stored);
  const auto coordinate = [](int value) {
    return std::clamp(value, kMinWindowCoordinate, kMaxWindowCoordinate);
  };
  place->asked = QPoint(coordinate(stored.x()), coordinate(stored.y()));
  MoveFrameTo(window, place->asked);
  place->asked_here = window.pos();
}

void NoteFramePlaced(QWidget& window) {
  StoredPlace* place = StoredPlace::Of(window);
  if (!place) return;
  place->placed_at = CurrentFramePosition(window);
  place->placed_here = window.pos();
  place->as_stored = place->placed_at == place->asked &&
                     place->placed_here == place->asked_here &&
                     place->asked == place->stored;
}

QPoint FramePositionToStore(const QWidget& window) {
  const QPoint at = CurrentFramePosition(window);
  // Unmoved: the toolkit saw no move, or the frame is where it was put.
  if (const StoredPlace* place = StoredPlace::Of(window);
      place && place->as_stored &&
      (window.pos() == place->placed_here || at == place->placed_at)) {
    return place->stored;
  }
  return at;
}

}  // namespace tallyvane
