/*
 * Builds the field list, the query and the update for two exams whose column names differ only in
 * a final e or s. The list shapes the form's widgets, the query fills them, and the update binds
 * the entered values back to the same columns of fun. A column added to one of the three has to be
 * added to the other two.
 */
#include "registries/workers/exams/toxicological_exams.h"

#include "frame/data/dataset.h"
#include "frame/routines/text_routines.h"

RecordFields camposdosexames() {
    RecordFields c;
    // The form cuts this list by position, so each pass must keep adding five fields, with the e
    // exam before the s one.
    for (const QString& s : {QString("e"), QString("s")})
        c << textField("exame" + s, "Código do Exame Médico", 17) << dateField("dtexame" + s, "Data do Exame")
          << textField("cnpjexame" + s, "Cnpj Laboratório", 14, "1").registrationOf("CGC")
          << textField("crmexame" + s, "Crm", 10) << textField("ufexame" + s, "UF Crm", 2, "A");
    return c;
}

QString sqlexamestoxicologicos() {
    return "select funnom, examee, dtexamee, cnpjexamee, ufexamee, crmexamee, "
           "       exames, dtexames, cnpjexames, ufexames, crmexames "
           "from fun where funemp=:funemp and funcod=:funcod ";
}

void gravarexamestoxicologicos(Connection& conexao, int empresa, int funcod, const RecordValues& v) {
    Dataset q(conexao);
    q.sql().add("update fun set funtat=0, ");
    q.sql().add("               examee=:examee, dtexamee=:dtexamee, cnpjexamee=:cnpjexamee, ufexamee=:ufexamee, crmexamee=:crmexamee, ");
    q.sql().add("               exames=:exames, dtexames=:dtexames, cnpjexames=:cnpjexames, ufexames=:ufexames, crmexames=:crmexames ");
    q.sql().add("where funemp=:funemp and funcod=:funcod ");
    for (const QString& s : {QString("e"), QString("s")}) {
        // With s equal to "e" this binds examee, cnpjexamee, crmexamee and ufexamee; the date is
        // bound apart because it may be null.
        for (const char* c : {"exame", "cnpjexame", "crmexame", "ufexame"})
            q.setParam(c + s, v.text(c + s));
        // A date whose text holds nothing once its punctuation and blanks are gone is stored as null.
        const QString data = "dtexame" + s;
        q.setParam(data, limpardocumento(v.raw(data)).trimmed().isEmpty() ? QDate() : v.date(data));
    }
    q.setParam("funemp", empresa);
    q.setParam("funcod", funcod);
    q.exec();
}
