#pragma once
// Qt's own texts (the file dialogs, the standard buttons and context menus)
// in Hungarian, from the translations Debian ships in qt6-translations-l10n.
class QCoreApplication;

// Installs the Hungarian translation of Qt's texts on the application; false
// when the translation files are not installed (Qt then speaks English).
bool QtForditasBetoltes(QCoreApplication& app);
