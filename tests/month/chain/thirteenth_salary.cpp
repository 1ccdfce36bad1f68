// The 13th salary's two instalments after the office's month, through the program's own routines: the
// competences opened, the month's data carried by "CRIAR DADOS DO MÊS", the calculation control's runs of
// the payroll and of each instalment.
#include "tests/month/chain/thirteenth_salary.h"

#include "calc/monthly/calculation_control.h"
#include "controls/financial/automatic_record.h"
#include "frame/app/current_establishment.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

namespace {

// The office's workers still employed (a worker dismissed in an earlier month has neither month's data
// nor calculation any more); of a 13th salary's kind, those the law gives one: neither an intern nor a
// director who is not an employee (but the registry's "13º Diretor").
int empregados(MesDoEscritorio& m, int tipo = 1) {
    Dataset q(m.tdm.zco);
    q.setSql(QString("select count(*) as n from fun where funemp=:emp and funcon<=82 %1")
                 .arg(tipo == primeiraparcela || tipo == segundaparcela
                          ? "and funtfu<>6 and (funtfu<>1 or fun13d=1) "
                          : ""));
    q.setParam("emp", m.empresa);
    q.open();
    const int n = int(q.field("n").asInteger());
    m.tdm.zco.endRead();
    return n;
}

} // namespace

void abrircompetencia(MesDoEscritorio& m, const QDate& mes) {
    m.competencia = mes;
    atual().competenciaatual = mes;
    m.abrirmes();
    EXIGIR(carregarempresa(false)) << "the establishment of " << mes.toString("MM/yyyy").toStdString();
    const int criados = runWrite(m.tdm.zco, [&] { return criardadosdomes(mes); });
    const int esperados = empregados(m);
    EXIGIR(criados == esperados) << "the month's data of " << criados << " of " << esperados
                                        << " workers created in " << mes.toString("MM/yyyy").toStdString();
}

void calcularotipo(MesDoEscritorio& m, int tipo) {
    atual().tipodecalculo = tipo;
    atual().modulochamador = tipo;
    abrirfuncionarios(dm2->funcionarios, tipo, {}, m.empresa, m.competencia);
    const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, tipo, true, {});
    atual().tipodecalculo = 1;
    atual().modulochamador = 1;
    const int esperados = empregados(m, tipo);
    EXIGIR(e.contador == esperados)
        << "kind " << tipo << " of " << m.competencia.toString("MM/yyyy").toStdString() << ": calculated "
        << e.contador << " of " << esperados << " workers";
}

void pagarnovembro(MesDoEscritorio& m) {
    abrircompetencia(m, QDate(2025, 11, 1));
    calcularotipo(m, 1);
    calcularotipo(m, primeiraparcela);
}

void pagardezembro(MesDoEscritorio& m) {
    abrircompetencia(m, QDate(2025, 12, 1));
    calcularotipo(m, 1);
    calcularotipo(m, segundaparcela);
}
