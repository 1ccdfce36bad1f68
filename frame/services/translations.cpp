/*
 * Sets the Brazilian locale and then loads Qt's own Portuguese texts into a translator that the
 * application owns.
 */
#include "frame/services/translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool instalarTraducoes(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString name = QStringLiteral("qtbase_pt_BR");
    // The object name marks a translator installed by an earlier call. A failed load deletes its
    // translator, so a later call tries again.
    if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(name);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
