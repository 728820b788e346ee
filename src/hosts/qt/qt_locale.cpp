/*
 * Switches Qt's own texts to Czech in two steps: environment variables before the application
 * object exists, then the default locale and translations once it does.
 */
#include "hosts/qt/qt_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <clocale>

namespace tebo {

void PrepareCzechLocale() {
    // LC_ALL outranks LANG and the other LC_ variables, so the user's own settings cannot win.
    qputenv("LC_ALL", "cs_CZ.UTF-8");
    qputenv("LANGUAGE", "cs");
}

void InstallCzechLocale(QCoreApplication& app) {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    auto* translator = new QTranslator(&app);  // the application owns it
    if (translator->load(QStringLiteral("qtbase_cs"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace tebo
