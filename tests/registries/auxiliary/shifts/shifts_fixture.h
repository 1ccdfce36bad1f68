#pragma once
#include "frame/app/second_data_module.h"
#include "tests/registries/employers/registry_forms_fixture.h"

#include <memory>

// The registry forms' fixture with the second data module, whose queries the shift forms use; the
// competence is March 2024 (no fixed national holiday) for employer 3, establishment 21.
class ShiftTest : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        modulo = std::make_unique<Tdm2>(tdm);
        dm2 = modulo.get();
        db.exec("insert into emp (empcod, empreg, empnom) values (21, 3, 'LOJA')");
    }
    void TearDown() override {
        modulo.reset();
        RegistryFormTest::TearDown();
    }
    // A shift of the competence with Monday to Friday 08:00-12:00 / 13:00-17:00.
    void turno(int codigo, const QString& nome, int turdin = 1, int turtip = 0, const QDate& mac = QDate(2024, 3, 1)) {
        QString sql = "insert into tur (empreg, turcod, turmac, turnom, turdin, turtip";
        QString valores = QString(" values (3, %1, '%2', '%3', %4, %5").arg(codigo).arg(mac.toString(Qt::ISODate), nome).arg(turdin).arg(turtip);
        for (const char* d : {"tur", "ter", "qua", "qui", "sex"}) {
            sql += QString(", %1man, %1alm, %1tde, %1sda").arg(d);
            valores += ", '08:00', '12:00', '13:00', '17:00'";
        }
        db.exec(sql + ")" + valores + ")");
    }
    QString dias(int turno, const QString& mac = "2024-03-01") const {
        return db.scalar(QString("select count(*) from tme where empreg=3 and tmecod=%1 and tmemac='%2'").arg(turno).arg(mac));
    }
    void abrirturnos() {
        dm2->turnos.setSql("select * from tur where empreg=:emp and turmac=:mac and ativo=1 order by turcod ");
        dm2->turnos.setParam("emp", 3);
        dm2->turnos.setParam("mac", QDate(2024, 3, 1));
        dm2->turnos.open();
    }
    std::unique_ptr<Tdm2> modulo;
};
