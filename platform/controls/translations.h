// The toolkit's own texts (the displays' context menu, standard buttons) in
// Japanese, as the rest of the interface is. Qt's catalogue is looked for
// beside the program (translations/, as the Windows release ships it) and
// then where the system's Qt keeps its catalogues. Without it those texts
// stay English and nothing else changes.
#ifndef TALLYVANE_PLATFORM_CONTROLS_TRANSLATIONS_H_
#define TALLYVANE_PLATFORM_CONTROLS_TRANSLATIONS_H_

namespace tallyvane {

// Call once the application object exists. Returns whether the catalogue
// was found.
bool InstallToolkitTranslations();

}  // namespace tallyvane

#endif  // TALLYVANE_PLATFORM_CONTROLS_TRANSLATIONS_H_
