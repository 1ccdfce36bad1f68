#pragma once
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/pickers/establishment_picker.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// What the report option forms' shared keys need in a form test: the establishment picker that F7 opens,
// answered, and the find dialog that Alt+L opens, used once.

// Picks the establishment `empresa` (0: none) in the picker that F7 is about to open, then closes it as
// Esc does.
inline void escolhernoseletor(int empresa) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, empresa] {
        if (!fselemp || !fselemp->isVisible()) return;
        t->stop();
        t->deleteLater();
        if (empresa) fselemp->emp.locate("empcod", {empresa});
        fselemp->reject();
    });
    t->start(10);
}

// Presses `tecla` on `alvo` with the find dialog answered: `texto` typed, one find-next, closed. False when
// no dialog came up.
inline bool procurarcomatecla(QWidget* form, QWidget* alvo, const QKeySequence& tecla, const QString& texto) {
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = form->findChild<FindDialog*>();
        if (!d || !d->isVisible()) return;
        visto = true;
        QTest::keyClicks(d->texto, texto);
        QTest::mouseClick(d->localizarProxima, Qt::LeftButton);
        QTest::mouseClick(d->cancelar, Qt::LeftButton);
    });
    QApplication::setActiveWindow(form);
    QTest::keySequence(alvo, tecla);
    QApplication::processEvents();
    // The closed dialog hands the activation back to the form, as the window manager would.
    QApplication::setActiveWindow(form);
    return visto;
}

// Establishment 2 of employer 1, "ACME FILIAL", on the cost-centre plan 6 of three levels: what F7 picks.
inline void segundaempresa(TempDatabase& db) {
    Establishment(1, 2).name("ACME FILIAL").cnpj("12345678000276").costCentres(6).insert(db);
    for (int n = 1; n <= 3; ++n)
        db.exec(
            QString(
                "insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (6, %1, '%2', 'C%1', %1)")
                .arg(n)
                .arg(QString("1").repeated(n)));
}

// F7 on `alvo` with establishment 2 picked.
inline void outraempresacomf7(QWidget* alvo) {
    escolhernoseletor(2);
    QTest::keyClick(alvo, Qt::Key_F7);
    QApplication::setActiveWindow(alvo->window());
}
