/*
 * Loads one Qt translation catalogue from the first folder that yields it and installs it in the
 * application.
 */
#include "platform/controls/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tallyvane {

bool InstallToolkitTranslations() {
  // Installing does not take ownership, so the application object is the parent that keeps the
  // translator alive.
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString name = QStringLiteral("qtbase_ja");
  for (const QString& folder :
       {QCoreApplication::applicationDirPath() +
            QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    if (translator->load(name, folder)) {
      QCoreApplication::installTranslator(translator);
      return true;
    }
  }
  delete translator;
  return false;
}

}  // namespace tallyvane
