#include "platform/controls/announcer.h"

namespace tallyvane {

// AT-SPI screen readers say a notification, with its name, as it shows:
// there is nothing more to tell them.
void Announcer::Raise(const QString& /*text*/) {}

}  // namespace tallyvane
