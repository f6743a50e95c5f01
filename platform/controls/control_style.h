// The style the forms' controls are drawn in: the application's own, with
// three changes for the fixed window and for every palette a user picks.
//
// - Button captions get the whole face of their button, less a one-pixel
//   bevel, as the designed buttons give them. Some styles (Windows Vista's
//   among them) keep a wide margin inside every button, in which a caption
//   such as "CLEAR" no longer fits a 41-pixel button in any 12-pixel face.
// - A greyed caption stands at least 3:1 against the face the style
//   actually paints (styles lighten or shade the palette's button colour).
// - A focus indicator stands at least 3:1 against what is around it: a
//   focused button whose style rings it in a selection colour too close to
//   the window's is ringed again in one that is not, and a radio item's
//   focus frame is drawn solid.
#ifndef TALLYVANE_PLATFORM_CONTROLS_CONTROL_STYLE_H_
#define TALLYVANE_PLATFORM_CONTROLS_CONTROL_STYLE_H_

namespace tallyvane {

// Wraps the application's style; call once the application object exists.
void UseControlStyle();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_CONTROL_STYLE_H_
