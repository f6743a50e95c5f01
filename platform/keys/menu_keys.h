// A menu opened by Alt and a letter stays open until Alt is pressed anew.
//
// With a screen reader running, the toolkit's accessibility bridge holds
// back each key press until the screen reader has seen it, then delivers
// it again. The menu's shortcut acts at once, so the press of Alt that
// began the shortcut can arrive after the menu it opened, which would take
// it for a new press and close. A menu that opens while Alt is held
// therefore lets presses of Alt pass by until Alt is released; after that
// Alt closes it as usual.
#ifndef TALLYVANE_PLATFORM_KEYS_MENU_KEYS_H_
#define TALLYVANE_PLATFORM_KEYS_MENU_KEYS_H_

class QMenu;
class QMenuBar;
class QWidget;

namespace tallyvane {

void KeepOpenWhileAltHeld(QMenu& menu);

// F10: the bar's first menu open, standing on its first item that can be
// chosen, as a menu opened by its own key is. The keyboard focus is on the
// bar while any of its menus is open, as the bar's own keys put it there:
// moving to the next menu then leaves the focus where it is, so a screen
// reader follows the menus and never hears the control behind them. Once
// the bar is left, the focus goes back to where it was.
void OpenMenuBarByKey(QMenuBar& bar);

// A submenu of `submenu`'s parent menu, closed by Escape or Left, leaves the
// parent standing on the submenu's item, which the toolkit does not tell a
// screen reader again: it is told then, so that the reader says the item
// the user is back on.
void TellParentItemWhenClosed(QMenu& submenu);

// A window's menus are popups: opening one takes the keyboard focus from
// the window, and closing it gives the focus back, which the toolkit tells
// a screen reader each time as the window activated anew (Orca then says
// the window's title after the menu's first item, and again after it
// closes). The window stays the active one all the while, so those two
// changes are kept from the reader; the window activated from elsewhere is
// still told.
void KeepMenusFromReactivatingTheWindow(QWidget& window);

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_KEYS_MENU_KEYS_H_
