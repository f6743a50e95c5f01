// Button captions get the whole face of their button, less a one-pixel
// bevel, as the designed buttons give them. Some styles (Windows Vista's
// among them) keep a wide margin inside every button, in which a caption
// such as "CLEAR" no longer fits a 41-pixel button in any 12-pixel face.
#ifndef TALLYVANE_PLATFORM_CONTROLS_BUTTON_STYLE_H_
#define TALLYVANE_PLATFORM_CONTROLS_BUTTON_STYLE_H_

namespace tallyvane {

// Wraps the application's style; call once the application object exists.
void GiveButtonCaptionsTheirRoom();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_BUTTON_STYLE_H_
