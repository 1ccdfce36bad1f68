/*
 * Formats the fields of the bank credit list, marks the workers chosen for it and produces the
 * import text file. For the file, linhasdeimportacao runs the statement from sqlimportacao, binds
 * its parameters and turns each row into a line, and gravarimportacao writes those lines. The
 * calculation index ties these together: it selects the kind code, the joined table and the
 * parameters.
 */
#include "reports/payroll/payments/bank_credit.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/records/record_writer.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

#include <QDir>

const QStringList& calculosdocredito() {
    static const QStringList c = {"MENSAL", "QUINZENAL", "1ª PARC. 13º", "2ª PARC. 13º", "RESCISÃO", "FÉRIAS",
                                  "RESC. COMPL."};
    return c;
}

int espdocredito(int calculo) {
    // The positions follow calculosdocredito(), so both lists must change together. Index 2, the
    // first 13th instalment, gives 5; an index outside 0 to 6 gives 1.
    static const int esp[] = {1, 2, 5, 6, 4, 3, 7};
    return calculo >= 0 && calculo < 7 ? esp[calculo] : 1;
}

QString cpfdocredito(const QString& cpf) {
    // The punctuation goes first, so that a CPF stored as typed is not cut through its dots.
    const QString d = limpardocumento(cpf);
    // With the punctuation gone, "12345678901" is cut into "123.456.789-01".
    if (d.trimmed().isEmpty()) return {};
    return d.mid(0, 3) + "." + d.mid(3, 3) + "." + d.mid(6, 3) + "-" + d.mid(9, 2);
}

QString matriculadocredito(const QString& matricula, int codigo) {
    // The zeros are removed only for the test: "000" gives the worker's code, while "00012" is
    // returned with its zeros.
    if (retirarzeros(matricula).trimmed().isEmpty()) return QString::number(codigo);
    return matricula;
}

QString agenciadocredito(const QString& agencia) {
    if (agencia.size() > 4) return agencia.left(4) + "-" + agencia.mid(4, 1);
    return agencia;
}

QString quantidadedocredito(int quantidade) {
    return QString("%1").arg(quantidade, 4, 10, QChar('0'));
}

void marcarcredito(Connection& conexao, int empresa, const QList<int>& funcionarios, const QString& marca) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update FUN set funtat=2, funcrb=:son where funemp=:emp and funcod=:cod");
        for (int cod : funcionarios) {
            q.setParam("son", marca);
            q.setParam("emp", empresa);
            q.setParam("cod", cod);
            q.exec();
        }
    });
}

QString semrescisaonomes(const QString& cal) {
    // The text starts with "and", so it must follow another condition. The inner table is aliased
    // `t`, a name the outer rows may not use.
    return QString("and not exists (select 1 from cal t where t.calemp=%1.calemp and t.calcod=%1.calcod and "
                   "t.calmac=%1.calmac and t.calesp=1 and t.calpro=5014) ")
        .arg(cal);
}

QString sqlimportacao(const ImportacaoDoCredito& o) {
    QString s;
    // Each branch names its amount `calval`, so the reader needs no case of its own. The right
    // joins keep rows without a worker, but the condition on f.funemp below drops them.
    if (o.calculo == 5) {
        // The vacation's net amount: the net value and the advance of the 13th paid with it, as the net-pay
        // list reads it.
        s = "select f.funcpf, (g.cfrvli + g.cfrv20) as calval from FUN f "
            "right join fergozo g on (g.feremp=f.funemp and g.fercod=f.funcod and "
            "g.ferigo>=:ini and g.ferigo<=:fin and g.cfrvli+g.cfrv20>0) ";
    } else if (o.calculo == 4 || o.calculo == 6) {
        s = "select f.funcpf, c.calval from FUN f "
            "right join CAL c on (c.calemp=f.funemp and c.calcod=f.funcod "
            "and c.calmac=:mac and c.calesp=:esp and c.calpro=5014 and c.calval>0) ";
    } else {
        s = "select f.funcpf, c.calval from FUN f "
            "right join cal c on (c.calemp=f.funemp and c.calcod=f.funcod and "
            "c.calmac=:mac and c.calpro=9005 and c.calesp=:esp and c.calval>0) ";
    }
    s += "where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and f.funafp=1 ";
    // The file sends the bank the workers the list prints: one marked "N" is paid otherwise.
    s += "and (f.funcrb is null or f.funcrb<>'N') ";
    // The parameters named from here on depend on the choices, and linhasdeimportacao must bind
    // them under the same conditions.
    if (o.selecao != 9) s += "and f.funtfu=:tfu ";
    if (o.calculo == 4) s += "and f.resafa>=:ini and f.resafa<=:fin ";
    if (o.calculo == 6) s += "and f.resmrc=:mac ";
    if (o.calculo == 0) s += semrescisaonomes();
    return s;
}

QString linhadeimportacao(const QString& cpf, const Money& valor) {
    // Nothing separates or pads the two parts: CPF 123.456.789-01 with 1234.50 gives
    // "12345678901123450".
    return retirarpontuacao(cpf) + retirarpontuacao(valor.format(",0.00").trimmed());
}

QStringList linhasdeimportacao(Connection& conexao, const ImportacaoDoCredito& o) {
    Dataset q(conexao);
    q.setSql(sqlimportacao(o));
    q.setParam("emp", o.empresa);
    q.setParam("adm", ultimodiadomes(o.mes));
    // Vacations are searched by period, so their statement has neither :mac nor :esp. Terminations
    // (4) use both these and the period bound below.
    if (o.calculo != 5) {
        q.setParam("mac", o.mes);
        q.setParam("esp", espdocredito(o.calculo));
    }
    if (o.selecao != 9) q.setParam("tfu", o.selecao);
    if (o.calculo == 4 || o.calculo == 5) {
        q.setParam("ini", o.inicio);
        q.setParam("fin", o.fim);
    }
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next()) {
        const QString cpf = q.field("funcpf").asString().trimmed();
        const Money valor = q.field("calval").asMoney();
        if (!cpf.isEmpty() && valor > Money()) linhas << linhadeimportacao(cpf, valor);
    }
    return linhas;
}

QString gravarimportacao(const QString& pasta, const QStringList& linhas) {
    const QString caminho = QDir(pasta).filePath("IMPORTACAO.TXT");
    RecordFile arquivo(caminho);
    for (const QString& l : linhas)
        arquivo.add(l);
    // The path is returned only after the commit; an error leaves by exception.
    arquivo.commit();
    return caminho;
}
